/*
 * Collects actions under a lock and runs them in batches outside it.
 */
#include "core/async/ActionQueue.h"

#include "core/Console.h"

namespace Core {

void ActionQueue::Enqueue(Action action) {
    const std::lock_guard lock(m_lock);
    m_actions.push_back(std::move(action));
}

void ActionQueue::Drain(FailureHandler onFailure) {
    for (const Action& action : Take()) {
        if (action) Guarded([&] { action.InvokeHeld(); }, onFailure);
    }
}

void ActionQueue::Clear() { Take(); }

std::vector<Action> ActionQueue::Take() {
    const std::lock_guard lock(m_lock);
    // Emptying the queue here lets a running action call `Enqueue` without deadlock or disturbing
    // the loop.
    return std::exchange(m_actions, {});
}

}  // namespace Core
