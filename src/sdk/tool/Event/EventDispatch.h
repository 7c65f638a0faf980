#pragma once

#include "core/reflection/Reflection.h"
#include "sdk/tool/Event/Target.h"

namespace Velko::Event {

using EventDelgate = Core::Delegate<void(const Core::Value& eventObject)>;

/// Events that are told apart by their type, with one listener for each target and type. Main thread only.
///
/// Listeners are called in the order registered. One that is added during a delivery waits for the next event, and one
/// that is removed is not called. A listener that throws is logged, and the rest still run.
namespace EventDispatch {

/// An empty callback is ignored, and so is a second one of this target for this type. No target is an
/// `ArgumentNullError`.
void Reg(const Target<>& target, const Core::Type& type, EventDelgate callback);
void UnReg(const Target<>& target, const Core::Type& type);
void UnRegAllEvent(const Target<>& target);

/// Forgets the targets that have been destroyed.
void Refresh();

void Send(const Core::Type& type, const Core::Value& eventObject);

}  // namespace EventDispatch

/// The same operations as a target calls them, itself first.
namespace EventStaticClass {

using EventDispatch::UnRegAllEvent;

inline void RegEvent(const Target<>& target, const Core::Type& type, EventDelgate callback) {
    EventDispatch::Reg(target, type, std::move(callback));
}

template <class T>
void RegEvent(const Target<>& target, EventDelgate callback) {
    EventDispatch::Reg(target, Core::TypeOf<T>(), std::move(callback));
}

inline void UnRegEvent(const Target<>& target, const Core::Type& type) { EventDispatch::UnReg(target, type); }

template <class T>
void UnRegEvent(const Target<>& target) {
    EventDispatch::UnReg(target, Core::TypeOf<T>());
}

/// Sends the object under its most derived type; none is ignored.
inline void SendEvent(const Target<>& /*target*/, const Core::Value& eventObject) {
    if (const Core::Slot content = eventObject.Content()) EventDispatch::Send(*content.type, eventObject);
}

template <class T>
void Send(const Target<>& /*target*/, const Core::Value& eventObject = {}) {
    EventDispatch::Send(Core::TypeOf<T>(), eventObject);
}

}  // namespace EventStaticClass
}  // namespace Velko::Event
