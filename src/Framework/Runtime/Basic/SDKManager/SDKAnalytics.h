#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/services/Analytics.h"

namespace Framework {

/// The game's source of properties that go with every event.
class APropertiesGetter {
public:
    virtual ~APropertiesGetter() = default;
    virtual Core::Value::Map GetDynamicSuperProperties() = 0;
};

struct DynamicSuperPropertiesGetter {
    /// Empty until the game sets a `Getter`.
    [[nodiscard]] Core::Value::Map GetDynamicSuperProperties() const;

    std::shared_ptr<APropertiesGetter> Getter;
};

class SDKManager;

/// Where the whole application's analytics go. Until `InitAnalytics` nothing is sent, except where it says so.
/// Main thread only.
class SDKAnalytics {
public:
    using Properties = Core::Value::Map;

    explicit SDKAnalytics(Host::Ref<SDKManager> manager) : m_manager(manager) {}

    /// Throws when the SDK's template is not packaged with the app.
    void InitAnalytics();

    /// An empty name is an error line.
    void Track(const std::string& eventName, const Properties& properties = {}) const;

    /// Sent also before `InitAnalytics`.
    void TrackFirstActive(const std::string& accountKey, const Properties& properties = {}) const;

    void SetSuperProperties(const Properties& properties) const;
    void ClearSuperProperties() const;
    void UnsetSuperProperty(const std::string& name) const;
    void TimeEvent(const std::string& eventName) const;
    void UserSet(const std::optional<Properties>& properties) const;
    void UserSetOnce(const std::optional<Properties>& properties) const;
    void UserAdd(const Properties& properties) const;
    void UserDelete() const;

    /// Each is passed on only when it is a change, and also before `InitAnalytics`.
    void Login(const std::string& id);
    void Logout();

    [[nodiscard]] std::string GetDeviceID() const { return Host::Analytics::Service().DeviceId(); }
    [[nodiscard]] std::string GetDistinctID() const { return Host::Analytics::Service().DistinctId(); }

    bool IsAnalyticsInitSuccess = false;
    const std::shared_ptr<Framework::DynamicSuperPropertiesGetter> DynamicSuperPropertiesGetter =
        std::make_shared<Framework::DynamicSuperPropertiesGetter>();

private:
    Host::Ref<SDKManager> m_manager;
    std::string m_loginId;
};

}  // namespace Framework
