/*
 * Fills and resets the event argument; SetData returns the same object, so it can be dispatched
 * directly.
 */
#include "Framework/Runtime/Basic/ViewModule/ViewEventArgs.h"

namespace Framework {

std::shared_ptr<ViewEventArgs> ViewEventArgs::SetData(Id viewName) {
    ViewName = viewName;
    return std::static_pointer_cast<ViewEventArgs>(shared_from_this());
}

void ViewEventArgs::Clear() { ViewName = 0; }

}  // namespace Framework
