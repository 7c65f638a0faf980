#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tool/Event/VelkoEventDispatch.h"

namespace VelkoBase::Runtime::FSM {

/// A state of a `StateMachine` whose context is a `T`.
template <class T>
class State : public std::enable_shared_from_this<State<T>> {
public:
    explicit State(std::shared_ptr<T> context) : Context(std::move(context)) {}
    virtual ~State() = default;

    /// That of its class, unless one was set.
    [[nodiscard]] std::string Name() const { return m_name.value_or(Core::TypeOf(*this).Name()); }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] virtual std::string ToString() const { return Name(); }

    void Enter() { OnEnter(); }

    /// Runs the remove actions, in the order added, and then `OnExit`.
    void Exit() {
        for (const Core::Action& action : std::exchange(_removeActionList, {})) {
            if (action) action();
        }
        OnExit();
    }

    /// Has the action run once, when the state is next left.
    void AddRemoveAction(Core::Action action) { _removeActionList.push_back(std::move(action)); }

    /// Listens on `VelkoEventDispatch` until the state is left.
    void AddEventListener(const std::string& eventName, const Velko::CustomEvent::EventListener& handler) {
        using Velko::CustomEvent::VelkoEventDispatch;
        VelkoEventDispatch::Register(eventName, handler);
        AddRemoveAction([eventName, handler] { VelkoEventDispatch::UnRegister(eventName, handler); });
    }

    const std::shared_ptr<T> Context;

protected:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

private:
    std::optional<std::string> m_name;
    std::vector<Core::Action> _removeActionList;
};

}  // namespace VelkoBase::Runtime::FSM
