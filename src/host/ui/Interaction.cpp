/*
 * Turns input events into calls on the components of scene objects. Start subscribes one visitor,
 * which picks the Handle overload for the event's type. For a pointer, that overload updates the
 * pointer's record, finds the topmost object under it, settles hovering and then runs the press,
 * drag or release. The record remembers which objects were entered, pressed and found for
 * dragging, so later events still reach them when something else is hit. Keys and text go to the
 * one selected object instead.
 */
#include "host/ui/Interaction.h"

#include <map>

#include "host/debug/DebugGui.h"
#include "host/ui/Canvases.h"

namespace Host::Interaction {
namespace {

struct Pointer {
    // Kept between inputs, since the next delta needs the last position and the drag distance
    // needs where the press began.
    PointerEvent event;
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
};

struct State {
    std::map<int32_t, Pointer> pointers;
    std::vector<RaycastHit> hits;
    Ref<SceneObject> selected;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return {};
}

template <class Handler, class Method, class... Args>
void Send(Ref<SceneObject> object, Method Handler::* method, const Args&... arguments) {
    if (!object) return;
    // Whether a component runs is asked just before its own call, so one that an earlier handler
    // stopped is passed over.
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsRunning()) Core::Guarded([&] { (handler->*method)(arguments...); });
    }
}

Ref<SceneObject> TopmostAt(Vector2 position) {
    // An empty hit here means that hovering ends and that a press deselects.
    if (DebugGui::Covers(position)) return {};
    std::vector<RaycastHit>& hits = TheState().hits;
    hits.clear();
    Canvases::RaycastAll(position, hits);
    return hits.empty() ? nullptr : hits.front().object;
}

void Hover(Pointer& pointer, Ref<SceneObject> object) {
    if (pointer.hovered == object) return;
    // The record is changed before anyone is told, so the exit handler already finds the new
    // object in it. Going from A to B sends exit to A, then enter to B.
    Send(std::exchange(pointer.hovered, object), &IHoverHandler::OnPointerExit, pointer.event);
    Send(object, &IHoverHandler::OnPointerEnter, pointer.event);
}

// Emptying the field first means that one press gets one OnPointerUp, however often this is
// called.
void LetGo(Pointer& pointer) { Send(std::exchange(pointer.pressed, {}), &IPressHandler::OnPointerUp, pointer.event); }

void Press(Pointer& pointer) {
    LetGo(pointer);  // In case the last release never arrived.
    const Ref<SceneObject> hit = pointer.event.hit;
    pointer.event.pressPosition = pointer.event.position;
    pointer.pressed = FindHandler<IPressHandler>(hit);
    pointer.dragged = FindHandler<IDragHandler>(hit);
    pointer.dragging = false;
    // An empty result clears the selection. Selecting comes before OnPointerDown, so that handler
    // already sees the new selection.
    Select(FindHandler<ISelectHandler>(hit));
    Send(pointer.pressed, &IPressHandler::OnPointerDown, pointer.event);
}

void Drag(Pointer& pointer) {
    if (!pointer.dragged) return;
    // Stays true until the next press: with a threshold of 10, a move from (0, 0) to (6, 8) starts
    // the drag, and moving back to (0, 0) still drags.
    pointer.dragging |= glm::distance(pointer.event.position, pointer.event.pressPosition) >= DragThreshold;
    if (!pointer.dragging) return;
    // When the drag belongs to another object, the pressed one is let go. Its field is then empty,
    // so Release sends it no click.
    if (pointer.pressed != pointer.dragged) LetGo(pointer);
    Send(pointer.dragged, &IDragHandler::OnDrag, pointer.event);
}

void Release(Pointer& pointer) {
    // Copied because LetGo empties the field that the click test needs.
    const Ref<SceneObject> pressed = pointer.pressed;
    pointer.dragged = {};
    LetGo(pointer);
    if (FindHandler<IPressHandler>(pointer.event.hit) == pressed) {
        Send(pressed, &IPressHandler::OnPointerClick, pointer.event);
    }
}

void Handle(const PointerInput& input) {
    if (input.button != MouseButton::Left) return;
    Pointer& pointer = TheState().pointers[input.pointerId];
    pointer.event.pointerId = input.pointerId;
    // The exchange stores the new position and yields the old one: from (10, 10) to (13, 14) gives
    // (3, 4).
    pointer.event.delta = input.position - std::exchange(pointer.event.position, input.position);
    pointer.event.hit = TopmostAt(input.position);
    // Where the pointer was before a press says nothing about movement, least of all in a record
    // just created.
    if (input.action == PointerInput::Action::Down) pointer.event.delta = {};
    Hover(pointer, FindHandler<IHoverHandler>(pointer.event.hit));
    switch (input.action) {
        case PointerInput::Action::Down: return Press(pointer);
        case PointerInput::Action::Move: return Drag(pointer);
        case PointerInput::Action::Up:
            Release(pointer);
            // The mouse goes on hovering after a release, so its record stays. A lifted finger is
            // nowhere, so it leaves its object and is forgotten.
            if (input.pointerId == PointerInput::Mouse) return;
            Hover(pointer, {});
            TheState().pointers.erase(input.pointerId);
    }
}

void Handle(const KeyInput& input) {
    if (input.down) Send(Selected(), &ISelectHandler::OnKey, input.key);
}

void Handle(const TextInput& input) { Send(Selected(), &ISelectHandler::OnText, input.text); }
void Handle(const ScrollInput& /*input*/) {}

}  // namespace

Ref<SceneObject> Selected() { return TheState().selected.Get(); }

void Select(Ref<SceneObject> object) {
    if (Selected() == object) return;
    Send(std::exchange(TheState().selected, object), &ISelectHandler::OnDeselect);
    // OnDeselect may itself have selected something else, and then this object must not be told
    // that it is selected.
    if (Selected() == object) Send(object, &ISelectHandler::OnSelect);
}

Vector2 ScreenPointOf(Ref<SceneObject> object) {
    const Ref<RectLayout> rect = RectLayout::Of(object);
    // The centre is relative to the pivot: a 100 by 40 rectangle with its pivot at the lower-left
    // corner gives (50, 20).
    const Vector3 world = object->GetTransform()->TransformPoint({rect ? rect->GetRect().Center() : Vector2(), 0});
    const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->DrawingCamera() : nullptr;
    return camera ? camera->WorldToScreenPoint(world) : world;
}

void Start() {
    Input::Received().Add([](const InputEvent& event) { std::visit([](const auto& input) { Handle(input); }, event); });
}

}  // namespace Host::Interaction
