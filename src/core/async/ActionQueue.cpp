#include "core/async/ActionQueue.h"

namespace Core {

void ActionQueue::Enqueue(Action action) {
    const std::lock_guard lock(m_lock);
    m_actions.push_back(std::move(action));
}

void ActionQueue::Drain(FailureHandler onFailure) {
    for (const Action& action : Take()) {
        try {
            if (action) action.InvokeHeld();
        } catch (...) {
            onFailure(Core::CurrentFailure());
        }
    }
}

void ActionQueue::Clear() { Take(); }

std::vector<Action> ActionQueue::Take() {
    const std::lock_guard lock(m_lock);
    return std::exchange(m_actions, {});
}

}  // namespace Core
