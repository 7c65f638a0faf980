/*
 * Shows rewarded videos for the game and turns the layer's events back into the caller's actions.
 * A show goes from CheckAndPlayVideo through PlayRewardVideo to TryShow, which stores the actions
 * and names the singleton as the callback; OnEvent then picks the action for an event. There is
 * one set of actions, so a new show replaces that of the last.
 */
#include "Framework/Runtime/Basic/Ad/GameAdsManager.h"

#include "Framework/Runtime/Basic/Ad/AdsManager.h"
#include "Framework/Runtime/Basic/Ad/GameAdsConfigImpl.h"
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "core/Numbers.h"

namespace Framework {

using Velko::Ads::AdsEvent;
using Velko::Ads::AdsManager;

const std::shared_ptr<GameAdsManager>& GameAdsManager::Instance() {
    // The pointer is allocated and never freed, so the manager stays usable while other statics
    // are destroyed.
    static const auto& instance = *new std::shared_ptr<GameAdsManager>(new GameAdsManager);
    return instance;
}

void GameAdsManager::InitAds() {
    AdsManager::initAds(std::make_shared<GameAdsConfigImpl>(), [] {
        AdsManager::rewarded_addcallback(Instance(), 0);
        VLog::Log("init ads complete");
    });
}

void GameAdsManager::setGDPRConsentGranted() { AdsManager::setGDPRConsentGranted(); }

bool GameAdsManager::IfAdsLoaded(int32_t adapterId) const {
    return m_isNoAds || AdsManager::rewarded_ads_isLoaded(adapterId);
}

bool GameAdsManager::CheckAndPlayVideo(RewardCallback callback, Core::Action onShow, PlayFailAction onPlayFail) {
    if (!IfAdsLoaded()) return false;
    PlayRewardVideo(std::move(callback), std::move(onShow), std::move(onPlayFail));
    return true;
}

void GameAdsManager::PlayRewardVideo(RewardCallback callback, Core::Action onShow, PlayFailAction onPlayFail) {
    if (m_isNoAds) {
        // The callback runs before this method returns; onShow is not called, and the video is not
        // counted by AfTrack.
        if (callback) callback(true);
        return;
    }
    // Two separate actions share this flag: the reward sets it and the close reads it. A close
    // without an earlier reward therefore reports false.
    const auto rewarded = std::make_shared<bool>(false);
    const auto onClose = [this, rewarded, callback] {
        if (callback) callback(*rewarded);
        if (*rewarded) AfTrack();
    };
    TryShow(1, std::move(onShow), {}, [rewarded] { *rewarded = true; }, std::move(onPlayFail), onClose);
}

bool GameAdsManager::TryShow(int32_t source, Core::Action onShow, Core::Action onClick, Core::Action onReward,
                             PlayFailAction onPlayFail, Core::Action onClose) {
    if (!IfAdsLoaded()) return false;
    // The actions are stored before the show starts, so that an event raised during the call
    // already finds them.
    RefreshShowData(std::move(onShow), std::move(onClick), std::move(onReward), std::move(onPlayFail),
                    std::move(onClose));
    AdsManager::rewarded_ads_show(0, Instance(), source);
    return true;
}

void GameAdsManager::RefreshShowData(Core::Action onShow, Core::Action onClick, Core::Action onReward,
                                     PlayFailAction onPlayFail, Core::Action onClose) {
    currentShow = std::move(onShow);
    currentClick = std::move(onClick);
    currentReward = std::move(onReward);
    currentPlayFail = std::move(onPlayFail);
    currentClose = std::move(onClose);
}

void GameAdsManager::AfTrack() const {
    namespace Prefs = Logic::Utility::Prefs;
    const int32_t count = Core::WrappingAdd(Prefs::GetInt("AdTimes"), 1);
    Prefs::SetInt("AdTimes", count);

    constexpr std::pair<int32_t, const char*> events[] = {{1, "rv"}, {5, "rv_5"}, {10, "rv_10"}, {20, "rv_20"}};
    for (const auto& [every, name] : events) {
        // A count of 10 sends rv, rv_5 and rv_10; a count of 20 sends all four, and 7 sends rv
        // alone.
        if (count % every != 0) continue;
        GameApp::SDK->AppsFlyerSDK->SendEvent(name, {});
        GameApp::SDK->FirebaseSDK->SendEvent(name, {});
    }
}

void GameAdsManager::OnEvent(AdsEvent event, Velko::Ads::AdsDriver* /*sender*/, const std::string& text) {
    // Requests and failed loads belong to no show, so they are neither logged here nor given to an
    // action.
    if (event == AdsEvent::onRequest || event == AdsEvent::onFail) return;
    VLog::Log(" ", event, ": ", text);
    if (event == AdsEvent::onOpen && currentShow) currentShow();
    if (event == AdsEvent::onPlayFail && currentPlayFail) currentPlayFail(text);
    if (event == AdsEvent::onClose && currentClose) currentClose();
    if (event == AdsEvent::onClick && currentClick) currentClick();
    if (event == AdsEvent::onReward && currentReward) currentReward();
}

}  // namespace Framework
