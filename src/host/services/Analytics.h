#pragma once

#include <memory>
#include <string>

#include "core/reflection/Value.h"
#include "host/scene/Component.h"

namespace Host {

/// An analytics SDK. Main thread only.
class IAnalytics {
public:
    using Properties = Core::Value::Map;

    /// What it can track by itself, as bits.
    enum AutoTrack : int32_t { AppStart = 1, AppEnd = 2, AppCrash = 16, AppInstall = 32 };

    virtual ~IAnalytics() = default;

    virtual void Track(const std::string& eventName, const Properties& properties) = 0;

    /// An event that the service counts once for each check id, which is the device's when empty.
    virtual void TrackFirst(const std::string& eventName, const std::string& checkId, const Properties& properties) = 0;

    /// Has the next event of this name carry the time since now.
    virtual void TimeEvent(const std::string& eventName) = 0;
    virtual void EnableAutoTrack(int32_t kinds) = 0;

    /// Super properties go with every event. The dynamic ones are asked for each time.
    virtual void SetSuperProperties(const Properties& properties) = 0;
    virtual void UnsetSuperProperty(const std::string& name) = 0;
    virtual void ClearSuperProperties() = 0;
    virtual void SetDynamicSuperProperties(Core::Delegate<Properties()> provider) = 0;

    virtual void UserSet(const Properties& properties) = 0;
    virtual void UserSetOnce(const Properties& properties) = 0;
    virtual void UserAdd(const Properties& properties) = 0;
    virtual void UserDelete() = 0;

    virtual void Login(const std::string& accountId) = 0;
    virtual void Logout() = 0;
    virtual void SetDistinctId(const std::string& distinctId) = 0;
    [[nodiscard]] virtual std::string DistinctId() const = 0;
    [[nodiscard]] virtual std::string DeviceId() const = 0;

    /// The app has come to the front, or has left it.
    virtual void OnForeground(bool inFront) = 0;
};

/// The analytics SDK's own object in the scene, which tells it of the app's coming and going. It survives scene
/// changes, and a later one replaces it.
class Analytics final : public Component {
    VELKO_CLASS(Analytics);

public:
    static constexpr const char* ObjectName = "Analytics";

    /// The class under which the platform bridge offers the SDK, once its object has woken.
    static constexpr const char* BridgeClass = "com.velko.analytics.AnalyticsAPI";

    /// On the desktop, an `AnalyticsLog`.
    [[nodiscard]] static IAnalytics& Service();
    static void SetService(std::shared_ptr<IAnalytics> service);

private:
    void OnWake() override;
    void OnPause(bool paused) override { Service().OnForeground(!paused); }
    void OnQuit() override { Service().OnForeground(false); }
};

}  // namespace Host
