#pragma once

#include <string_view>

#include "host/input/Input.h"
#include "host/scene/SceneObject.h"

namespace Host {

/// What a handler is told about the left mouse button or a finger. Positions are in screen pixels.
struct PointerEvent {
    int32_t pointerId = PointerInput::Mouse;
    Vector2 position;
    Vector2 delta;  ///< Since this pointer's last event.
    Vector2 pressPosition;
    Ref<SceneObject> hit;  ///< The topmost graphic's object; empty over nothing.
};

// A component takes part by implementing these. Each kind of event goes to the first object, from the one hit upwards,
// that has a running handler of that kind, and there to all such handlers.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}

    /// For the object that was pressed, wherever the pointer is by now.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

    /// After `OnPointerUp`, when the pointer is released over the object and has not dragged another one.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// For each move of a held pointer, once it has gone `Interaction::DragThreshold` from where it came down.
    virtual void OnDrag(const PointerEvent& event) = 0;
};

/// A press selects its object, and the selected object gets the keyboard.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;

    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnText(std::string_view text) = 0;
};

/// Hands input to the handlers on the canvases. A handler that throws is written to the console, and the rest still
/// run. Main thread only.
namespace Interaction {

inline constexpr float DragThreshold = 10;

/// Empty when nothing is selected.
[[nodiscard]] Ref<SceneObject> Selected();
void Select(Ref<SceneObject> object);

/// Where on the screen the middle of an object's rectangle is, which is where to click it.
[[nodiscard]] Vector2 ScreenPointOf(Ref<SceneObject> object);

/// For `Canvases`, once.
void Start();

}  // namespace Interaction
}  // namespace Host
