#include "sdk/tool/VelkoSDKInitializer.h"

#include "sdk/tool/Event/VelkoEventDispatch.h"

namespace Velko {

using namespace CustomEvent;

VELKO_DESCRIBE(VelkoSDKInitializer) {}

void VelkoSDKInitializer::RegEvent() {
    if (isRegEvent) return;
    const EventListener listener = Core::Bind(this, &VelkoSDKInitializer::ReceiveEventMessage);
    VelkoEventDispatch::Register(VelkoSDKEventKey::VelkoInitializerStartInit, listener, true);
    VelkoEventDispatch::Register(VelkoSDKEventKey::VelkoInitializerInitEnd, listener, true);
    VelkoEventDispatch::Register(eventList(), listener);
    isRegEvent = true;
}

void VelkoSDKInitializer::ClearEvent() {
    if (!isRegEvent) return;
    const EventListener listener = Core::Bind(this, &VelkoSDKInitializer::ReceiveEventMessage);
    VelkoEventDispatch::UnRegister(VelkoSDKEventKey::VelkoInitializerStartInit, listener);
    VelkoEventDispatch::UnRegister(VelkoSDKEventKey::VelkoInitializerInitEnd, listener);
    VelkoEventDispatch::UnRegister(eventList(), listener);
    isRegEvent = false;
}

}  // namespace Velko
