#pragma once

#include <memory>
#include <vector>

namespace Core {

namespace Detail {
class TaskState;
}

/// Work that can be called off together. Its owner holds it, and a coroutine enters it with its first line:
///
///     Core::Task<> Shop::Refresh() {
///         co_await m_refreshing.Join();
///         ...
///
/// A coroutine that it calls is not in the scope unless that one joins too. Main thread only.
class Scope {
public:
    struct [[nodiscard]] Joining {
        Scope* scope;
    };

    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { Cancel(); }

    /// To be awaited. It never suspends.
    Joining Join() { return {this}; }

    /// Calls off the coroutines that have joined so far, the latest first; later ones may join again.
    /// One that is waiting unwinds now, through `Cancelled`; one that is running unwinds at its next `co_await`.
    void Cancel();

    void Add(const std::shared_ptr<Detail::TaskState>& task);

private:
    std::vector<std::weak_ptr<Detail::TaskState>> m_tasks;
};

}  // namespace Core
