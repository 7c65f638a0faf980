#pragma once

#include <string>

#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"
#include "host/services/Analytics.h"
#include "sdk/base/DefaultAbility/DefaultChannelAbilities.h"
#include "sdk/base/DefaultAbility/DefaultPlatformAbilities.h"

// The abilities that the framework installs in the SDK at each start-up.
namespace Framework {

/// The manifest's channel. An id that is not negative is read only once.
class GameChannelId final : public Velko::Base::IChannelIdAbility {
public:
    int32_t GetChannelId() override { return m_channelId < 0 ? m_channelId = m_manifest.GetChannelId() : m_channelId; }
    std::string GetChannelName() override { return m_manifest.GetChannelName(); }

private:
    Velko::Base::DefaultVelkoChannelIdAbility m_manifest;
    int32_t m_channelId = -1;
};

class CpDeviceProvider final : public Velko::Base::DefaultSystemInfoAblility {
public:
    std::string GetDeviceID() override { return Logic::Platform::PlatformHelper::GetUUID(); }
};

/// Straight to the analytics SDK, started or not.
class CpReporter final : public Velko::Base::IReportAbility {
public:
    using Properties = Core::Value::Map;

    bool IsInit() override { return !GetDistinctId().empty(); }
    void Track(const std::string& eventName, const Properties& properties) override {
        Sdk().Track(eventName, properties);
    }
    void SetSuperProperties(const Properties& superProperties) override { Sdk().SetSuperProperties(superProperties); }
    void UserSet(const Properties& properties) override { Sdk().UserSet(properties); }
    void TrackFirst(const std::string& eventName, const Properties& eventParams) override {
        Sdk().TrackFirst(eventName, {}, eventParams);
    }
    std::string GetDeviceId() override { return Sdk().DeviceId(); }
    std::string GetDistinctId() override { return Sdk().DistinctId(); }

private:
    static Host::IAnalytics& Sdk() { return Host::Analytics::Service(); }
};

}  // namespace Framework
