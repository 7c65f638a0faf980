#pragma once

#include <string>
#include <string_view>

#include "host/platform/PlatformObject.h"

namespace Velko::Base {

/// Probes the analytics SDK, which an app may or may not have, through the platform bridge. Nothing here fails.
namespace AnalyticsReflectionHelper {

/// Its class. It has the methods "GetDeviceId" (no argument) and "GetDistinctId" (an app id, empty for the default
/// one), which give texts, and the bool field "tracking_enabled".
inline constexpr std::string_view AnalyticsApiClass = "com.velko.analytics.AnalyticsAPI";

/// Null when the app has no analytics SDK.
[[nodiscard]] Host::PlatformObject::Pointer GetAnalyticsApiType();
[[nodiscard]] bool IsAnalyticsExists();
[[nodiscard]] bool IsAnalyticsInitialized();

}  // namespace AnalyticsReflectionHelper

namespace DeviceIdHelper {

/// That of the analytics SDK, or else the host's, or else a random one that is not kept.
[[nodiscard]] std::string GetDeviceId();

/// Empty when the analytics SDK is missing or fails.
[[nodiscard]] std::string GetAnalyticsDeviceId();
[[nodiscard]] std::string GetAnalyticsDistinctId();

}  // namespace DeviceIdHelper
}  // namespace Velko::Base
