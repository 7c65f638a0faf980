#pragma once

#include "Framework/Runtime/Basic/Ad/sdk/RequestLoop.h"
#include "Framework/Runtime/Basic/Ad/sdk/driver/BaseDriver.h"
#include "host/loop/Routine.h"

namespace Velko::Ads {

/// Puts a network's driver under a `RequestLoop`, and carries its events from any thread to the main one, one in each
/// frame. A close without a reward is held for 0.5 s of game time, so that a reward that comes late still comes first.
/// It must be owned by a `shared_ptr`.
class WrappedDriver final : public BaseDriver, public AdsEventSink, public std::enable_shared_from_this<WrappedDriver> {
public:
    WrappedDriver(char slotCode, std::shared_ptr<BaseDriver> wrapped) : driver(std::move(wrapped)), loopId(slotCode) {}

    /// Requests the first ad. Without a coordinator it is an `InvalidOperationError`.
    void Init(CallbackPtr listener) override;
    bool Show() override;

    /// Does nothing: the loop asks the network's driver itself.
    void doRequest() override { LogFunc("doRequest()"); }

    bool isLoaded() override { return driver->isLoaded(); }
    bool isBusy() override { return driver->isBusy(); }
    bool isPlaying() override { return driver->isPlaying(); }
    std::string getName() override { return driver->getName() + "+WrappedDriver"; }

    void reportError(const std::string& message) { onFail(nullptr, message); }

private:
    void OnEvent(AdsEvent event, AdsDriver* sender, const std::string& text) override;
    void Handle(AdsEvent event, const std::string& text);
    void HandleClose(const std::string& networkName);
    Host::Routine CloseLater(std::string networkName);
    void ResetCloseState();

    const std::shared_ptr<BaseDriver> driver;
    const char loopId;
    std::shared_ptr<RequestLoop> loop;
    bool rewardGot = false;
    bool closeGot = false;
    Host::Routine closeCheck;
};

}  // namespace Velko::Ads
