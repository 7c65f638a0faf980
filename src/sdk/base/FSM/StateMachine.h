#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Console.h"
#include "sdk/base/FSM/State.h"

namespace VelkoBase::Runtime::FSM {

/// A way from one state to another, taken when its condition holds. Without a condition it is never taken.
template <class T>
class StateTransaction {
public:
    StateTransaction(std::shared_ptr<State<T>> from, std::shared_ptr<State<T>> to,
                     Core::Delegate<bool(T&)> shouldTransit = {})
        : From(std::move(from)), To(std::move(to)), _shouldTransit(std::move(shouldTransit)) {}
    virtual ~StateTransaction() = default;

    [[nodiscard]] virtual bool ShouldTransit(T& context) { return _shouldTransit && _shouldTransit(context); }

    const std::shared_ptr<State<T>> From;
    const std::shared_ptr<State<T>> To;

private:
    Core::Delegate<bool(T&)> _shouldTransit;
};

/// States that share one `T`, and the transitions between them. No state is current at first. Main thread only.
template <class T>
class StateMachine {
public:
    using StatePointer = std::shared_ptr<State<T>>;

    [[nodiscard]] const std::shared_ptr<T>& Context() const { return _context; }
    [[nodiscard]] StatePointer GetCurrentState() const { return _currentState; }

    void AddTransaction(std::shared_ptr<StateTransaction<T>> transaction) {
        _transactions.push_back(std::move(transaction));
    }

    /// The first state under a name stays.
    void AddState(const std::string& name, const StatePointer& state) { _states.emplace(name, state); }
    void AddState(const StatePointer& state) { AddState(state->Name(), state); }

    /// Leaves the current state and enters this one, also when they are the same.
    void ActiveState(StatePointer state) {
        if (!state) throw Core::ArgumentNullError("There is no state to enter.");
        if (const StatePointer current = _currentState) current->Exit();
        _currentState = state;
        state->Enter();
    }

    /// These two do nothing when no such state is filed.
    void ActiveState(const std::string& name) {
        if (const auto filed = _states.find(name); filed != _states.end()) ActiveState(filed->second);
    }
    template <std::derived_from<State<T>> S>
    void ActiveState() {
        ActiveState(Core::TypeOf<S>().Name());
    }

    /// Takes the first transition, in the order added, that leaves the current state and whose condition holds.
    void Update() {
        for (size_t i = 0; i < _transactions.size(); ++i) {
            const auto transaction = _transactions[i];
            if (transaction->From != _currentState || !transaction->ShouldTransit(*_context)) continue;
            Core::Console::Log(Core::Format("#Transitioning from {0} to {1}.", _currentState, transaction->To));
            return ActiveState(transaction->To);
        }
    }

private:
    std::unordered_map<std::string, StatePointer> _states;
    std::vector<std::shared_ptr<StateTransaction<T>>> _transactions;
    StatePointer _currentState;
    std::shared_ptr<T> _context = std::make_shared<T>();
};

}  // namespace VelkoBase::Runtime::FSM
