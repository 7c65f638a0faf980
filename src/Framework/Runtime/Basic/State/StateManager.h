#pragma once

#include <memory>
#include <vector>

#include "Framework/Runtime/Basic/State/State.h"
#include "core/OrderedMap.h"

namespace Framework::State {

/// Holds the application's states by id, and the current one. A null state is ignored. Main thread only.
class StateManager : public Host::Component {
    VELKO_CLASS(StateManager);

public:
    /// Replaces a state of the same id without telling it.
    void RegisterState(std::shared_ptr<State> state);
    void UnRegisterState(const std::shared_ptr<State>& state);
    void UnRegisterStateByName(Id name) { m_states.Remove(name); }

    /// The current state loses its event handlers but stays current, until the next `ActiveState` exits it.
    void UnRegisterAllState(const std::vector<int32_t>& keep = {});

    /// Exits the current state and enters this one, even when they are the same. It becomes current only after its
    /// hooks have run. An id that is not registered is an error line, and changes nothing.
    void ActiveState(Id name);

    /// -1 when there is none.
    [[nodiscard]] int32_t GetCurrentStateName() const { return m_currentState ? m_currentState->GetName() : -1; }

    /// Null when there is none, or it is no `T`.
    template <class T = State>
    [[nodiscard]] std::shared_ptr<T> GetState(Id name) const {
        const auto* state = m_states.Find(name);
        return state ? std::dynamic_pointer_cast<T>(*state) : nullptr;
    }

    // For the current state, if there is one.
    void OnUpdate(float deltaTime, float unscaledDeltaTime);
    void OnLateUpdate(float deltaTime, float unscaledDeltaTime);
    void OnShutDown();
    void OnAppFocus(bool hasFocus);
    void OnAppPause(bool pauseStatus);

    Host::Ref<EventSystemManager> m_eventSystemManager;

private:
    std::shared_ptr<State> m_currentState;
    Core::OrderedMap<int32_t, std::shared_ptr<State>> m_states;
};

}  // namespace Framework::State
