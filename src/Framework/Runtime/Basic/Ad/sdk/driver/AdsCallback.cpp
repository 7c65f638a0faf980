/*
 * Translates event values back into calls on a callback, and builds the relay that forwards events
 * without owning its target.
 */
#include "Framework/Runtime/Basic/Ad/sdk/driver/AdsCallback.h"

namespace Velko::Ads {
namespace {

class WeakRelay final : public AdsEventSink {
public:
    explicit WeakRelay(std::weak_ptr<AdsCallback> target) : m_target(std::move(target)) {}

private:
    void OnEvent(AdsEvent event, AdsDriver* sender, const std::string& text) override {
        // Once the target is gone the lock gives null, which `Deliver` skips. Otherwise the locked
        // pointer holds the target until the call returns.
        Deliver(m_target.lock(), event, sender, text);
    }

    const std::weak_ptr<AdsCallback> m_target;
};

}  // namespace

void Deliver(CallbackPtr callback, AdsEvent event, AdsDriver* sender, const std::string& text) {
    if (!callback) return;
    switch (event) {
        case AdsEvent::onRequest: return callback->onRequest(sender, text);
        case AdsEvent::onLoad: return callback->onLoad(sender, text);
        case AdsEvent::onFail: return callback->onFail(sender, text);
        case AdsEvent::onOpen: return callback->onOpen(sender, text);
        case AdsEvent::onPlayFail: return callback->onPlayFail(sender, text);
        case AdsEvent::onClose: return callback->onClose(sender, text);
        case AdsEvent::onClick: return callback->onClick(sender, text);
        case AdsEvent::onReward: return callback->onReward(sender, text);
    }
}

// Relays are compared by pointer, so a caller that wants to find or remove its relay later has to
// keep this one.
CallbackPtr WeakCallback(std::weak_ptr<AdsCallback> target) { return std::make_shared<WeakRelay>(std::move(target)); }

}  // namespace Velko::Ads
