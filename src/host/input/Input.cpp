/*
 * Input is queued as it is injected and takes effect once a frame, in the input phase of the frame
 * loop. There the marks of the last frame are cleared, pollers may inject more, and each queued
 * event updates the state before listeners hear of it. The queries read that state, so their
 * answers hold until the next such step.
 */
#include "host/input/Input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "host/loop/FrameLoop.h"

namespace Host::Input {
namespace {

using Action = PointerInput::Action;

/// Switches, by the number of their enumerator.
struct Switches {
    void Set(size_t index, bool down) {
        // Only a change sets a mark, so a repeated press is not a new one. Down and up in the same
        // frame leave both marks set and the switch not held, which is how an injected click or
        // key press can be seen.
        if (held[index] != down) (down ? pressed : released).set(index);
        held.set(index, down);
    }

    void BeginFrame() { pressed = released = {}; }

    std::bitset<32> held;
    std::bitset<32> pressed;
    std::bitset<32> released;
};

struct State {
    State() { FrameLoop::Append<Phase::Input, State>(Core::Bind(this, &State::TakeIn)); }

    void TakeIn() {
        buttons.BeginFrame();
        keys.BeginFrame();
        scroll = {};
        const auto hasEnded = [](const Touch& touch) { return touch.phase == TouchPhase::Ended; };
        // The second test matters for a finger that went down and up within one frame: it has a
        // Began entry beside the Ended one, and both must go.
        std::erase_if(touches, [&](const Touch& touch) { return hasEnded(touch) || !IsDown(touch.fingerId); });
        for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;

        // Raised before the queue is taken, so what the handlers inject still counts for this
        // frame.
        polling.RaiseGuarded();
        // The queue is emptied first, so events injected while these are handled wait for the next
        // frame.
        for (const InputEvent& event : std::exchange(queued, {})) {
            if (std::visit([this](const auto& input) { return this->Accept(input); }, event))
                received.RaiseGuarded(event);
        }
    }

    bool Accept(const PointerInput& input) {
        if (input.pointerId != PointerInput::Mouse) return AcceptFinger(input);
        mouse = input.position;
        if (input.action != Action::Move) buttons.Set(static_cast<size_t>(input.button), input.action == Action::Down);
        return true;
    }

    bool Accept(const KeyInput& input) {
        keys.Set(static_cast<size_t>(input.key), input.down);
        return true;
    }

    bool Accept(const ScrollInput& input) {
        scroll += input.notches;
        return true;
    }

    static bool Accept(const TextInput& /*input*/) { return true; }

    bool AcceptFinger(const PointerInput& input) {
        const int32_t finger = input.pointerId;
        if (input.action == Action::Down) {
            // A refused finger is not recorded as down, so its later moves and its release are
            // refused as well, and listeners hear of none of them.
            if (IsDown(finger) || (!multiTouch && !fingersDown.empty())) return false;
            fingersDown.push_back(finger);
            touches.push_back({finger, input.position, TouchPhase::Began});
            return true;
        }
        if (!IsDown(finger)) return false;
        // Searched from the back, because a finger that was tapped and put down again within a
        // frame has several entries, and only the newest is still live.
        Touch& touch = *std::ranges::find(touches.rbegin(), touches.rend(), finger, &Touch::fingerId);
        const Touch next{finger, input.position, input.action == Action::Up ? TouchPhase::Ended : TouchPhase::Moved};
        // A touch that began in this frame keeps that phase, so that its start can be seen. Its
        // release is added as a second entry instead.
        if (touch.phase != TouchPhase::Began) {
            touch = next;
        } else if (input.action == Action::Up) {
            touches.push_back(next);
        }
        if (input.action == Action::Up) std::erase(fingersDown, finger);
        return true;
    }

    [[nodiscard]] bool IsDown(int32_t finger) const { return std::ranges::count(fingersDown, finger) > 0; }

    std::vector<InputEvent> queued;
    Core::Event<> polling;
    Core::Event<const InputEvent&> received;
    Switches buttons;
    Switches keys;
    Vector2 mouse;
    Vector2 scroll;
    std::vector<Touch> touches;
    std::vector<int32_t> fingersDown;
    bool multiTouch = true;
};

State& TheState() {
    // Created on first use, which also hooks it into the frame loop, and never destroyed.
    static auto& state = *new State;
    return state;
}

}  // namespace

void Inject(InputEvent event) { TheState().queued.push_back(std::move(event)); }

void InjectClick(Vector2 position) {
    Inject(PointerInput{Action::Down, position});
    Inject(PointerInput{Action::Up, position});
}

void InjectKeyPress(Key key) {
    Inject(KeyInput{key, true});
    Inject(KeyInput{key, false});
}

Core::Event<>& Polling() { return TheState().polling; }
Core::Event<const InputEvent&>& Received() { return TheState().received; }

Vector2 MousePosition() { return TheState().mouse; }
Vector2 MouseScrollDelta() { return TheState().scroll; }

bool GetMouseButton(MouseButton button) { return TheState().buttons.held.test(static_cast<size_t>(button)); }
bool GetMouseButtonDown(MouseButton button) { return TheState().buttons.pressed.test(static_cast<size_t>(button)); }
bool GetMouseButtonUp(MouseButton button) { return TheState().buttons.released.test(static_cast<size_t>(button)); }
bool GetKeyDown(Key key) { return TheState().keys.pressed.test(static_cast<size_t>(key)); }

std::span<const Touch> Touches() { return TheState().touches; }

bool MultiTouchEnabled() { return TheState().multiTouch; }
void SetMultiTouchEnabled(bool enabled) { TheState().multiTouch = enabled; }

}  // namespace Host::Input
