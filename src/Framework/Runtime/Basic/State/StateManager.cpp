/*
 * Routes the application's hooks to one current state and switches between registered states. The
 * map owns what can be activated, while `m_currentState` holds its own reference, so a state that
 * is unregistered while current goes on receiving hooks. Each hook works on a local copy of that
 * pointer, which keeps the state alive even if the hook leads to another one becoming current.
 */
#include "Framework/Runtime/Basic/State/StateManager.h"

#include <algorithm>

#include "Log/Runtime/VLog.h"

namespace Framework::State {

VELKO_DESCRIBE(StateManager, Host::Component) { VELKO_FIELDS(m_eventSystemManager); }

void StateManager::RegisterState(std::shared_ptr<State> state) {
    if (!state) return;
    const int32_t name = state->GetName();
    // After the swap `state` holds the replaced one, if any, which is released only once the map
    // already has its successor. The id is read earlier for the same reason.
    m_states[name].swap(state);
}

void StateManager::UnRegisterState(const std::shared_ptr<State>& state) {
    if (state) UnRegisterStateByName(state->GetName());
}

void StateManager::UnRegisterAllState(const std::vector<int32_t>& keep) {
    if (const auto current = m_currentState) current->UnRegisterEvents(m_eventSystemManager);
    for (const int32_t name : m_states.Keys()) {
        // With states 1, 3 and 5 and a `keep` of {3}, 1 and 5 go. An empty `keep` removes them
        // all.
        if (std::ranges::count(keep, name) == 0) UnRegisterStateByName(name);
    }
}

void StateManager::ActiveState(Id name) {
    const auto next = GetState(name);
    if (!next) return VLog::LogError("[State]ActiveState: no state is registered under ", int32_t{name});

    VLog::LogFormat("<color=red>[State]</color>onEnter StateName = {0}", next->GetName());
    if (const auto current = m_currentState) {
        VLog::LogFormat("<color=red>[State]</color>onExit {0} ", current->GetName());
        current->UnRegisterEvents(m_eventSystemManager);
        current->OnExit();
    }
    // Until the last line `GetCurrentStateName` still gives the state just left, also inside these
    // two hooks.
    next->OnEnter();
    next->RegisterEvents(m_eventSystemManager);
    m_currentState = next;
}

void StateManager::OnUpdate(float deltaTime, float unscaledDeltaTime) {
    if (const auto current = m_currentState) current->OnUpdate(deltaTime, unscaledDeltaTime);
}

void StateManager::OnLateUpdate(float deltaTime, float unscaledDeltaTime) {
    if (const auto current = m_currentState) current->OnLateUpdate(deltaTime, unscaledDeltaTime);
}

void StateManager::OnShutDown() {
    if (const auto current = m_currentState) current->OnShutDown();
}

void StateManager::OnAppFocus(bool hasFocus) {
    if (const auto current = m_currentState) current->OnAppFocus(hasFocus);
}

void StateManager::OnAppPause(bool pauseStatus) {
    if (const auto current = m_currentState) current->OnAppPause(pauseStatus);
}

}  // namespace Framework::State
