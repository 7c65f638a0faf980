#pragma once

#include <memory>

#include "Framework/Runtime/Basic/Ad/sdk/AdsRequestHelper.h"

namespace Velko::Ads {

/// The entry of the advertising layer. Main thread only.
class AdsManager {
public:
    AdsManager() = delete;

    /// Starts the coordinator, and calls back when that reports completion, which without a mediation it never does.
    static void initAds(const std::shared_ptr<GameAdsConfigInterface>& gameAdsConfigInterface, Core::Action onComplete);

    static void rewarded_addcallback(CallbackPtr callback, int32_t adapterId) {
        AdsRequestHelper::rewarded_addcallback(std::move(callback), adapterId);
    }
    [[nodiscard]] static bool rewarded_ads_isLoaded(int32_t adapterId) {
        return AdsRequestHelper::rewarded_ads_isLoaded(adapterId);
    }
    static bool rewarded_ads_show(int32_t adapterId, CallbackPtr callback, int32_t source) {
        return AdsRequestHelper::rewarded_ads_show(adapterId, std::move(callback), source);
    }

    static void setGDPRConsentGranted() {}
    static void InitUmp(GameAdsConfigInterface& /*cfg*/, bool /*isShow*/) {}

    static bool Initialize;  ///< The coordinator has reported completion.
};

}  // namespace Velko::Ads
