#pragma once

#include <optional>
#include <string>

#include "core/reflection/Reflection.h"

namespace Velko::Mail {

/// Whom the mail client asks, and for whom. What is none is not sent.
struct MailSetting {
    void Copy(const MailSetting& other) { *this = other; }

    std::string serverUrl;  ///< Without a "/" at its end.
    std::optional<std::string> userId;
    std::optional<std::string> appLanguage;
    std::optional<std::string> netVersion;    ///< Sent as "protocolVersion".
    std::optional<std::string> storeChannel;  ///< Never sent.
};
VELKO_RECORD(MailSetting, serverUrl, userId, appLanguage, netVersion, storeChannel)

namespace StoreChannel {
inline constexpr const char* Editor = "0";
inline constexpr const char* AppStore = "1";
inline constexpr const char* GooglePlay = "2";
inline constexpr const char* AppStoreCn = "1000";
inline constexpr const char* Official = "1001";
inline constexpr const char* TapTap = "1002";
inline constexpr const char* TouTiao = "1003";
}  // namespace StoreChannel

}  // namespace Velko::Mail
