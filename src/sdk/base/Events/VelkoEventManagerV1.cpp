/*
 * Files handler groups under event names and passes dispatches on to them. Adding a listener finds
 * or makes the group of that name, and a removal that takes its last handler sends the group back
 * to its pool. The map, the pool and the queues sit in one process-wide state rather than in the
 * component. Calls queued for later wait under a lock until `OnFrame` runs them.
 */
#include "sdk/base/Events/VelkoEventManagerV1.h"

#include <mutex>

#include "host/system/Application.h"

// Matches the `extern template` in the header, so that the singleton's code is made once, here.
template class Velko::Base::SceneSingletonBase<Velko::Events::VelkoEventManagerV1>;

namespace Velko::Events {
namespace {

using Group = std::shared_ptr<EventHandlerGroup>;

struct State {
    Core::OrderedMap<std::string, Group> DispatcherDic;
    Base::VelkoLinkListObjectPool<EventHandlerGroup> _objectPool;

    // Recursive because `OnFrame` holds it while the calls run, and one of them may queue another
    // through `ExecuteUpdate` on the same thread.
    std::recursive_mutex queueLock;
    std::vector<Core::Action> UpdateQueue;
    std::vector<Core::Action> UpdateRunQueue;  ///< Trades places with the queue, so that both keep their capacity.
};

State& TheState() {
    // Allocated and never freed, so that it still exists while other static objects are being
    // destroyed at exit.
    static auto& state = *new State;
    return state;
}

Group FindGroup(std::string_view eventName) {
    const Group* group = TheState().DispatcherDic.Find(eventName);
    return group ? *group : nullptr;
}

Group _getOrAddHandlerGroup(const std::string& eventName) {
    if (Group known = FindGroup(eventName)) return known;
    Group group = TheState()._objectPool.Get();
    group->EventName = eventName;
    return TheState().DispatcherDic.Set(eventName, std::move(group));
}

/// On its way into the pool, a group removes the handlers that it still has.
void Drop(const Group& group) {
    // The entry leaves the map first, so code that runs while the handlers are removed finds no
    // group under this name, and a listener added then starts a new entry.
    TheState().DispatcherDic.Remove(group->EventName);
    TheState()._objectPool.Return(group);
}

void DispatchTo(const std::string& eventName, bool deferred, const Core::Value::List& arguments) {
    // The copied pointer holds on to the group while its handlers run, even if one of them drops
    // it from the map.
    const Group group = FindGroup(eventName);
    group && group->Count() > 0 ? group->Dispatch(deferred, arguments) : EventProcessCallback::OnMissing(eventName);
}

// Initialising this constant registers `Init` with the host; the value itself is not read.
[[maybe_unused]] const bool startsWithTheHost = Host::Application::RunAtLoad(&VelkoEventManagerV1::Init);

}  // namespace

VELKO_DESCRIBE(VelkoEventManagerV1, Host::Component) {}

bool VelkoEventManagerV1::LogError = false;

int64_t VelkoEventManagerV1::AddListener(const std::string& eventName, HandlerFunction handler, int32_t remainCount,
                                         int32_t priority, bool interrupt, Core::Value::List defaults) {
    return _getOrAddHandlerGroup(eventName)->AddHandler(std::move(handler), remainCount, priority, interrupt,
                                                        std::move(defaults));
}

bool VelkoEventManagerV1::RemoveLisenerById(std::string_view eventName, int64_t id) {
    const Group group = FindGroup(eventName);
    if (!group || !group->RemoveById(id)) return false;
    DropIfEmpty(*group);
    return true;
}

bool VelkoEventManagerV1::RemoveListener(std::string_view eventName, const HandlerFunction& handler) {
    const Group group = FindGroup(eventName);
    if (!group || !group->RemoveByAction(handler)) return false;
    DropIfEmpty(*group);
    return true;
}

bool VelkoEventManagerV1::RemoveAllEventNameListener(std::string_view eventName) {
    const Group group = FindGroup(eventName);
    if (group) Drop(group);
    return group != nullptr;
}

void VelkoEventManagerV1::RemoveAll() {
    for (const std::string& eventName : TheState().DispatcherDic.Keys()) RemoveAllEventNameListener(eventName);
}

bool VelkoEventManagerV1::HasEventListenr(std::string_view eventName) const {
    const Group group = FindGroup(eventName);
    return group && group->Count() > 0;
}

void VelkoEventManagerV1::Dispatch(const std::string& eventName, const Core::Value::List& arguments) {
    DispatchTo(eventName, false, arguments);
}

void VelkoEventManagerV1::DispatchWithSafe(const std::string& eventName, const Core::Value::List& arguments) {
    DispatchTo(eventName, true, arguments);
}

void VelkoEventManagerV1::DebugPrint() const {
    Core::Console::Log("============== events info start ==============");
    for (const auto& [eventName, group] : TheState().DispatcherDic) {
        Core::Console::Log(Core::Format("### event={0},count={1}", eventName, group->Count()));
    }
    Core::Console::Log("============== events info end==============");
}

void VelkoEventManagerV1::ExecuteUpdate(Core::Action call) {
    const std::lock_guard lock(TheState().queueLock);
    TheState().UpdateQueue.push_back(std::move(call));
}

void VelkoEventManagerV1::ClearCache() {
    TheState()._objectPool.Clear();
    EventHandlerGroup::ClearCache();
}

void VelkoEventManagerV1::Init() {
    static_cast<void>(Instance());
    EventProcessCallback::OnError.Add([](const EventHandler& handler, const auto&, const std::exception& failure) {
        if (LogError) return Core::Console::Error(Core::Describe(failure));
        Core::Console::Log(Core::Format("---### OnDispatched error eventName={0},msg={1}", handler.EventName, failure));
    });
}

void VelkoEventManagerV1::OnFrame() {
    State& state = TheState();
    const std::lock_guard lock(state.queueLock);
    // The run queue is empty here, since it is cleared below. After the swap, calls queued by a
    // running call go into the other vector: if A queues B, A runs in this frame and B in the
    // next, and the vector being walked does not grow.
    std::swap(state.UpdateQueue, state.UpdateRunQueue);
    for (const Core::Action& call : state.UpdateRunQueue) Core::Guarded(call);
    state.UpdateRunQueue.clear();
}

void VelkoEventManagerV1::DropIfEmpty(const EventHandlerGroup& group) {
    // Other code may have dropped this group during the removal and filed another under the same
    // name. Comparing addresses keeps that one from being dropped instead.
    const Group filed = FindGroup(group.EventName);
    if (filed.get() == &group && group.Count() == 0) Drop(filed);
}

}  // namespace Velko::Events
