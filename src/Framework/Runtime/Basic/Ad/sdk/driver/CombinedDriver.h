#pragma once

#include <vector>

#include "Framework/Runtime/Basic/Ad/sdk/driver/BaseDriver.h"

namespace Velko::Ads {

/// Presents several slots as one driver, and picks the one that shows.
///
/// Its configuration lists slot codes: "H,J,K" shows the first that is loaded, and "H,J30,K70" draws among the loaded
/// by weight. An item with an unknown code, or a weight that is not above 0, is skipped. Slots may be shared between
/// combined drivers: the events of a show go to the one that began it.
/// It must be owned by a `shared_ptr`. Main thread only.
class CombinedDriver final : public BaseDriver,
                             public AdsEventSink,
                             public std::enable_shared_from_this<CombinedDriver> {
public:
    enum class Strategy : int32_t { PRIORITIZED, RANDOM };

    /// The table may be null.
    CombinedDriver(std::shared_ptr<const DriverTable> table, const std::optional<std::string>& defaultConfig);

    /// Listens to the configured drivers, and to those of later configurations, initialising any that has no callback.
    void Init(CallbackPtr listener) override;
    void updateConfig(const std::optional<std::string>& config) override;

    /// Tells whether a driver was asked to show, whatever that one answered.
    bool Show() override;

    /// Under `RANDOM`, only a driver with a weight counts.
    bool isLoaded() override;
    bool isBusy() override;
    bool isPlaying() override;

    /// Asks the whole table. Slots request by themselves, so nothing should need this.
    void doRequest() override;
    std::string getName() override { return "CombinedDriver"; }

private:
    struct Choice {
        std::shared_ptr<BaseDriver> driver;
        int32_t rate = 0;
    };

    void OnEvent(AdsEvent event, AdsDriver* sender, const std::string& text) override;
    void Attach();
    bool ShowWith(BaseDriver& driver) const;

    std::shared_ptr<const DriverTable> driverList;
    std::vector<Choice> drivers;
    Strategy strategy = Strategy::PRIORITIZED;
    CallbackPtr m_listener;  ///< Stands for this driver in the slots' routers, from `Init` on.
};
VELKO_ENUM(CombinedDriver::Strategy, PRIORITIZED, RANDOM)

}  // namespace Velko::Ads
