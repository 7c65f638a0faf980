#pragma once

#include <optional>
#include <string>

#include "core/reflection/Reflection.h"

namespace Velko::Adapters {

/// The keys under which the state of the game travels on `VelkoEventDispatch`.
namespace GamePlayEventNames {

// From the collector: with a `CpPlayerData`, with a `GameUserPurchaseSuccesData`, and with nothing.
inline constexpr const char* EVENT_GAME_USER_LOGIN_SUCCESS = "event.game.state.login";
inline constexpr const char* EVENT_GAME_USER_PURCHASE_SUCCESS = "event.game.state.iap.success";
inline constexpr const char* EVENT_GAME_USER_LOGOUT = "event.game.state.logout";

// From the game.
inline constexpr const char* EVENT_PLAY_AD = "event.game.ad.play";
inline constexpr const char* EVENT_UPDATE_WEGAME_LAUNCH_DATA = "event.game.webgame.launch.data";
inline constexpr const char* EVENT_UPDATE_WEGAME_USER_DATA = "event.game.webgame.user.data";

// The collector's answers to those two.
inline constexpr const char* EVENT_WEBGAME_LAUNCH_DATA_READY = "event.game.webgame.launch.data.ready";
inline constexpr const char* EVENT_WEBGAME_USER_LOGIN_SUCCESS = "event.game.webgame.login";

/// From the manager of tracking consent.
inline constexpr const char* EVENT_ADVERTISEMENT_ID_INIT_CALLBACK = "event.ios.idfa.init.callback";

// For the game's own use.
inline constexpr const char* EVENT_UPDATE_USER_PURCHASE_SUCCESS = "event.game.iap.success";
inline constexpr const char* EVENT_UPDATE_USER_LOGIN_SUCCESS = "event.game.user.login.success";
inline constexpr const char* EVENT_UPDATE_USER_DATA_UPDATE = "event.game.user.data.update";
inline constexpr const char* EVENT_GAME_ENTER_HOMEPAGE = "event.game.enter.homepage";
inline constexpr const char* EVENT_GAME_LOADING_COMPLETE = "event.game.loading.complete";
inline constexpr const char* EVENT_GAME_LOGIN_GAMESERVER_SUCCESS = "event.game.login.gameserver.success";
inline constexpr const char* EVENT_GAME_PAUSE = "event.game.pause";
inline constexpr const char* EVENT_GAME_RESUME = "event.game.resume";
inline constexpr const char* EVENT_GAME_QUIT = "event.game.quit";
inline constexpr const char* EVENT_GAME_START = "event.game.start";

}  // namespace GamePlayEventNames

/// Money is in whole units. The collector leaves `storeId`, `loginDays` and `registTimeMark` unset.
struct GameUserPurchaseSuccesData {
    std::string userId;
    std::string oderId;
    std::string payType;
    int32_t price = 0;
    std::optional<std::string> storeId;
    std::string productName;
    int64_t loginDays = 0;
    int64_t registTimeMark = 0;
    int64_t beforeTotalCostAmount = 0;
    int64_t beforeTotalPurchaseCount = 0;
};
VELKO_RECORD(GameUserPurchaseSuccesData, userId, oderId, payType, price, storeId, productName, loginDays,
             registTimeMark, beforeTotalCostAmount, beforeTotalPurchaseCount)

struct GameServerUserLoginData {
    std::string userId;
    bool isNew = false;
    int32_t loginDays = 0;
    int64_t registTimeMark = 0;
    int32_t loginCount = 0;
    int32_t totalPaymentSum = 0;
    int32_t totalPaymentSumInMonth = 0;
    int32_t paymentCount = 0;
};
VELKO_RECORD(GameServerUserLoginData, userId, isNew, loginDays, registTimeMark, loginCount, totalPaymentSum,
             totalPaymentSumInMonth, paymentCount)

}  // namespace Velko::Adapters
