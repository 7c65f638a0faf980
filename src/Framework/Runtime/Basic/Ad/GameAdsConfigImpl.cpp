/*
 * Describes the game's ads to the advertising layer, as one rewarded placement whose ids come from
 * the settings, and passes the layer's events on to the game's analytics.
 */
#include "Framework/Runtime/Basic/Ad/GameAdsConfigImpl.h"

#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/GameApp.h"
#include "core/text/Text.h"
#include "host/system/Settings.h"

namespace Framework {
namespace {

using namespace Velko::Ads;

// Each code in the placement's comma list becomes a slot: its first character is the key, and the
// whole code completes the setting name, as in "ads.production.slot.H". The placement has index 0,
// so adapter 0 is the one it configures.
AdsConfiguration OnePlacement(std::string_view kind, AdsMediationType mediation, const AdsPlacement& placement) {
    AdsConfiguration config{.admobAppId = Host::Settings::Get(Core::Format("ads.{0}.appId", kind)),
                            .rewarded = {placement}};
    for (const std::string& code : Core::Split(placement.slots, ',')) {
        config.rewardedSlots.push_back(
            {code.front(), mediation, Host::Settings::Get(Core::Format("ads.{0}.slot.{1}", kind, code))});
    }
    return config;
}

}  // namespace

void GameAdsConfigImpl::track(const std::string& eventName, const Core::Value::Map& properties) {
    if (GameApp::SDK && GameApp::SDK->Analytics) GameApp::SDK->Analytics->Track(eventName, properties);
}

AdsConfiguration GameAdsConfigImpl::GetDebugConfig() {
    return OnePlacement("debug", AdsMediationType::ADMOB, {"Admob", "N"});
}

AdsConfiguration GameAdsConfigImpl::GetProductionConfig() {
    return OnePlacement("production", AdsMediationType::ALMAX, {"ALMAX", "H,J,K,M,N"});
}

}  // namespace Framework
