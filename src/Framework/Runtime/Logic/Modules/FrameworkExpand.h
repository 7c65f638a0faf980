/*
 * Lets callers name events, states, data modules and views by the framework's own enums, with the
 * manager to use as the first argument. The typed getters are templates, so their bodies stand
 * here for each caller to instantiate, while the plain functions are defined in the source file.
 * Nothing here holds state.
 */
#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Basic/DataModule/DataModuleManager.h"
#include "Framework/Runtime/Basic/State/StateManager.h"
#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/Logic/Modules/FrameworkNames.h"
#include "host/math/Geometry.h"

/// Shortcuts over the managers for the framework's own ids. Those that change the state or a screen log it by name.
namespace Framework::FrameworkExpand {

void RegisterEvent(Host::Ref<EventSystemManager> manager, LocalMessageName name, HandlerEvent handler);
void UnRegisterEvent(Host::Ref<EventSystemManager> manager, LocalMessageName name, const HandlerEvent& handler);
// Left out, the arguments are null, so a handler that reads them has to allow for that.
void Dispatch(Host::Ref<EventSystemManager> manager, LocalMessageName name,
              std::shared_ptr<BaseEventArgs> eventArgs = nullptr);
void DispatchNow(Host::Ref<EventSystemManager> manager, LocalMessageName name,
                 std::shared_ptr<BaseEventArgs> eventArgs = nullptr);

// Nothing ties `name` to `T` at compile time. The caller has to ask for the type registered under
// that name, such as `LanguageDataModule` for `DataName::LanguageDataModule`.
template <class T>
[[nodiscard]] std::shared_ptr<T> GetDataModule(Host::Ref<DataModuleManager> manager, DataName name) {
    return manager->GetDataModule<T>(name);
}

void ActiveState(Host::Ref<State::StateManager> manager, StateName name);

template <class T>
[[nodiscard]] std::shared_ptr<T> GetState(Host::Ref<State::StateManager> manager, StateName name) {
    return manager->GetState<T>(name);
}

// With the defaults the view gets an empty value and there are no callbacks, which leaves the
// returned task to tell the outcome.
Core::Task<bool> OpenView(Host::Ref<ViewModuleManager> manager, ViewName name, Core::Value data = {},
                          UILayers layer = UILayers::First, ViewModuleManager::LoadedCallback loadedCallBack = {},
                          ViewModuleManager::InstanceCallback openedCallBack = {});
void CloseView(Host::Ref<ViewModuleManager> manager, ViewName name);
[[nodiscard]] bool IsOpened(Host::Ref<ViewModuleManager> manager, ViewName name);
[[nodiscard]] bool IsLoading(Host::Ref<ViewModuleManager> manager, ViewName name);
[[nodiscard]] bool IsOpenedOrLoading(Host::Ref<ViewModuleManager> manager, ViewName name);

template <class T>
[[nodiscard]] Host::Ref<T> GetViewModule(Host::Ref<ViewModuleManager> manager, ViewName name) {
    return manager->GetViewModule<T>(name);
}

/// "RRGGBBAA".
[[nodiscard]] std::string ToHex(const Host::Color& color);

}  // namespace Framework::FrameworkExpand
