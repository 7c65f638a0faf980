#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Framework/Runtime/Basic/Ad/sdk/AdsAdapter.h"
#include "Framework/Runtime/Basic/Ad/sdk/MsgQueue.h"
#include "Framework/Runtime/Basic/Ad/sdk/RequestLoop.h"
#include "host/scene/Component.h"

namespace Velko::Ads {

/// The coordinator of the advertising layer, one for the process. It holds the slots' drivers and the placements'
/// adapters, runs one queued event in each frame, and looks at the request loops in every 600th.
///
/// This build registers no network's driver, so no ad is ever loaded unless the game fills the tables itself.
/// Main thread only, except where it says so.
class AdsRequestHelper final : public Host::Component {
    VELKO_CLASS(AdsRequestHelper);

public:
    static constexpr const char* KEY_ADS_CONFIG = "ads_config";
    static constexpr int32_t MAX_ADAPTER_COUNT = 5;

    /// Makes the coordinator, unless there is one. A failure is logged. It is a mediation that would call `onComplete`,
    /// and so nothing does.
    static void Init(GameAdsConfigInterface& gameAdsConfigInterface, const Core::Action& onComplete);
    [[nodiscard]] static bool isInitialized() { return static_cast<bool>(Instance()); }

    /// Empty before `Init`.
    [[nodiscard]] static Host::Ref<AdsRequestHelper> Instance();

    /// For any thread.
    [[nodiscard]] static MsgQueue& Queue();

    // The request settings

    /// The stored ones, or else the built-in. Never null.
    [[nodiscard]] static std::shared_ptr<AdsConfigData> ext_config();
    [[nodiscard]] static RemoteLogLevel remoteLogLevel() { return ext_config()->remote_log_level; }

    /// Reads the stored ones over the built-in, and ignores a text that it cannot read.
    static void InitAdsConfig();

    /// Stores them. Null goes back to the built-in.
    static void UpdateAdsConfig(std::shared_ptr<AdsConfigData> settings);

    // Adapters. An id outside 0 to 4 is an error line, and gives null, false or nothing.

    /// Before `Init`, and for a placement that is not configured, this is a `DummyAdapter`.
    [[nodiscard]] static std::shared_ptr<AdsAdapter> getRewardedAdapter(int32_t adapterId);
    [[nodiscard]] static std::shared_ptr<AdsAdapter> getInterstitialAdapter(int32_t adapterId);

    static void rewarded_addcallback(CallbackPtr callback, int32_t adapterId);
    static void rewarded_removecallback(const CallbackPtr& callback, int32_t adapterId);
    [[nodiscard]] static bool rewarded_ads_isLoaded(int32_t adapterId);
    static bool rewarded_ads_show(int32_t adapterId, CallbackPtr callback, int32_t source);

    /// The same two for adapter 1.
    [[nodiscard]] static bool rewarded_high_eCPM_isLoaded();
    static bool rewarded_high_eCPM_show(CallbackPtr callback, int32_t source) {
        return rewarded_ads_show(1, std::move(callback), source);
    }

    // Slots

    [[nodiscard]] static bool checkRewardedSlotAvailability(char code);
    [[nodiscard]] static bool checkInterstitialSlotAvailability(char code);

    /// The codes of the loaded slots, such as "HM"; none without a table.
    [[nodiscard]] static std::optional<std::string> GetLoadedRewardAdsSlotsStatic();
    [[nodiscard]] std::optional<std::string> GetLoadedRewardAdsSlots() const;
    [[nodiscard]] static std::string getAdSource() { return Instance() ? Instance()->adSource : ""; }

    /// Each has the next refresh request the failed slots of high value, whatever their wait and limit.
    static void enter_battle();
    static void exit_battle() { enter_battle(); }
    void RefreshAds();

    /// Queues an "ad_debug" event, once there is a coordinator. For any thread.
    static void RemoteLog(const std::string& logAdUnit, const std::string& logEvent, bool isInterstitial,
                          const std::string& errMsg = {}, int32_t tryCount = 0, float duration = 0,
                          const std::string& requestId = {}, const std::string& networkName = {});

    // The mediations that this build goes without.
    [[nodiscard]] static bool isActive() { return false; }
    [[nodiscard]] static bool isActiveAdmob() { return false; }
    [[nodiscard]] static bool isActiveMax() { return false; }
    static void initAdmob(GameAdsConfigInterface& /*cfg*/, const Core::Action& /*onComplete*/) {}
    static void initALMax(GameAdsConfigInterface& /*cfg*/, const Core::Action& /*onComplete*/) {}
    static void InitUmp(GameAdsConfigInterface& /*cfg*/, bool /*isShowConsent*/) {}
    static void InitFirebaseConsent(bool /*consent*/) {}
    static void setGDPRConsentGranted() {}
    static void setAdmobGDPRConsentGranted() {}
    static void setMaxGDPRConsentGranted() {}
    static void showDebugger(AdsMediationType /*type*/) {}
    static void showAdmobDebug() {}
    static void showMaxDebug() {}

    AdsConfiguration config;
    Core::OrderedMap<char, std::shared_ptr<RequestLoop>> loops;
    std::string adSource;  ///< Of the last show.

    /// Null until the first adapter of their kind is made. An adapter knows the drivers that are there by then, or by
    /// its next `UpdateConfig`.
    std::shared_ptr<DriverTable> interstitialDrivers;
    std::shared_ptr<DriverTable> rewardedDrivers;

private:
    enum class Kind : bool { Interstitial, Rewarded };
    using Adapters = std::array<std::shared_ptr<AdsAdapter>, MAX_ADAPTER_COUNT>;

    void OnFrame() override;
    [[nodiscard]] static std::shared_ptr<AdsAdapter> GetAdapter(Kind kind, int32_t adapterId);
    [[nodiscard]] std::shared_ptr<AdsAdapter> RealAdapter(Kind kind, size_t id);

    Adapters interstitialAdapters;
    Adapters rewardedAdapters;
    int32_t frame = 0;
};

}  // namespace Velko::Ads
