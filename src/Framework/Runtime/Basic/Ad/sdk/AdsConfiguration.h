#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/reflection/Reflection.h"

namespace Velko::Ads {

enum class AdsMediationType : int32_t { ADMOB, ALMAX, WECHAT };
VELKO_ENUM(AdsMediationType, ADMOB, ALMAX, WECHAT)

struct AdsSlot {
    char code = 0;  ///< The slot's key everywhere.
    AdsMediationType mediation = AdsMediationType::ADMOB;
    std::string slotId;  ///< The network's ad unit.
};

struct AdsPlacement {
    std::string name;
    std::string slots;  ///< The configuration of a `CombinedDriver`. Empty stands for all drivers.
};

/// The index of a placement is the id of its adapter.
struct AdsConfiguration {
    std::optional<std::string> admobAppId;
    std::optional<std::string> almaxAppId;
    std::optional<std::string> pangleAppId;
    bool isChina = false;
    std::vector<AdsSlot> interstitialSlots;
    std::vector<AdsSlot> rewardedSlots;
    std::vector<AdsPlacement> interstitial;
    std::vector<AdsPlacement> rewarded;
};

/// What the advertising layer needs of a game.
class GameAdsConfigInterface {
public:
    virtual ~GameAdsConfigInterface() = default;

    virtual void track(const std::string& eventName, const Core::Value::Map& properties) = 0;
    virtual AdsConfiguration GetDebugConfig() = 0;
    virtual AdsConfiguration GetProductionConfig() = 0;
    virtual std::vector<std::string> GetTestDeviceId() = 0;
    virtual bool isTest() = 0;
};

enum class RemoteLogLevel : int32_t { NONE, IMPRESSION_ONLY, IMPRESSION_AND_FILL, ALL };
VELKO_ENUM(RemoteLogLevel, NONE, IMPRESSION_ONLY, IMPRESSION_AND_FILL, ALL)

/// How one slot retries. Intervals are in seconds.
struct AdsItemConfigData {
    int32_t request_interval_min = 5;
    bool progressive_interval = true;  ///< Adds 1, 2, 4, ... to the least interval, up to the greatest.
    int32_t request_interval_max = 60;
    bool is_high = false;        ///< Of high value: it is retried at once when a battle begins or ends.
    int32_t request_limit = -1;  ///< Of retries; -1 for none.
    bool enabled = true;
};
VELKO_RECORD(AdsItemConfigData, request_interval_min, progressive_interval, request_interval_max, is_high,
             request_limit, enabled)

/// The request settings, as they are stored. A new one holds the built-in defaults.
struct AdsConfigData {
    static constexpr AdsItemConfigData High{.request_interval_min = 30, .request_interval_max = 120, .is_high = true};

    /// A slot without an entry is given a default one.
    AdsItemConfigData& get_slot_config(char code) { return slots[std::string(1, code)]; }

    RemoteLogLevel remote_log_level = RemoteLogLevel::ALL;
    Core::OrderedMap<std::string, AdsItemConfigData> slots{{"H", High}, {"J", High}, {"K", High}, {"M", {}}, {"N", {}}};
};
VELKO_RECORD(AdsConfigData, remote_log_level, slots)

}  // namespace Velko::Ads
