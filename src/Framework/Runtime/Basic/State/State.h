#pragma once

#include <cstdint>

#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"

namespace Framework::State {

/// One phase of the application, such as the update check or a battle. Only the current one gets the hooks.
class State {
public:
    virtual ~State() = default;

    /// The id that it is registered under.
    [[nodiscard]] virtual int32_t GetName() const = 0;

    virtual void OnEnter() = 0;
    virtual void OnUpdate(float deltaTime, float unscaledDeltaTime) = 0;
    virtual void OnLateUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void OnShutDown() = 0;
    virtual void OnAppFocus(bool hasFocus) = 0;
    virtual void OnAppPause(bool pauseStatus) = 0;
    virtual void OnExit() = 0;

    /// After `OnEnter`, and before `OnExit`. After a teardown the second comes twice.
    virtual void RegisterEvents(Host::Ref<EventSystemManager> manager) = 0;
    virtual void UnRegisterEvents(Host::Ref<EventSystemManager> manager) = 0;
};

}  // namespace Framework::State
