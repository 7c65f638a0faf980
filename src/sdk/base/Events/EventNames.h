/*
 * Gathers event names as text constants, plus one name that is built per module. A sender and a
 * listener meet through equal text, so changing a value cuts off code that still uses the old one.
 */
#pragma once

#include <string>
#include <string_view>

// The names that the game's modules share. The framework itself neither sends nor listens to them.
namespace Velko::Events {

namespace GameEventNames {
inline constexpr const char* EVENT_SDK_LOGIN = "event.sdk.login";
inline constexpr const char* EVENT_IDFA_RESULT = "event.event.idfaResult";
inline constexpr const char* EVENT_APP_FOCUS_CHANGE = "event.event.appFocusChange";
inline constexpr const char* EVENT_LOGIN_GAME_SERVER = "event.event.loginGameServer";
inline constexpr const char* EVENT_LOGOUT = "event.game.logout";
inline constexpr const char* EVENT_SERVER_CHECKED_PAY = "event.event.serverCheckedPay";
inline constexpr const char* EVENT_AD_REWARD = "event.event.adReward";
inline constexpr const char* EVENT_FOUND_LOCAL_USER_DATA = "event.event.foundLocalUser";
inline constexpr const char* EVENT_LOADING_PROCESS = "event.event.loginProcess";
inline constexpr const char* EVENT_LOADING_START = "event.event.loadingStart";
inline constexpr const char* EVENT_APP_END = "event.event.appEnd";
}  // namespace GameEventNames

class SDKEventNames {
public:
    // The module's name follows the fixed prefix and a dot, so "shop" gives
    // "event.module.ready.shop". An empty name leaves the trailing dot in place.
    [[nodiscard]] static std::string GetModuleReadyEvent(std::string_view moduleName) {
        return std::string(EVENT_SDK_READY) + '.' + std::string(moduleName);
    }

private:
    static constexpr const char* EVENT_SDK_READY = "event.module.ready";
};

}  // namespace Velko::Events
