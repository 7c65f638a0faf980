#pragma once

#include <exception>
#include <mutex>
#include <vector>

#include "core/Delegate.h"

namespace Core {

/// Actions that any thread hands in and one thread runs, first in, first out.
class ActionQueue {
public:
    using FailureHandler = void (*)(const std::exception& failure);

    void Enqueue(Action action);

    /// Runs, outside the lock, the actions that were queued when the call began; those that they queue wait for the
    /// next call. Empty actions are skipped. One that throws goes to `onFailure`, and the rest still run.
    void Drain(FailureHandler onFailure);

    /// Drops the queued actions without running them.
    void Clear();

private:
    std::vector<Action> Take();

    std::mutex m_lock;
    std::vector<Action> m_actions;
};

}  // namespace Core
