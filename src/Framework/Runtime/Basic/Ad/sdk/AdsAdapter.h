#pragma once

#include <optional>
#include <vector>

#include "Framework/Runtime/Basic/Ad/sdk/driver/CallbackRouter.h"
#include "Framework/Runtime/Basic/Ad/sdk/driver/CombinedDriver.h"

namespace Velko::Ads {

/// What the game holds for one placement. Main thread only.
class AdsAdapter : public AdsDriver, public CallbackManager {
public:
    using AdsDriver::Show;

    /// The events of this show go only to `enabledCallback`, which must have been added; without one, to all.
    virtual bool Show(CallbackPtr enabledCallback) = 0;
    virtual bool Show(CallbackPtr enabledCallback, const std::string& source) = 0;

    /// Takes the configuration of a `CombinedDriver`.
    virtual void UpdateConfig(const std::string& config) = 0;
};

/// A placement's drivers. What they throw is logged, and reads as false.
class WrappedAdapter final : public AdsAdapter {
public:
    explicit WrappedAdapter(std::shared_ptr<CombinedDriver> combined);

    bool isLoaded() override { return Ask(&AdsDriver::isLoaded); }
    bool isBusy() override { return Ask(&AdsDriver::isBusy); }
    bool isPlaying() override { return Ask(&AdsDriver::isPlaying); }
    bool Show() override { return Show(nullptr, ""); }
    bool Show(CallbackPtr enabledCallback) override { return Show(std::move(enabledCallback), ""); }
    bool Show(CallbackPtr enabledCallback, const std::string& source) override;
    void UpdateConfig(const std::string& config) override;
    void AddCallback(CallbackPtr callback) override;
    void RemoveCallback(const CallbackPtr& callback) override;

private:
    bool Ask(bool (AdsDriver::*question)()) const;

    const std::shared_ptr<CallbackRouter> callbacks = std::make_shared<CallbackRouter>();
    const std::shared_ptr<CombinedDriver> driver;
};

/// Stands in for an adapter that is not there yet: it has no ad, and keeps callbacks and configuration for that one.
class DummyAdapter final : public AdsAdapter {
public:
    /// Hands over what it has kept, and forwards everything from now on.
    void SetAdapter(std::shared_ptr<AdsAdapter> real);

    bool isLoaded() override { return adapter && adapter->isLoaded(); }
    bool isBusy() override { return adapter && adapter->isBusy(); }
    bool isPlaying() override { return adapter && adapter->isPlaying(); }
    bool Show() override;
    bool Show(CallbackPtr enabledCallback) override;
    bool Show(CallbackPtr enabledCallback, const std::string& source) override;
    void UpdateConfig(const std::string& text) override;
    void AddCallback(CallbackPtr callback) override;
    void RemoveCallback(const CallbackPtr& callback) override;

private:
    std::vector<CallbackPtr> callbacks;
    std::shared_ptr<AdsAdapter> adapter;
    std::optional<std::string> config;
};

}  // namespace Velko::Ads
