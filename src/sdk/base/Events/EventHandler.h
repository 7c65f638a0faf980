#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "sdk/base/Base/VelkoLinkListObjectPool.h"
#include "sdk/base/Events/HandlerFunction.h"

namespace Velko::Events {

/// One registration. The record comes from a pool, and goes back there when the handler is removed.
class EventHandler : public Base::IReuse {
public:
    /// Both keep `EventName`, and `Dispose` keeps `RemainCount` too.
    void Reset() override;
    void Dispose() override;

    /// Counts the call and makes it. A failure goes to `EventProcessCallback::OnError`, and the answer is false.
    virtual bool Invoke(const Core::Value::List& arguments);

    [[nodiscard]] const void* Target() const { return Method.Target(); }

    std::string EventName;
    int32_t Priority = 0;    ///< The higher runs first.
    bool Interrupt = false;  ///< Whether a dispatch ends after it.
    HandlerFunction Method;
    Core::Value::List Parameters;  ///< The default of each parameter that has one.
    int32_t RemainCount = -1;      ///< The calls left. 0 at registration counts as 1, and below 0 there is no limit.
    int64_t handlerId = -1;

private:
    friend class EventHandlerGroup;

    int32_t m_callsRunning = 0;
    bool m_spent = false;  ///< Its last call has begun.
};

/// What the event manager tells of its work, for the whole process.
struct EventProcessCallback {
    using Arguments = Core::Value::List;

    static Core::Event<const EventHandler&> OnAdded;

    /// The record has been reset by then.
    static Core::Event<const EventHandler&> OnRemoved;

    /// An event without handlers was dispatched.
    static Core::Event<const std::string&> OnMissing;

    /// After each call, also one that failed.
    static Core::Event<const EventHandler&, const Arguments&> OnDispatched;

    /// At first it prints the failure to the standard output.
    static Core::Event<const EventHandler&, const Arguments&, const std::exception&> OnError;
};

/// The handlers of one event, in the order they are called: by priority, and of equal ones the earlier first.
class EventHandlerGroup : public Base::IReuse, public std::enable_shared_from_this<EventHandlerGroup> {
public:
    using Handler = std::shared_ptr<EventHandler>;

    /// Removes every handler, the last first.
    void Reset() override;
    void Dispose() override { Reset(); }

    /// Gives the handler's id.
    int64_t AddHandler(HandlerFunction function, int32_t remainCount, int32_t priority, bool interrupt,
                       Core::Value::List defaults = {});
    void Add(const Handler& handler);

    /// Each removes the last handler that fits, and tells whether there was one.
    bool RemoveById(int64_t id);
    bool RemoveByAction(const HandlerFunction& function);
    bool Remove(Handler handler);

    void SortEvents();

    /// Calls the handlers that are there now, up to the first that interrupts; `deferred`, in the manager's next frame.
    /// One that is removed before its turn is skipped.
    void Dispatch(bool deferred, const Core::Value::List& arguments);

    /// Removes the handler if it has no calls left.
    void CheckHandlerRemainCount(const Handler& handler);

    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(Handlers.size()); }

    /// Empties the pool of handler records.
    static void ClearCache();

    std::string EventName;

private:
    /// A handler as a walk or a deferred call holds it. The id tells whether the record has been reused since.
    struct Due {
        [[nodiscard]] bool Stands() const { return handler->handlerId == id && !handler->m_spent; }

        Handler handler;
        int64_t id;
    };

    void Call(const Due& due, const Core::Value::List& arguments);
    bool RemoveLast(const Core::Delegate<bool(const Handler&)>& fits);

    std::vector<Handler> Handlers;
    bool NeedSort = false;
};

}  // namespace Velko::Events
