#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Console.h"
#include "core/Delegate.h"

namespace Core {

/// An ordered list of handlers, in which one handler may stand several times.
///
/// Raising it calls the handlers that were in the list when the call began, in the order added, whatever they add,
/// remove or destroy meanwhile, this event included. Raising allocates nothing: it is a change that copies the list.
/// A copy of an event is a snapshot, and can itself serve as a delegate. Not for use by two threads at once.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    /// An empty handler is ignored.
    void Add(Handler handler) {
        if (!handler) return;
        auto handlers = m_handlers ? *m_handlers : Handlers();
        std::erase_if(handlers, [](const Handler& held) { return !held.IsAlive(); });
        handlers.push_back(std::move(handler));
        m_handlers = std::make_shared<const Handlers>(std::move(handlers));
    }

    /// Removes the last equal handler, and tells whether there was one.
    bool Remove(const Handler& handler) {
        if (!Contains(handler)) return false;
        auto handlers = *m_handlers;
        handlers.erase(std::find(handlers.rbegin(), handlers.rend(), handler).base() - 1);
        m_handlers = std::make_shared<const Handlers>(std::move(handlers));
        return true;
    }

    void Clear() { m_handlers.reset(); }

    [[nodiscard]] bool Contains(const Handler& handler) const {
        return m_handlers && std::ranges::find(*m_handlers, handler) != m_handlers->end();
    }
    [[nodiscard]] size_t Count() const { return m_handlers ? m_handlers->size() : 0; }
    explicit operator bool() const { return Count() > 0; }

    /// A handler that throws ends the delivery, and the failure reaches the caller.
    void operator()(Args... args) const {
        if (const auto handlers = m_handlers) {
            for (const Handler& handler : *handlers) handler.InvokeHeld(args...);
        }
    }

    /// A handler that throws is written to the console, and the rest still run.
    void RaiseGuarded(Args... args) const {
        if (const auto handlers = m_handlers) {
            for (const Handler& handler : *handlers) Guarded([&] { handler.InvokeHeld(args...); });
        }
    }

private:
    using Handlers = std::vector<Handler>;

    std::shared_ptr<const Handlers> m_handlers;
};

}  // namespace Core
