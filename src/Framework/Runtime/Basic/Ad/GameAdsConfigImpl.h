#pragma once

#include "Framework/Runtime/Basic/Ad/sdk/AdsConfiguration.h"

namespace Framework {

/// This game's slots and placements. The ids are the settings "ads.KIND.appId" and "ads.KIND.slot.CODE", where KIND is
/// "debug" or "production"; a missing one is a `Host::SettingError`.
class GameAdsConfigImpl final : public Velko::Ads::GameAdsConfigInterface {
public:
    /// Dropped until the SDK manager is published.
    void track(const std::string& eventName, const Core::Value::Map& properties) override;
    Velko::Ads::AdsConfiguration GetDebugConfig() override;
    Velko::Ads::AdsConfiguration GetProductionConfig() override;
    std::vector<std::string> GetTestDeviceId() override { return {}; }
    bool isTest() override { return false; }
};

}  // namespace Framework
