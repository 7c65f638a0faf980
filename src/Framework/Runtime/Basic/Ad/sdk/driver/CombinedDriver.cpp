/*
 * Lets several slots' drivers act as one. Configuration text becomes a list of choices, and
 * `Attach` hooks one weak listener into a `CallbackRouter` on the driver of each choice. Events
 * come back through that listener to `OnEvent`, which passes them on under this driver's own name.
 * `Show` picks a loaded choice and claims the events of the show before starting it.
 */
#include "Framework/Runtime/Basic/Ad/sdk/driver/CombinedDriver.h"

#include <algorithm>

#include "Framework/Runtime/Basic/Ad/sdk/driver/CallbackRouter.h"
#include "core/text/Parse.h"
#include "host/math/Random.h"

namespace Velko::Ads {
namespace {

/// Puts a router between the driver and its callback, unless there is one.
std::shared_ptr<CallbackRouter> RouterOf(BaseDriver& driver) {
    const CallbackPtr callback = driver.getCallback();
    if (auto router = std::dynamic_pointer_cast<CallbackRouter>(callback)) return router;
    const auto router = std::make_shared<CallbackRouter>();
    // A driver that has a callback counts as initialised, so the old callback moves into the
    // router and goes on hearing events. Only one without a callback is initialised here.
    if (callback) {
        router->AddCallback(callback);
        driver.setCallback(router);
    } else {
        driver.Init(router);
    }
    return router;
}

}  // namespace

CombinedDriver::CombinedDriver(std::shared_ptr<const DriverTable> table,
                               const std::optional<std::string>& defaultConfig)
    : driverList(std::move(table)) {
    // There is no listener yet, so this only fills the list. `Attach` waits for `Init`, which
    // needs the `shared_ptr` owner to exist.
    updateConfig(defaultConfig);
}

void CombinedDriver::updateConfig(const std::optional<std::string>& config) {
    LogFunc("UpdateConfig(", config.value_or(""), ")");
    if (!config || !driverList) return;

    drivers.clear();
    strategy = Strategy::PRIORITIZED;
    for (const std::string& item : Core::Split(*config, ',')) {
        if (item.empty() || !driverList->Contains(item[0])) continue;
        // "K70" gives code K and rate 70, and a bare "K" gives rate 0. "K0" is skipped below,
        // because it has a weight that is not above 0.
        const int32_t rate = Core::ParseNumber<int32_t>(item.substr(1)).value_or(0);
        if (item.size() > 1 && rate <= 0) continue;
        // One weighted item switches the whole list to drawing, and bare codes beside it then add
        // nothing to the sum.
        if (rate > 0) strategy = Strategy::RANDOM;
        drivers.push_back({driverList->At(item[0]), rate});
    }

    LogFunc("UpdateConfig(", *config, ") SUCCESS, strategy = ", strategy, ", drivers = ", drivers.size());
    for (size_t i = 0; i < drivers.size(); ++i) {
        LogFunc("drivers[", i, "] = ", drivers[i].driver->getName(), ", rates[", i, "] = ", drivers[i].rate);
    }
    if (m_listener) Attach();
}

void CombinedDriver::Init(CallbackPtr listener) {
    LogFunc("Init()");
    callback = std::move(listener);
    // Made once, so that `Contains` recognises it when `Attach` runs again. It is weak because the
    // routers keep it, and they must not keep this driver alive.
    if (!m_listener) m_listener = WeakCallback(shared_from_this());
    Attach();
}

void CombinedDriver::Attach() {
    for (const Choice& choice : std::vector(drivers)) {
        const auto router = RouterOf(*choice.driver);
        if (!router->Contains(m_listener)) router->AddCallback(m_listener);
    }
}

bool CombinedDriver::Show() {
    LogFunc("Show()");
    // The copy holds the drivers alive and the list steady, even if a callback during the show
    // changes the configuration.
    const std::vector<Choice> choices = drivers;
    std::vector<Choice> candidates;
    double sum = 0;
    for (size_t i = 0; i < choices.size(); ++i) {
        BaseDriver& driver = *choices[i].driver;
        const bool loaded = driver.isLoaded();
        LogFunc("drivers[", i, "] = ", driver.getName(), ", isLoaded = ", loaded);
        if (!loaded) continue;
        if (strategy == Strategy::PRIORITIZED) return ShowWith(driver);
        candidates.push_back(choices[i]);
        sum += choices[i].rate;
    }
    // Rates are whole numbers, so a sum below 1 means that no weighted driver is loaded.
    if (sum < 1) return false;

    // With J30 and K70 loaded the sum is 100. A draw of 0.5 gives 50, J leaves 20, and K takes it
    // below 0 and is shown.
    double drawn = sum * static_cast<double>(Host::Random::Range(0.0F, 1.0F));
    for (const Choice& candidate : candidates) {
        drawn -= candidate.rate;
        if (drawn <= 0) return ShowWith(*candidate.driver);
    }
    return false;
}

bool CombinedDriver::ShowWith(BaseDriver& driver) const {
    if (const auto router = std::dynamic_pointer_cast<CallbackRouter>(driver.getCallback())) {
        // Set before `Show`, since the driver may report the opening during that call. Other
        // listeners on a shared slot then hear nothing of this show.
        router->SetExclusiveCallback(m_listener);
    }
    driver.Show();
    return true;
}

bool CombinedDriver::isLoaded() {
    return std::ranges::any_of(drivers, [this](const Choice& choice) {
        return (strategy == Strategy::PRIORITIZED || choice.rate > 0) && choice.driver->isLoaded();
    });
}

bool CombinedDriver::isBusy() { return std::ranges::any_of(drivers, &BaseDriver::isBusy, &Choice::driver); }
bool CombinedDriver::isPlaying() { return std::ranges::any_of(drivers, &BaseDriver::isPlaying, &Choice::driver); }

void CombinedDriver::doRequest() {
    if (!driverList) return;
    LogFunc("doRequest() This shouldn't be called.");
    for (const auto& [code, driver] : DriverTable(*driverList)) driver->doRequest();
}

void CombinedDriver::OnEvent(AdsEvent event, AdsDriver* sender, const std::string& text) {
    if (event != AdsEvent::onFail) LogFunc(event, "()");
    const auto isSender = [sender](const Choice& choice) { return choice.driver.get() == sender; };
    // Loading events count only from drivers in the current list, as the listener stays in the
    // routers of those dropped from it. Show events pass regardless, so a show that outlives a
    // configuration change still reports its close and reward.
    if (IsShowTime(event) || std::ranges::any_of(drivers, isSender)) Deliver(callback, event, this, text);
}

}  // namespace Velko::Ads
