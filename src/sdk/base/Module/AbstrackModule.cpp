#include "sdk/base/Module/AbstrackModule.h"

#include "sdk/tool/Event/VelkoEventDispatch.h"

namespace Velko::Base {

using namespace CustomEvent;

VELKO_DESCRIBE(AbstrackModule, IModule) {}

void AbstrackModule::Create(const Core::Value& moduleParameter) {
    if (std::exchange(_isCreated, true)) return;
    // The registrations hold the module until `Destroy`.
    VelkoEventDispatch::Register(VelkoSDKEventKey::VelkoInitializerStartInit,
                                 Core::Bind(this, &AbstrackModule::HearStartInit), true);
    VelkoEventDispatch::Register(eventList(), Core::Bind(this, &AbstrackModule::ReceiveEventMessage));
    OnCreate(moduleParameter);
}

void AbstrackModule::Destroy() {
    if (!_isCreated) return;
    const auto pinned = weak_from_this().lock();
    VelkoEventDispatch::UnRegister(VelkoSDKEventKey::VelkoInitializerStartInit,
                                   Core::Bind(this, &AbstrackModule::HearStartInit));
    VelkoEventDispatch::UnRegister(VelkoSDKEventKey::VelkoInitializerInitEnd,
                                   Core::Bind(this, &AbstrackModule::OnVelkoInitializerInitEnd));
    VelkoEventDispatch::UnRegister(eventList(), Core::Bind(this, &AbstrackModule::ReceiveEventMessage));
    _isCreated = false;
    OnDestroy();
}

void AbstrackModule::HearStartInit(const std::string& eventName, const Core::Value& data) {
    VelkoEventDispatch::Register(VelkoSDKEventKey::VelkoInitializerInitEnd,
                                 Core::Bind(this, &AbstrackModule::OnVelkoInitializerInitEnd), true);
    OnVelkoInitializerStartInit(eventName, data);
}

}  // namespace Velko::Base
