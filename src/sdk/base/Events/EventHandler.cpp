/*
 * Runs the handlers of an event in priority order and recycles their records through a shared
 * pool. AddHandler fills a pooled record and Add lists it; Dispatch walks a copy of the list and
 * sends entries, at once or through VelkoEventManagerV1, to Call, which invokes the handler and
 * removes it once its count is used up. Since handlers may add or remove others while they run,
 * the walk pairs each record with the id it had at the start. The hooks in EventProcessCallback
 * hear of additions, removals, calls and errors.
 */
#include "sdk/base/Events/EventHandler.h"

#include "core/ScopeExit.h"
#include "sdk/base/Events/VelkoEventManagerV1.h"
#include "sdk/base/Util/IdGenerater.h"

namespace Velko::Events {
namespace {

Base::VelkoLinkListObjectPool<EventHandler>& HandlerPool() {
    static auto& pool = *new Base::VelkoLinkListObjectPool<EventHandler>(50, false);
    return pool;
}

}  // namespace

decltype(EventProcessCallback::OnAdded) EventProcessCallback::OnAdded;
decltype(EventProcessCallback::OnRemoved) EventProcessCallback::OnRemoved;
decltype(EventProcessCallback::OnMissing) EventProcessCallback::OnMissing;
decltype(EventProcessCallback::OnDispatched) EventProcessCallback::OnDispatched;
decltype(EventProcessCallback::OnError) EventProcessCallback::OnError = [] {
    decltype(OnError) hooks;
    hooks.Add([](const EventHandler&, const Arguments&, const std::exception& failure) {
        Core::Console::Print(Core::LogKind::Log, Core::Describe(failure));
    });
    return hooks;
}();

void EventHandler::Reset() {
    // -1 means no limit, as Invoke only counts down from positive numbers.
    RemainCount = -1;
    Dispose();
}

void EventHandler::Dispose() {
    Priority = 0;
    Interrupt = false;
    handlerId = -1;
    m_spent = false;
    Parameters.clear();
    // Method is emptied before the old function is destroyed at the end of the statement, so a
    // destructor that comes back here finds it empty.
    std::exchange(Method, {});
}

bool EventHandler::Invoke(const Core::Value::List& arguments) {
    if (!Method) {
        const Core::NullReferenceError failure("EventHandler ActionT is null,eventName=" + EventName);
        EventProcessCallback::OnError(*this, arguments, failure);
        return false;
    }
    // Counted before the call, so a dispatch from inside Method sees the new number: 3 becomes 2,
    // 1 becomes 0 and marks the record spent, -1 stays.
    if (RemainCount > 0) --RemainCount;
    m_spent = RemainCount == 0;

    bool succeeded = true;
    try {
        Method(arguments, Parameters);
    } catch (...) {
        succeeded = false;
        EventProcessCallback::OnError(*this, arguments, Core::CurrentFailure());
    }
    EventProcessCallback::OnDispatched(*this, arguments);
    return succeeded;
}

void EventHandlerGroup::Reset() {
    while (!Handlers.empty()) Remove(Handlers.back());
    NeedSort = false;
}

int64_t EventHandlerGroup::AddHandler(HandlerFunction function, int32_t remainCount, int32_t priority, bool interrupt,
                                      Core::Value::List defaults) {
    const int64_t id = Base::IdGenerater::GenerateInstanceId();
    const Handler handler = HandlerPool().Get();
    handler->EventName = EventName;
    handler->Method = std::move(function);
    handler->Parameters = std::move(defaults);
    handler->Priority = priority;
    handler->Interrupt = interrupt;
    handler->RemainCount = remainCount;
    handler->handlerId = id;
    Add(handler);
    return id;
}

void EventHandlerGroup::Add(const Handler& handler) {
    Handlers.push_back(handler);
    // Once a handler with a priority other than 0 is added, the flag stays set until Reset, and
    // each later Add sorts.
    NeedSort |= handler->Priority != 0;
    if (NeedSort) SortEvents();
    EventProcessCallback::OnAdded(*handler);
}

bool EventHandlerGroup::RemoveById(int64_t id) {
    return RemoveLast([id](const Handler& handler) { return handler->handlerId == id; });
}

bool EventHandlerGroup::RemoveByAction(const HandlerFunction& function) {
    return RemoveLast([&](const Handler& handler) { return handler->Method == function; });
}

bool EventHandlerGroup::RemoveLast(const Core::Delegate<bool(const Handler&)>& fits) {
    // Searched from the back, so of several handlers with the same function only the last in the
    // list goes.
    const auto found = std::find_if(Handlers.rbegin(), Handlers.rend(), fits);
    return found != Handlers.rend() && Remove(*found);
}

bool EventHandlerGroup::Remove(Handler handler) {
    // The parameter is a copy because callers pass an element of Handlers, which this erase
    // overwrites.
    if (std::erase(Handlers, handler) == 0) return false;
    // The hooks have yet to see a record whose call is running, so that one is not handed out again.
    handler->m_callsRunning > 0 ? handler->Reset() : HandlerPool().Return(handler);
    EventProcessCallback::OnRemoved(*handler);
    return true;
}

void EventHandlerGroup::SortEvents() {
    std::ranges::sort(Handlers, {}, [](const Handler& handler) {
        // Higher priorities come first, and ties go by smaller id: priorities 5, 0, -2 sort as -5,
        // 0, 2. The negation is done in 64 bits because the lowest int32_t has no positive
        // counterpart in 32.
        return std::pair(-int64_t{handler->Priority}, handler->handlerId);
    });
}

void EventHandlerGroup::Dispatch(bool deferred, const Core::Value::List& arguments) {
    std::vector<Due> walk;
    walk.reserve(Handlers.size());
    for (const Handler& handler : Handlers) walk.push_back({handler, handler->handlerId});

    // Keeps the group alive if a handler causes it to be dropped. The group must be owned by a
    // shared_ptr, or this throws.
    const auto pinned = shared_from_this();
    for (const Due& due : walk) {
        if (!due.Stands()) continue;
        // Read before the call, which may remove the handler and so reset its flag.
        const bool interrupts = due.handler->Interrupt;
        if (deferred) {
            // The call runs later, so everything is captured by value and Call checks the entry
            // again. An interrupting handler ends the walk already when it is queued.
            VelkoEventManagerV1::ExecuteUpdate([pinned, due, arguments] { pinned->Call(due, arguments); });
        } else {
            Call(due, arguments);
        }
        if (interrupts) break;
    }
}

void EventHandlerGroup::Call(const Due& due, const Core::Value::List& arguments) {
    if (!due.Stands()) return;
    {
        // The count drops again when this block ends, before the check below, so that Remove can
        // return a used-up record to the pool instead of only resetting it.
        ++due.handler->m_callsRunning;
        const Core::ScopeExit returned([&] { --due.handler->m_callsRunning; });
        due.handler->Invoke(arguments);
    }
    CheckHandlerRemainCount(due.handler);
}

void EventHandlerGroup::CheckHandlerRemainCount(const Handler& handler) {
    // A handler removed during its own call was reset to -1, so it is not removed twice.
    if (handler->RemainCount == 0 && Remove(handler)) VelkoEventManagerV1::DropIfEmpty(*this);
}

// One pool serves all groups, so this clears it for every one of them.
void EventHandlerGroup::ClearCache() { HandlerPool().Clear(); }

}  // namespace Velko::Events
