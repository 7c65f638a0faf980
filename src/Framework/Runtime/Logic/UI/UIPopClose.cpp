/*
 * Tests at most one press a frame, a new touch before the left mouse button, and deactivates its
 * object unless the front canvas hit lies below it.
 */
#include "Framework/Runtime/Logic/UI/UIPopClose.h"

#include "host/input/Input.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(UIPopClose, Host::Component) {}

void UIPopClose::OnFrame() {
    for (const Host::Touch& touch : Host::Input::Touches()) {
        // Returning here skips the mouse, even when the touch landed inside.
        if (touch.phase == Host::TouchPhase::Began) return CloseIfOutside(touch.position);
    }
    if (Host::Input::GetMouseButtonDown(Host::MouseButton::Left)) CloseIfOutside(Host::Input::MousePosition());
}

void UIPopClose::CloseIfOutside(Host::Vector2 screenPoint) {
    _cacheList.clear();
    Host::Canvases::RaycastAll(screenPoint, _cacheList);
    if (_cacheList.empty() || !_cacheList.front().object->IsBelow(*Owner())) Owner()->SetActive(false);
}

}  // namespace Framework::Logic::UI
