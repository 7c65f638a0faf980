#pragma once

#include <vector>

#include "Framework/Runtime/Basic/Ad/sdk/driver/AdsCallback.h"

namespace Velko::Ads {

/// Hands each event to the callbacks that were listed when it came, in the order added. Main thread only.
class CallbackRouter final : public AdsEventSink, public CallbackManager {
public:
    /// One that is added twice is called twice, and removed one at a time.
    void AddCallback(CallbackPtr callback) override;
    void RemoveCallback(const CallbackPtr& callback) override;
    [[nodiscard]] bool Contains(const CallbackPtr& callback) const;

    /// From now on show-time events go only to this callback, and to nobody while it is not listed. Null ends that.
    void SetExclusiveCallback(CallbackPtr callback) { exclusiveCallback = std::move(callback); }

private:
    void OnEvent(AdsEvent event, AdsDriver* sender, const std::string& text) override;

    std::vector<CallbackPtr> callbacks;
    CallbackPtr exclusiveCallback;
};

}  // namespace Velko::Ads
