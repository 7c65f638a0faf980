/*
 * Keeps subscribers in lists guarded by a lock. An event goes to a copy of its list after the lock
 * is released, so a handler may subscribe or unsubscribe; the change counts from the next event.
 */
#include "Framework/Runtime/Game/UI/UIPointEvent.h"

#include <algorithm>

VELKO_DESCRIBE(UIPointEvent, Host::Component) {}

void UIPointEvent::Handlers::Add(Handler handler) {
    const std::lock_guard guard(m_lock);
    if (handler) m_handlers.push_back(std::move(handler));
}

void UIPointEvent::Handlers::Remove(const Handler& handler) {
    const std::lock_guard guard(m_lock);
    const auto last = std::find(m_handlers.rbegin(), m_handlers.rend(), handler);
    // The base of a reverse iterator lies one past its element.
    if (last != m_handlers.rend()) m_handlers.erase(last.base() - 1);
}

void UIPointEvent::Handlers::operator()(const Host::PointerEvent& event) {
    std::unique_lock guard(m_lock);
    const std::vector<Handler> handlers = m_handlers;
    guard.unlock();
    for (const Handler& handler : handlers) handler(event);
}
