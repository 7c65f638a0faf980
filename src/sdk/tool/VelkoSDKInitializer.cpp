#include "sdk/tool/VelkoSDKInitializer.h"

#include "sdk/tool/Event/VelkoEventDispatch.h"

namespace Velko {

using namespace CustomEvent;

VELKO_DESCRIBE(VelkoSDKInitializer) {}

void VelkoSDKInitializer::RegEvent() {
    if (isRegEvent) return;
    // The registrations hold the initializer until `ClearEvent`.
    VelkoEventDispatch::Register(VelkoSDKEventKey::VelkoInitializerStartInit,
                                 Core::Bind(this, &VelkoSDKInitializer::HearStartInit), true);
    VelkoEventDispatch::Register(eventList(), Core::Bind(this, &VelkoSDKInitializer::ReceiveEventMessage));
    isRegEvent = true;
}

void VelkoSDKInitializer::ClearEvent() {
    if (!isRegEvent) return;
    const EventListener listener = Core::Bind(this, &VelkoSDKInitializer::ReceiveEventMessage);
    VelkoEventDispatch::UnRegister(VelkoSDKEventKey::VelkoInitializerStartInit,
                                   Core::Bind(this, &VelkoSDKInitializer::HearStartInit));
    VelkoEventDispatch::UnRegister(VelkoSDKEventKey::VelkoInitializerInitEnd, listener);
    VelkoEventDispatch::UnRegister(eventList(), listener);
    isRegEvent = false;
}

void VelkoSDKInitializer::HearStartInit(const std::string& key, const Core::Value& data) {
    VelkoEventDispatch::Register(VelkoSDKEventKey::VelkoInitializerInitEnd,
                                 Core::Bind(this, &VelkoSDKInitializer::ReceiveEventMessage), true);
    ReceiveEventMessage(key, data);
}

}  // namespace Velko
