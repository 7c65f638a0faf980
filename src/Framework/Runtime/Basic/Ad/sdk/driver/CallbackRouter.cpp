/*
 * Fans one driver's events out to a list of callbacks, or narrows those of a show to a single one.
 */
#include "Framework/Runtime/Basic/Ad/sdk/driver/CallbackRouter.h"

#include <algorithm>

#include "Log/Runtime/VLog.h"

namespace Velko::Ads {

void CallbackRouter::AddCallback(CallbackPtr callback) {
    VLog::Log("CallbackRouter.AddCallback()");
    callbacks.push_back(std::move(callback));
}

void CallbackRouter::RemoveCallback(const CallbackPtr& callback) {
    VLog::Log("CallbackRouter.RemoveCallback()");
    // Only the first match goes, which undoes one of several equal additions.
    if (const auto found = std::ranges::find(callbacks, callback); found != callbacks.end()) callbacks.erase(found);
}

bool CallbackRouter::Contains(const CallbackPtr& callback) const { return std::ranges::count(callbacks, callback) > 0; }

void CallbackRouter::OnEvent(AdsEvent event, AdsDriver* sender, const std::string& text) {
    if (IsShowTime(event) && exclusiveCallback) {
        // An exclusive callback that has been removed from the list still blocks the others, so
        // the event is dropped.
        const bool isListed = Contains(exclusiveCallback);
        VLog::Log("CallbackRouter.", event, isListed ? "()" : "(null)");
        if (isListed) Deliver(exclusiveCallback, event, sender, text);
        return;
    }
    if (IsShowTime(event) || event == AdsEvent::onLoad) VLog::Log("CallbackRouter.", event, "(", callbacks.size(), ")");
    // The copy lets a callback add or remove entries while the loop runs. One removed meanwhile
    // still receives this event.
    for (const CallbackPtr& callback : std::vector(callbacks)) Deliver(callback, event, sender, text);
}

}  // namespace Velko::Ads
