/*
 * Passes each shortcut on to the manager given as its first argument and keeps no state of its
 * own, so the managers' rules apply unchanged. Arguments that are taken by value are moved on.
 * `ToHex` stands apart, as it uses no manager.
 */
#include "Framework/Runtime/Logic/Modules/FrameworkExpand.h"

#include "Log/Runtime/VLog.h"

namespace Framework::FrameworkExpand {

void RegisterEvent(Host::Ref<EventSystemManager> manager, LocalMessageName name, HandlerEvent handler) {
    manager->RegisterEvent(name, std::move(handler));
}

// Only reads the handler, to name the one to remove, while `RegisterEvent` moves its copy on to
// the manager.
void UnRegisterEvent(Host::Ref<EventSystemManager> manager, LocalMessageName name, const HandlerEvent& handler) {
    manager->UnRegisterEvent(name, handler);
}

void Dispatch(Host::Ref<EventSystemManager> manager, LocalMessageName name, std::shared_ptr<BaseEventArgs> eventArgs) {
    manager->Dispatch(name, std::move(eventArgs));
}

void DispatchNow(Host::Ref<EventSystemManager> manager, LocalMessageName name,
                 std::shared_ptr<BaseEventArgs> eventArgs) {
    manager->DispatchNow(name, std::move(eventArgs));
}

void ActiveState(Host::Ref<State::StateManager> manager, StateName name) {
    VLog::LogFormat("<color=red>[State]</color>ActiveState( {0} )", name);
    manager->ActiveState(name);
}

Core::Task<bool> OpenView(Host::Ref<ViewModuleManager> manager, ViewName name, Core::Value data, UILayers layer,
                          ViewModuleManager::LoadedCallback loadedCallBack,
                          ViewModuleManager::InstanceCallback openedCallBack) {
    // Logged before the manager is asked, so the line records a request and not that the view has
    // opened. The outcome is in the returned task.
    VLog::LogFormat("<color=red>[ViewModule]</color>OpenView( {0} )", name);
    return manager->OpenView(name, std::move(data), layer, std::move(loadedCallBack), std::move(openedCallBack));
}

void CloseView(Host::Ref<ViewModuleManager> manager, ViewName name) {
    VLog::LogFormat("<color=red>[ViewModule]</color>CloseView( {0} )", name);
    manager->CloseView(name);
}

bool IsOpened(Host::Ref<ViewModuleManager> manager, ViewName name) { return manager->IsOpened(name); }
bool IsLoading(Host::Ref<ViewModuleManager> manager, ViewName name) { return manager->IsLoading(name); }
bool IsOpenedOrLoading(Host::Ref<ViewModuleManager> manager, ViewName name) { return manager->IsOpenedOrLoading(name); }

std::string ToHex(const Host::Color& color) {
    // Goes through whole-number components, as `X2` writes each as two hexadecimal digits with a
    // leading zero: 255, 5, 128, 255 gives "FF0580FF".
    const auto [r, g, b, a] = Host::Color32::From(color);
    return Core::Format("{0:X2}{1:X2}{2:X2}{3:X2}", r, g, b, a);
}

}  // namespace Framework::FrameworkExpand
