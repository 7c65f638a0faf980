#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Basic/Ad/sdk/driver/AdsCallback.h"
#include "core/Delegate.h"

namespace Framework {

/// Rewarded videos, as the game sees them: those of adapter 0. It hears of a show only once it is a callback of that
/// adapter. An empty action is skipped. Main thread only.
class GameAdsManager final : public Velko::Ads::AdsEventSink {
public:
    using PlayFailAction = Core::Delegate<void(const std::string& networkName)>;
    using RewardCallback = Core::Delegate<void(bool rewarded)>;

    [[nodiscard]] static const std::shared_ptr<GameAdsManager>& Instance();

    /// Starts the advertising layer, and becomes that callback when the layer reports completion.
    void InitAds();
    void InitUmp(bool /*isShow*/) {}
    void setGDPRConsentGranted();

    /// Without ads, every video counts as loaded and as watched.
    void SetNoAds(bool isNoAds) { m_isNoAds = isNoAds; }
    [[nodiscard]] bool IsNoAds() const { return m_isNoAds; }
    [[nodiscard]] bool IfAdsLoaded(int32_t adapterId = 0) const;

    /// The callback comes with the close. Without a loaded ad nothing is called, and the answer is false.
    bool CheckAndPlayVideo(RewardCallback callback, Core::Action onShow = {}, PlayFailAction onPlayFail = {});
    void PlayRewardVideo(RewardCallback callback, Core::Action onShow = {}, PlayFailAction onPlayFail = {});
    bool TryShow(int32_t source, Core::Action onShow, Core::Action onClick, Core::Action onReward,
                 PlayFailAction onPlayFail, Core::Action onClose);

    /// The actions stay until they are replaced, and so also get the late events of an earlier show.
    void RefreshShowData(Core::Action onShow, Core::Action onClick, Core::Action onReward, PlayFailAction onPlayFail,
                         Core::Action onClose);

    /// Counts a watched video in the preference "AdTimes", and reports it, with every 5th, 10th and 20th.
    void AfTrack() const;

private:
    GameAdsManager() = default;

    void OnEvent(Velko::Ads::AdsEvent event, Velko::Ads::AdsDriver* sender, const std::string& text) override;

    Core::Action currentShow;
    Core::Action currentClose;
    Core::Action currentReward;
    Core::Action currentClick;
    PlayFailAction currentPlayFail;
    bool m_isNoAds = false;
};

}  // namespace Framework
