/*
 * Drives one network's ads through a request loop and settles the order of reward and close for
 * the listener. Init builds the loop around the driver and registers a weak callback to this
 * object; after that an event passes from OnEvent through the helper's queue to Handle, which
 * tells the listener first and the loop second. The flags rewardGot and closeGot record which of
 * the two came first, and the opening of the next ad clears both.
 */
#include "Framework/Runtime/Basic/Ad/sdk/driver/WrappedDriver.h"

#include "Framework/Runtime/Basic/Ad/sdk/AdsRequestHelper.h"
#include "host/loop/Wait.h"

namespace Velko::Ads {

void WrappedDriver::Init(CallbackPtr listener) {
    LogFunc("Init()");
    const auto helper = AdsRequestHelper::Instance();
    if (!helper) throw Core::InvalidOperationError("A driver cannot start before AdsRequestHelper.Init.");
    callback = std::move(listener);

    // Weak, because this object owns the loop and the loop's failure callback holds this pointer:
    // a strong one would keep both alive for good.
    const CallbackPtr self = WeakCallback(shared_from_this());
    loop = std::make_shared<RequestLoop>(Core::Bind(driver, &BaseDriver::doRequest),
                                         Core::Bind(driver, &BaseDriver::isLoaded),
                                         [self](const std::string& message) { self->onFail(nullptr, message); });
    driver->Init(self);
    loop->Init();
    if (helper->loops.TryAdd(loopId, loop)) {
        VLog::Log("AdsRequestHelper loops add ", loopId, ", ", getName());
    } else {
        VLog::Log("AdsRequestHelper.loops.Add(", loopId, ", ", getName(), ") fail.");
    }
}

bool WrappedDriver::Show() {
    LogFunc("Show()");
    if (loop && driver->isLoaded()) loop->onOpen();
    return driver->Show();
}

void WrappedDriver::OnEvent(AdsEvent event, AdsDriver* /*sender*/, const std::string& text) {
    AdsRequestHelper::Queue().Run(Core::Bind(this, [this, event, text] { Handle(event, text); }));
}

void WrappedDriver::Handle(AdsEvent event, const std::string& text) {
    if (!loop) return;
    if (IsShowTime(event) || event == AdsEvent::onLoad) LogFunc(event, "()");
    if (event == AdsEvent::onClose) return HandleClose(text);
    // Also stops a close still held from the previous ad, so that it cannot arrive in the middle
    // of this one.
    if (event == AdsEvent::onOpen) ResetCloseState();

    // A listener that fails must not stall the slot.
    Core::Guarded([&] { Deliver(callback, event, this, text); });

    if (event == AdsEvent::onLoad) loop->onLoad();
    if (event == AdsEvent::onFail) loop->onFail();
    if (event != AdsEvent::onReward) return;
    rewardGot = true;
    // With no close yet, rewardGot stays set and HandleClose will deliver at once. If the close
    // came first, say 0.3 s ago, the held routine is stopped and the close goes out here, right
    // after the reward.
    if (!closeGot) return;
    ResetCloseState();
    Deliver(callback, AdsEvent::onClose, this, text);
}

void WrappedDriver::HandleClose(const std::string& networkName) {
    if (std::exchange(rewardGot, false)) {
        // While one close is held, closeGot is set, so another one starts no second routine.
        Core::Guarded([&] { Deliver(callback, AdsEvent::onClose, this, networkName); });
    } else if (!std::exchange(closeGot, true)) {
        closeCheck = AdsRequestHelper::Instance()->StartRoutine(CloseLater(networkName));
    }
    // The loop hears of the close now, even when the listener's is still held.
    loop->onClose();
}

// The name is taken by value because the routine outlives the caller's string across the wait.
Host::Routine WrappedDriver::CloseLater(std::string networkName) {
    co_await Host::ScaledDelay(0.5F);
    closeGot = false;
    Deliver(callback, AdsEvent::onClose, this, networkName);
}

void WrappedDriver::ResetCloseState() {
    rewardGot = closeGot = false;
    if (const Host::Routine pending = std::exchange(closeCheck, {})) pending.Stop();
}

}  // namespace Velko::Ads
