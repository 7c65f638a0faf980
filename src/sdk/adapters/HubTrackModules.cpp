/*
 * Forwards the player's logins, sign-ups, logouts and purchases to the native hub as JSON, and
 * reports most of them to the tracking ability as well. `HubTrackModule` holds the common path:
 * `Create` subscribes to the collector's events, the handlers unpack them, and the step methods
 * build an event and send it. A subclass supplies the names and log texts in `m_dialect`, decides
 * in `IfEnable` where it runs, and turns the event into JSON in `Payload`. Each step method asks
 * `IfEnable` again, so it also holds for direct calls.
 */
#include "sdk/adapters/HubTrackModules.h"

#include "core/reflection/Json.h"
#include "sdk/adapters/AdapterTools.h"
#include "sdk/adapters/GamePlayEvents.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko::Adapters {
namespace {

using Base::VelkoAblilty;

// Shared by `Login`, which sends it, and `YouLiangHuiModule::Payload`, which recognises a login by
// it. The two must agree, or the login type would be left out.
constexpr const char* LoginAction = "setUid";

void Log(std::string_view format, const auto&... arguments) { VelkoLog::Log(Core::Format(format, arguments...)); }

}  // namespace

VELKO_DESCRIBE(HubTrackModule, Base::IModule) {}
VELKO_DESCRIBE(RangerModule, HubTrackModule) {}
VELKO_DESCRIBE(YouLiangHuiModule, HubTrackModule) {}

// The channel details are logged even where the module is disabled, so a log shows why it stays
// quiet.
void HubTrackModule::Create(const Core::Value& /*moduleParameter*/) {
    const auto channel = VelkoAblilty::ChannelAbility();
    const auto manifest = VelkoAblilty::VelkoChannelIdAbility();
    Log("{4},IfEnable={0},IsOfficial={1},channel={2},channelId={3}", IfEnable(), VelkoAblilty::IsOfficial(),
        channel->GetChannelName(), channel->GetChannelId(), m_dialect.createdLog);
    Log("{2} ChannelAbility name={0},channelId={1}", channel->GetChannelName(), channel->GetChannelId(),
        m_dialect.createdLog);
    Log("{2} VelkoChannelIdAbility name={0},channelId={1}", manifest->GetChannelName(), manifest->GetChannelId(),
        m_dialect.createdLog);
    // The order matters: a disabled module returns before `initialized` is set, so a later
    // `Create` can still subscribe once it is enabled. After that, further calls stop here.
    if (!IfEnable() || std::exchange(initialized, true)) return;

    namespace Names = GamePlayEventNames;
    Resubscribe(Names::EVENT_GAME_USER_LOGIN_SUCCESS, Core::Bind(this, &HubTrackModule::OnGameLogin));
    Resubscribe(Names::EVENT_GAME_USER_PURCHASE_SUCCESS, Core::Bind(this, &HubTrackModule::OnGameIapSuccess));
    Resubscribe(Names::EVENT_GAME_USER_LOGOUT, Core::Bind(this, &HubTrackModule::OnLogout));
}

// Data of another type is ignored. The login goes to the hub before the sign-up, so the hub has
// the user id by the time it hears of a new user.
void HubTrackModule::OnGameLogin(const std::string& /*eventName*/, const Core::Value& data) {
    const auto* player = data.TryAs<Base::CpPlayerData>();
    if (!player) return;
    Login(player->userId);
    if (player->isNew) NewUser(true, VelkoAblilty::ChannelAbility()->GetChannelName());
}

// The collector sends this event just for purchases it accepted, hence the fixed success and the
// count of 1. The price is already in whole units, and the payment type serves as the store name.
void HubTrackModule::OnGameIapSuccess(const std::string& /*eventName*/, const Core::Value& data) {
    if (const auto* purchase = data.TryAs<GameUserPurchaseSuccesData>()) {
        PurchaseResult(true, purchase->price, purchase->productName, 1, purchase->payType);
    }
}

void HubTrackModule::Login(const std::string& id) const {
    if (!IfEnable()) return;
    // A failure in here must not reach `OnGameLogin`, which still has a new user to report. If the
    // hub call throws, the tracking event after it is skipped too.
    Silently([&] {
        Log("{0}Login id={1}", m_dialect.stepLog, id);
        TellHub(m_dialect.function, Payload({.actionName = LoginAction, .uid = id}));
        // A dialect with a null `loginEvent` tells the hub alone.
        if (m_dialect.loginEvent) Track(m_dialect.loginEvent, {{"uid", id}});
    });
}

// Runs without the `Silently` that guards `Login`, so a failure of the hub call goes on to the
// caller and the tracking event is not sent.
void HubTrackModule::NewUser(bool isSuccess, const std::string& channelName) const {
    if (!IfEnable()) return;
    if (channelName.empty()) return Log("{0}NewUser channelName is empty", m_dialect.stepLog);
    Log("{0}new user channelName= {1}", m_dialect.stepLog, channelName);
    TellHub(m_dialect.function,
            Payload({.actionName = "newUser", .channelName = channelName, .isRegesterSuccess = isSuccess}));
    Track(m_dialect.newUserEvent);
}

// Goes to the hub alone, as the dialects have no tracking event for a logout.
void HubTrackModule::Logout() const {
    if (!IfEnable()) return;
    Log("{0}logout ", m_dialect.stepLog);
    TellHub(m_dialect.function, Payload({.actionName = "logout"}));
}

// The product id fills the item's type, name and id alike, since the collector's event brings no
// separate values for them here. The tracking event gets just the price and the id.
void HubTrackModule::PurchaseResult(bool isSuccess, int32_t price, const std::string& productId, int32_t count,
                                    const std::string& storeName) const {
    if (!IfEnable()) return;
    TellHub(m_dialect.function, Payload({.actionName = "purchase",
                                         .purchaseItemType = productId,
                                         .purchaseItemName = productId,
                                         .isPaySucess = isSuccess,
                                         .price = price,
                                         .purchaseItemId = productId,
                                         .purchaseItemCount = count,
                                         .storeName = storeName,
                                         .currencyType = "CNY"}));
    Track(m_dialect.purchaseEvent, {{"price", price}, {"purchaseItemId", productId}});
    Log("{0}onPurchase isSuccess={1},price={2},productId={3},count={4},storeName={5}", m_dialect.stepLog, isSuccess,
        price, productId, count, storeName);
}

RangerModule::RangerModule()
    : HubTrackModule({.function = TRACK_EVENT_NAME,
                      .createdLog = "#ranger createed",
                      .stepLog = "--- RangerWarrper ",
                      .loginEvent = "ranger_login",
                      .newUserEvent = "ranger_new_user",
                      .purchaseEvent = "ranger_iap"}) {}

// Asked anew at each step and never stored, so the answer follows the abilities installed at that
// moment.
bool RangerModule::IfEnable() const {
    const auto system = VelkoAblilty::SystemInfoAblility();
    return !system->IsEditor() && !system->IsIOS() && VelkoAblilty::IsOfficial();
}

// This hub function takes the common event as it is, with no fields added.
std::string RangerModule::Payload(const JsonRangerTrackEvent& event) const { return Core::Json::Serialize(event); }

YouLiangHuiModule::YouLiangHuiModule()
    : HubTrackModule({.function = TRACK_EVENT_NAME,
                      .createdLog = "#youlianghui createed",
                      .stepLog = "--- youlianghuiWarrper ",
                      .loginEvent = nullptr,
                      .newUserEvent = "youlianghui_new_user",
                      .purchaseEvent = "youlianghui_iap"}) {}

// Unlike `RangerModule`, this does not rule out iOS.
bool YouLiangHuiModule::IfEnable() const {
    return !VelkoAblilty::SystemInfoAblility()->IsEditor() && VelkoAblilty::IsYouLiangHui();
}

// Wraps the common event and adds a login type, which stays unset for actions other than a login.
std::string YouLiangHuiModule::Payload(const JsonRangerTrackEvent& event) const {
    JsonyoulianghuiTrackEvent payload{event, std::nullopt};
    if (event.actionName == LoginAction) {
        // The collector stores the new record before it sends the login event, so this reads the
        // type of the player who is logging in. `Login` calls this inside its guarded step, so a
        // failed lookup is swallowed there and the login is not sent.
        if (const auto player = VelkoAblilty::CpGameDataColloctor()->GetPlayerData()) {
            payload.loginType = player->loginType;
        }
    }
    return Core::Json::Serialize(payload);
}

}  // namespace Velko::Adapters
