#pragma once

#include <memory>
#include <string_view>

#include "Framework/Runtime/Basic/SDKManager/ATTManager.h"
#include "Framework/Runtime/Basic/SDKManager/SDKAnalytics.h"
#include "Framework/Runtime/Basic/SDKManager/SDKChannelParts.h"
#include "Framework/Runtime/Basic/SDKManager/SDKEmptyParts.h"
#include "sdk/base/VelkoAblilty.h"

namespace Framework {

/// The framework's front to the outside SDKs. Each start-up replaces its parts with new ones. Main thread only.
class SDKManager : public Host::Component {
    VELKO_CLASS(SDKManager);

public:
    /// Makes the parts and starts the analytics, all before it returns. A step that throws ends it there.
    Core::Task<> Init();

    /// Installs the framework's abilities in the SDK, and then gives whether the remote configuration was fetched.
    Core::Task<bool> InitVelkoSDK();
    Core::Task<bool> InitCloudConfig();

    template <class T>
    [[nodiscard]] T GetCloudDataValue(std::string_view key, T defaultValue = {}) const {
        return Velko::Base::VelkoAblilty::CloudConfigAbility()->Get<T>(key, std::move(defaultValue));
    }

    void OnUpdate(float deltaTime, float unscaledDeltaTime);

    void InitATT();
    void InitAnalytics() const { Analytics->InitAnalytics(); }
    Core::Task<> InitFaceBook();
    void InitAppsFlyer() {}
    void InitFirebase() {}

    /// For a scene with the crash reporter's objects. Without them it throws.
    void InitCrashReporter() const;

    std::shared_ptr<SDKAppsFlyer> AppsFlyerSDK;
    std::shared_ptr<ATTManager> AttManager;
    bool IsRelease = false;  ///< As authored, until the end of the first start-up.
    std::shared_ptr<SDKFaceBook> FBSDK;
    std::shared_ptr<SDKFirebase> FirebaseSDK;
    Velko::Base::EVelkoChannel m_EditorChannel = Velko::Base::EVelkoChannel::TouTiao;  ///< Authored for the game.
    std::shared_ptr<SDKAnalytics> Analytics;
    std::shared_ptr<SDKAds> Ads;
    std::shared_ptr<SDKPay> Pay;

private:
    Core::Scope m_starting;  ///< What an earlier start-up still waits for.
};

}  // namespace Framework
