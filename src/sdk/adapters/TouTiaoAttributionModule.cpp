/*
 * Reports logins and purchases to the native hub as JSON on iOS, and gives the analytics the click
 * id and the purchases. Create subscribes the handlers once. A login sends "start", waits briefly,
 * then sends "newUser" for a new player and "login" in either case. The click id is asked for
 * again at each of these two stages.
 */
#include "sdk/adapters/TouTiaoAttributionModule.h"

#include "core/Console.h"
#include "core/Numbers.h"
#include "core/reflection/Json.h"
#include "host/loop/Wait.h"
#include "sdk/adapters/AdapterTools.h"
#include "sdk/adapters/GamePlayEvents.h"
#include "sdk/base/Log/VelkoLogger.h"

namespace Velko::Adapters {
namespace {

using namespace std::chrono_literals;
namespace Names = GamePlayEventNames;
using Base::VelkoAblilty;
using Log::VelkoLogger;

void Note(std::string_view format, const auto&... arguments) {
    VelkoLogger::Log(Core::Format(format, arguments...), "TouTiaoAttributionMananger");
}

void Send(const JsonTouTiaoAttributionEvent& event) {
    // Serialising lies inside the guard too, so a failure there is handled like one of the call.
    Silently([&] { TellHub(TouTiaoDefine::EVENT_TOUTIAO_TRACK, Core::Json::Serialize(event)); });
}

}  // namespace

VELKO_DESCRIBE(TouTiaoAttributionModule, Base::IModule) {}

void TouTiaoAttributionModule::Create(const Core::Value& /*moduleParameter*/) {
    // IfEnable is asked first, so a call while disabled does not use up the one initialisation.
    if (!IfEnable() || std::exchange(initialized, true)) return;
    Resubscribe(Names::EVENT_GAME_USER_LOGIN_SUCCESS, Core::Bind(this, &TouTiaoAttributionModule::OnGameLogin));
    Resubscribe(Names::EVENT_GAME_USER_PURCHASE_SUCCESS, Core::Bind(this, &TouTiaoAttributionModule::OnGameIapSuccess));
}

void TouTiaoAttributionModule::Destroy() { throw Core::NotImplementedError("not implemented"); }

bool TouTiaoAttributionModule::IfEnable() const {
    const auto system = VelkoAblilty::SystemInfoAblility();
    return !system->IsEditor() && !system->IsAndroid() && system->IsIOS();
}

std::string TouTiaoAttributionModule::ClickId() {
    return VelkoAblilty::NativeAbiliby()->CallApiReturnString(API_TOUTIAO_TRACK);
}

void TouTiaoAttributionModule::RefreshClickId() const {
    Core::Guarded(
        [&] {
            const std::string clickId = ClickId();
            // An empty id is not passed on, so it cannot replace one that was set before.
            if (!clickId.empty()) VelkoAblilty::ReportAbility()->SetSuperProperties({{"tt_click_id", clickId}});
        },
        [](const std::exception& failure) { VelkoLogger::Exception(failure); });
}

void TouTiaoAttributionModule::SendStart(bool idfaEnable) const {
    Silently([&] {
        Note("###toutiao  SendStart idfaEnable:{0},clickid:{1}", idfaEnable, ClickId());
        RefreshClickId();
        Send({.actionName = "start", .enableIdfa = idfaEnable});
    });
}

void TouTiaoAttributionModule::OnIdfaResult(const std::string& /*eventName*/, const Core::Value& data) {
    // Unsubscribes before sending, so that one result leads to one "start".
    CustomEvent::VelkoEventDispatch::UnRegister(Names::EVENT_ADVERTISEMENT_ID_INIT_CALLBACK,
                                                Core::Bind(this, &TouTiaoAttributionModule::OnIdfaResult));
    // Anything but a true value counts as no permission.
    SendStart(data == Core::Value(true));
}

// The parameters are taken by value because the coroutine goes on after the delay, when references
// to the caller's objects might dangle. The shared pointer keeps the player alive for the same
// reason.
Core::Task<> TouTiaoAttributionModule::OnGameLogin(std::string /*eventName*/, Core::Value data) {
    const auto player = data.AsShared<Base::CpPlayerData>();
    if (!player) co_return;
    SendStart(false);
    co_await Host::Delay(10ms);

    Note("###toutiao EVENT_LOGIN_GAME_SERVER userId={0} isNewUser={1}", player->userId, player->isNew);
    RefreshClickId();
    if (player->isNew) {
        Note("###toutiao new user= {0}", player->userId);
        Send({.actionName = "newUser", .isRegesterSuccess = true, .uid = player->userId});
    }
    Note("###toutiao   user= {0}", player->userId);
    Send({.actionName = "login", .uid = player->userId});
}

void TouTiaoAttributionModule::OnGameIapSuccess(const std::string& /*eventName*/, const Core::Value& data) {
    const auto* purchase = data.TryAs<GameUserPurchaseSuccesData>();
    if (!purchase) return;
    const std::string& product = purchase->productName;
    Note("### EVENT_SERVER_CHECKED_PAY iapId={0} localPrice={1}", product, purchase->price);
    // In hundredths: a price of 6 becomes 600. Multiplying as a double avoids an integer overflow
    // before the cast limits the result to the int32 range.
    const auto price = Core::SaturatingCast<int32_t>(purchase->price * 100.0);

    // The analytics know this price as a hundred times that of the payload.
    Attempt([&] {
        // Widened before multiplying: a price of 300000 gives 30000000 above, and a hundred times
        // that, 3000000000, does not fit in 32 bits.
        Track("tt_iap", {{"iapId", product}, {"price", int64_t{price} * 100}, {"localPrice", purchase->price}});
    });
    // The product's name serves as both item name and item id.
    Send({.actionName = "purchase",
          .purchaseItemName = product,
          .isPaySucess = true,
          .price = price,
          .purchaseItemId = product,
          .currencyType = "CNY"});
    Note("###toutiao onPurchase price={0},productId={1}", price, product);
}

}  // namespace Velko::Adapters
