#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "core/Event.h"
#include "host/math/Geometry.h"

namespace Host {

enum class Key : int32_t { Backspace, Delete, Return, Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Home, End };
enum class MouseButton : int32_t { Left, Right, Middle };
enum class TouchPhase : int32_t { Began, Moved, Stationary, Ended };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// The mouse or a finger. Positions are in pixels from the lower-left corner of the screen.
struct PointerInput {
    static constexpr int32_t Mouse = -1;
    enum class Action { Down, Move, Up };

    Action action = Action::Move;
    Vector2 position;
    int32_t pointerId = Mouse;  ///< Fingers count from 0.
    MouseButton button = MouseButton::Left;
};

struct KeyInput {
    Key key = Key::Return;
    bool down = true;  ///< Repeats while the key is held.
};

/// Typed or pasted.
struct TextInput {
    std::string text;
};

struct ScrollInput {
    Vector2 notches;  ///< Up and right are positive.
};

using InputEvent = std::variant<PointerInput, KeyInput, TextInput, ScrollInput>;

/// What the player does. A window and a test feed it in the same way, and the next frame takes it in, in order, before
/// anything else runs. The answers stand still for the rest of that frame. Main thread only.
namespace Input {

void Inject(InputEvent event);

/// A press and a release at one place, and of one key.
void InjectClick(Vector2 position);
void InjectKeyPress(Key key);

/// Raised just before the frame takes its input in, for a device to inject what it has.
[[nodiscard]] Core::Event<>& Polling();

/// Raised for each event that is taken in.
[[nodiscard]] Core::Event<const InputEvent&>& Received();

[[nodiscard]] Vector2 MousePosition();
[[nodiscard]] Vector2 MouseScrollDelta();

/// Held; pressed in this frame; released in this frame.
[[nodiscard]] bool GetMouseButton(MouseButton button);
[[nodiscard]] bool GetMouseButtonDown(MouseButton button);
[[nodiscard]] bool GetMouseButtonUp(MouseButton button);

/// Pressed in this frame.
[[nodiscard]] bool GetKeyDown(Key key);

/// In the order they began. A finger that came and went within one frame is listed twice, once for each.
[[nodiscard]] std::span<const Touch> Touches();

/// While this is off, a finger is ignored if it comes down while another is. On at first.
[[nodiscard]] bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

}  // namespace Input
}  // namespace Host
