/*
 * Takes the game's reports of logins, payments and logouts, keeps the current player's record, and
 * passes logins, accepted purchases and logouts on through `VelkoEventDispatch`. The calls share
 * one record, `userData`: `OnGameLogin` swaps it for the game's own, and the payment and update
 * calls then change it in place. Totals that arrive before a login therefore stay behind in the
 * old record. A web game takes a separate path, where `InitWebGame` registers two listeners that
 * check the data, store it and answer with events of their own.
 */
#include "sdk/adapters/GamePlayDataCollectorModule.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/Numbers.h"
#include "core/reflection/Json.h"
#include "sdk/base/VelkoAblilty.h"
#include "sdk/tool/Event/VelkoEventDispatch.h"
#include "sdk/tool/MaskSecrets.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko::Adapters {
namespace {

namespace Names = GamePlayEventNames;
using CustomEvent::VelkoEventDispatch;
using Texts = GamePlayDataCollectorModule::Texts;

// Used in integer divisions, which drop the remainder: 1999 hundredths become 19 units.
constexpr int32_t HundredthsPerUnit = 100;

// A double holds the sum of two 32-bit numbers exactly, so nothing overflows before the cast
// brings it back into range: 2147483647 plus 1 stays 2147483647.
void AddSaturating(int32_t& total, int32_t amount) {
    total = Core::SaturatingCast<int32_t>(static_cast<double>(total) + amount);
}

// Masks the finished JSON text, so whatever is logged through here must pass this way and not be
// written out directly.
std::string ForLog(const Core::Value& data) { return MaskSecrets(Core::Json::Write(data)); }

/// None unless the data is a map whose values are all texts.
std::optional<Texts> TextsOf(const Core::Value& data) {
    if (const auto* texts = data.TryAs<Texts>()) return *texts;
    const auto* map = data.TryAs<Core::Value::Map>();
    // An empty map passes this test and gives empty texts, not none.
    if (!map || !std::ranges::all_of(*map, [](const auto& entry) { return entry.second.template Is<std::string>(); })) {
        return std::nullopt;
    }
    return data.To<Texts>();
}

}  // namespace

VELKO_DESCRIBE(GamePlayDataCollectorModule, Base::IModule) {}

// `shared_from_this` needs a `shared_ptr` that already owns the module, and throws
// `std::bad_weak_ptr` without one.
void GamePlayDataCollectorModule::Create(const Core::Value& /*moduleParameter*/) {
    VelkoLog::Log("-- GameStateCenter AfterSceneLoad");
    if (!std::exchange(isInited, true)) Base::VelkoAblilty::SetCpGameDataColloctor(shared_from_this());
}

// A null record is ignored: the former one stays, and no event goes out.
void GamePlayDataCollectorModule::OnGameLogin(std::shared_ptr<Base::CpPlayerData> playerData) {
    if (!playerData) return;
    userData = std::move(playerData);
    if (userData->registTimeMark > 0) {
        constexpr int64_t day = 24 * 60 * 60;
        // Each time is cut to whole days before the subtraction, so this counts midnights passed
        // and not spans of 24 hours. Registered at second 86399 and logged in at 86401, a player
        // has 1 - 0 = 1 day.
        const int64_t days = Core::DateTime::UtcNow().UnixSeconds() / day - userData->registTimeMark / day;
        // A registration time that lies ahead of this clock would give a negative count, and
        // becomes 0.
        userData->loginDays = static_cast<int32_t>(std::max<int64_t>(days, 0));
    }
    VelkoEventDispatch::Send(Names::EVENT_GAME_USER_LOGIN_SUCCESS, userData);
}

// Replaces the totals and does not add to them, so a repeated call does no double counting.
void GamePlayDataCollectorModule::OnInitPaymentInfo(const std::optional<Base::CpPlayerPaymentData>& paymentData) {
    VelkoLog::Log("#GamePlayDataCollectorModule OnInitPaymentInfo:" + ForLog(paymentData));
    if (!paymentData) return;
    userData->totalPaymentSum = paymentData->totalPaymentSum / HundredthsPerUnit;
    userData->totalPaymentSumInMonth = paymentData->totalPaymentSumInMonth / HundredthsPerUnit;
    userData->paymentCount = paymentData->paymentCount;
}

void GamePlayDataCollectorModule::OnIapSuccess(const std::optional<Base::CpGameIAPData>& iapData) {
    VelkoLog::Log("#CpGameDataModule OnGameIapSuccess:" + ForLog(iapData));
    if (!iapData) return VelkoLog::LogError("CpGameDataModule OnIapSuccess data is null!");
    if (iapData->orderId.empty()) return VelkoLog::LogError("#CpGameDataModule OnGameIapSuccess orderId is null");
    // Keeps the cast to `int32_t` below defined, since a float beyond that range has no valid
    // result. NaN fails both comparisons and is refused too.
    const bool isPrice = iapData->price > 0 && iapData->price < 0x1p31F;
    if (!isPrice) return VelkoLog::LogError("#CpGameDataModule OnGameIapSuccess price is zero");

    // Filled before the totals rise, since the event reports what was spent earlier. With a total
    // of 100 and a price of 600, it carries a price of 6 and a former total of 100, and the record
    // then holds 106.
    const GameUserPurchaseSuccesData purchase{.userId = userData->userId,
                                              .oderId = iapData->orderId,
                                              .payType = iapData->payType,
                                              .price = static_cast<int32_t>(iapData->price) / HundredthsPerUnit,
                                              .productName = iapData->productName,
                                              .beforeTotalCostAmount = userData->totalPaymentSum,
                                              .beforeTotalPurchaseCount = userData->paymentCount};
    AddSaturating(userData->paymentCount, 1);
    AddSaturating(userData->totalPaymentSum, purchase.price);
    AddSaturating(userData->totalPaymentSumInMonth, purchase.price);
    // Goes out last, so a listener that asks `GetPlayerData` finds the purchase already counted.
    VelkoEventDispatch::Send(Names::EVENT_GAME_USER_PURCHASE_SUCCESS, Core::Value::Box(purchase));
}

void GamePlayDataCollectorModule::OnLogout() { VelkoEventDispatch::Send(Names::EVENT_GAME_USER_LOGOUT); }

// Totals are stored as they come, without the division that `OnInitPaymentInfo` does. Unlisted
// keys are passed over, and no event is sent.
void GamePlayDataCollectorModule::OnUserDataUpdate(const std::optional<Core::Value::Map>& update) {
    VelkoLog::LogWarning("CpGameDataModule OnUserDataUpdate:" + ForLog(update));
    if (!update) {
        return VelkoLog::LogError(
            "CpGameDataModule OnUserDataUpdate data struck is not Dictionary<string, Object>! data:null");
    }
    // Fields are set one by one, so those set before a value that throws keep their new contents.
    for (const auto& [key, value] : *update) {
        if (value.IsNone()) continue;
        if (key == "registTimeMark") userData->registTimeMark = value.As<int64_t>();
        // `ToString` converts the value, where the other fields use `As` and insist on the type.
        if (key == "loginType") userData->loginType = value.ToString();
        if (key == "totalPaymentSumInMonth") userData->totalPaymentSumInMonth = value.As<int32_t>();
        if (key == "loginCount") userData->loginCount = value.As<int32_t>();
        if (key == "totalPaymentSum") userData->totalPaymentSum = value.As<int32_t>();
        if (key == "paymentCount") userData->paymentCount = value.As<int32_t>();
        if (key == "loginDays") userData->loginDays = value.As<int32_t>();
    }
}

// `Create` does not call this, so the two web events go unheard until someone does.
void GamePlayDataCollectorModule::InitWebGame() {
    VelkoEventDispatch::Register(Names::EVENT_UPDATE_WEGAME_LAUNCH_DATA,
                                 Core::Bind(this, &GamePlayDataCollectorModule::OnWebGameLaunchData));
    VelkoEventDispatch::Register(Names::EVENT_UPDATE_WEGAME_USER_DATA,
                                 Core::Bind(this, &GamePlayDataCollectorModule::OnWebGameUserData));
}

// Answers in either case: bad data clears the stored parameters and sends an empty value, so a
// listener that waits for the answer still gets one.
void GamePlayDataCollectorModule::OnWebGameLaunchData(const std::string& /*eventName*/, const Core::Value& data) {
    VelkoLog::LogWarning("[wx] GameStateCenter OnWechatMiniLaunchData:" + ForLog(data));
    _launcherParam = TextsOf(data);
    const bool isMap = _launcherParam.has_value();
    VelkoEventDispatch::Send(Names::EVENT_WEBGAME_LAUNCH_DATA_READY, isMap ? data : Core::Value());
    if (isMap) return;
    VelkoLog::LogError("[wx] GameStateCenter OnWebGameLaunchData data struck is not Dictionary<string, string>! data:" +
                       ForLog(data));
}

// Bad data leaves the former ids in place and sends nothing, unlike the launch data above.
void GamePlayDataCollectorModule::OnWebGameUserData(const std::string& /*eventName*/, const Core::Value& data) {
    VelkoLog::LogWarning("[wx] GameStateCenter OnWechatMiniUserData:" + ForLog(data));
    std::optional<Texts> user = TextsOf(data);
    if (!user) {
        return VelkoLog::LogError(
            "[wx] GameStateCenter OnWechatMiniUserData data struck is not Dictionary<string, string>! data:" +
            ForLog(data));
    }
    // All three are stored before the event, which carries the open id alone, so its listeners can
    // fetch the others from the getters.
    _openid = (*user)["openId"];
    _unionId = (*user)["unionId"];
    _sdkName = (*user)["sdkName"];
    VelkoEventDispatch::Send(Names::EVENT_WEBGAME_USER_LOGIN_SUCCESS, _openid);
}

}  // namespace Velko::Adapters
