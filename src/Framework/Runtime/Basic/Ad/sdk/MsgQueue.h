#pragma once

#include <deque>
#include <mutex>

#include "core/Delegate.h"

namespace Velko::Ads {

/// Actions from any thread, for the main one to run one at a time, first in, first out.
class MsgQueue {
public:
    void Run(Core::Action action) {
        const std::scoped_lock lock(m_lock);
        m_actions.push_back(std::move(action));
    }

    /// Runs at most one, outside the lock.
    void Update() {
        std::unique_lock lock(m_lock);
        if (m_actions.empty()) return;
        const Core::Action action = std::move(m_actions.front());
        m_actions.pop_front();
        lock.unlock();
        if (action) action();
    }

private:
    std::mutex m_lock;
    std::deque<Core::Action> m_actions;
};

}  // namespace Velko::Ads
