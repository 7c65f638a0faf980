#pragma once

#include <string>

#include "core/DateTime.h"
#include "core/reflection/Value.h"

namespace Velko::Ads {

class AdsDriver;

/// The advertising layer's analytics. Main thread only.
namespace AdsAnalyticsUtil {

using TrackAction = Core::Delegate<void(const std::string& eventName, const Core::Value::Map& properties)>;

void init(TrackAction trackAction);

/// "ad_value", through the action of `init`. Before that it is dropped.
void send_ad_value(const Core::Value::Map& adValue, const Core::Value::Map& adResponseInfo);

/// "ad_debug", straight to the analytics SDK, except with the release servers. `duration` is in seconds.
void send_ad_debug(Core::DateTime adTime, const std::string& adUnit, const std::string& step, bool isInterstitial,
                   const std::string& errorMessage, int32_t tryCount, const std::string& requestId,
                   const std::string& networkName, float duration, const std::string& source);

}  // namespace AdsAnalyticsUtil

/// This build has no crash reporter for drivers to write to.
namespace AdsFirebaseCrashUtil {
inline void LogCrashlytics(AdsDriver* /*driver*/, const std::string& /*message*/) {}
}  // namespace AdsFirebaseCrashUtil

}  // namespace Velko::Ads
