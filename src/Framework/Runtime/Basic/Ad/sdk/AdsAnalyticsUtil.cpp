/*
 * Sends the advertising layer's events by two routes. Ad values go through the action that the
 * game hands to init, while debug steps go directly to the analytics service and need no init.
 */
#include "Framework/Runtime/Basic/Ad/sdk/AdsAnalyticsUtil.h"

#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/GameApp.h"
#include "host/services/Analytics.h"

namespace Velko::Ads::AdsAnalyticsUtil {
namespace {

TrackAction& gametrack() {
    // Created at first use and never freed, so it can be called during the start and the end of
    // the program alike.
    static auto& action = *new TrackAction;
    return action;
}

}  // namespace

void init(TrackAction trackAction) { gametrack() = std::move(trackAction); }

void send_ad_value(const Core::Value::Map& adValue, const Core::Value::Map& adResponseInfo) {
    if (gametrack()) gametrack()("ad_value", {{"ad_value", adValue}, {"ad_response_info", adResponseInfo}});
}

void send_ad_debug(Core::DateTime adTime, const std::string& adUnit, const std::string& step, bool /*isInterstitial*/,
                   const std::string& errorMessage, int32_t tryCount, const std::string& requestId,
                   const std::string& networkName, float duration, const std::string& source) {
    constexpr int32_t release = 3;
    // The server type is read at each call, so a change of it takes effect with the next event.
    // GameApp::Config has to be set before the first call.
    if (Framework::GameApp::Config->GetInt(Framework::GameAppConfigNames::ServerType) == release) return;
    Host::Analytics::Service().Track("ad_debug", {{"ad_unit", adUnit},
                                                  {"ad_time", Core::Value::Box(adTime)},
                                                  {"step", step},
                                                  {"source", source},
                                                  {"error_code", errorMessage},
                                                  {"count", tryCount},
                                                  {"duration", duration},
                                                  {"ad_request_id", requestId},
                                                  {"ad_network", networkName}});
}

}  // namespace Velko::Ads::AdsAnalyticsUtil
