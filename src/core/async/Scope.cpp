#include "core/async/Scope.h"

#include <utility>

#include "core/async/Task.h"

namespace Core {

void Scope::Cancel() {
    const auto tasks = std::exchange(m_tasks, {});
    // All are marked before any unwinds, so that none is woken into ordinary work by the end of another.
    for (const auto& held : tasks) {
        if (const auto task = held.lock()) task->MarkCancelled();
    }
    for (auto held = tasks.rbegin(); held != tasks.rend(); ++held) {
        if (const auto task = held->lock()) task->Cancel();
    }
}

void Scope::Add(const std::shared_ptr<Detail::TaskState>& task) {
    if (m_tasks.size() == m_tasks.capacity()) std::erase_if(m_tasks, [](const auto& held) { return held.expired(); });
    m_tasks.push_back(task);
}

}  // namespace Core
