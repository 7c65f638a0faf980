/*
 * Delivers events by text key and lets callers wait for named signals. On the main thread an event
 * goes straight to Dispatch, while other threads put it into a queue that UpdateEvent empties on
 * the main thread. Dispatch serves the permanent listeners first and then the once-only list,
 * which it takes out of its map. The same update then ends the signal waits that have run too
 * long. Init has to run first, since it records the main thread and hooks up the update.
 */
#include "sdk/tool/Event/VelkoEventDispatch.h"

#include <atomic>
#include <thread>

#include "core/async/LockFreeQueue.h"
#include "host/loop/Time.h"
#include "sdk/tool/VelkoLog.h"
#include "sdk/tool/VelkoUpdateManager.h"

template class Velko::VelkoComponentManager<Velko::CustomEvent::VelkoEventDispatch>;

namespace Velko::CustomEvent {
namespace {

constexpr std::string_view Tag = "Event";

/// That of no thread until the first dispatcher is made.
std::atomic<std::thread::id> mainThreadId;

// The queue is never deleted, because other threads may still send while the program exits.
Core::LockFreeQueue<EventData>& EventQueue() {
    static auto& eventQue = *new Core::LockFreeQueue<EventData>;
    return eventQue;
}

void Deliver(NodeList<EventListener>& eventList, const EventData& event) {
    eventList.Walk(Newcomers::Skip, [&](const EventListener& listener, const auto& node) {
        // Removed rather than skipped, so a dead listener costs one check and not one for each
        // later event.
        if (!listener.Target() || !listener.IsAlive()) return node.Remove();
        VelkoLog::Guarded(Tag, [&] { listener.InvokeHeld(event.Key, event.Data); });
    });
}

}  // namespace

// One signal with its handler and the wait in progress. Callers who ask during a wait share its
// answer. It must be owned by a shared pointer, since the completion given to the handler holds it
// weakly and does nothing once the signal is gone.
class VelkoEventDispatch::SignalObject : public std::enable_shared_from_this<SignalObject> {
public:
    void Wait(SignalCallback callback) {
        constexpr float longestWait = 61;
        // The callback is added before the handler is asked, since the handler may answer within
        // its own call.
        onComplete.Add(std::move(callback));
        // Joining neither asks the handler again nor moves the deadline: a wait begun at 100
        // expires after 161, so a caller who joins at 150 waits about 11 seconds at most.
        if (std::exchange(isStart, true)) return;
        endTime = Host::Time::RealTime() + longestWait;
        if (!signalDelgate) return End(true);
        // The completion carries the number of its wait. If wait 0 times out, the count becomes 1,
        // and a late or repeated answer for wait 0 is ignored.
        signalDelgate([weak = weak_from_this(), wait = m_waitsEnded](bool result) {
            if (const auto signal = weak.lock(); signal && signal->m_waitsEnded == wait) signal->End(result);
        });
    }

    void CheckTimeOut() {
        if (isStart && Host::Time::RealTime() > endTime) End(false);
    }

    SignalHandler signalDelgate;

private:
    // The state is reset and the callbacks are moved out before they run, so a callback may start
    // a new wait on the same signal without joining the finished one.
    void End(bool result) {
        isStart = false;
        ++m_waitsEnded;
        VelkoLog::Guarded(Tag, [&] { std::exchange(onComplete, {})(result); });
    }

    Core::Event<bool> onComplete;
    bool isStart = false;
    float endTime = 0;
    uint64_t m_waitsEnded = 0;  ///< Tells a late completion from that of the wait in progress.
};

VELKO_DESCRIBE(VelkoEventDispatch, VelkoComponentManagerBase) {}

void VelkoEventDispatch::Register(const std::string& key, EventListener listener, bool once) {
    VelkoEventDispatch& self = *Instance();
    // Uniqueness holds within one list only: a listener registered both ways is called twice by
    // the next event and once by those after it.
    if (listener) (once ? self.receiverOnce : self.receiver)[key].AddUnique(std::move(listener));
}

void VelkoEventDispatch::Register(const std::vector<std::string>& keys, const EventListener& listener) {
    for (const std::string& key : keys) Register(key, listener);
}

void VelkoEventDispatch::UnRegister(const std::string& key, const EventListener& listener) {
    VelkoEventDispatch& self = *Instance();
    for (auto* lists : {&self.receiver, &self.receiverOnce}) {
        if (const auto found = lists->find(key); found != lists->end()) found->second.Find(listener).Remove();
    }
    // During delivery a once-only list is no longer in its map, so a listener removed by an
    // earlier one has to be found here.
    for (const auto& [takenKey, list] : self.m_taken) {
        if (takenKey == key) list->Find(listener).Remove();
    }
}

void VelkoEventDispatch::UnRegister(const std::vector<std::string>& keys, const EventListener& listener) {
    for (const std::string& key : keys) UnRegister(key, listener);
}

void VelkoEventDispatch::Send(std::string key, Core::Value data) {
    if (IsMainThread()) return SendImmediate(std::move(key), std::move(data));
    // A default thread id means that no dispatcher has been made, so there is no one to empty the
    // queue.
    if (!key.empty() && mainThreadId != std::thread::id()) EventQueue().Enqueue({std::move(key), std::move(data)});
}

void VelkoEventDispatch::SendImmediate(std::string key, Core::Value data) {
    if (!key.empty()) Instance()->Dispatch({std::move(key), std::move(data)});
}

void VelkoEventDispatch::SetSignal(const std::string& key, SignalHandler handler) {
    VelkoLog::Log(Tag, "SetSignal: key = " + key);
    auto& signal = Instance()->signalDelgateMap[key];
    if (!signal) signal = std::make_shared<SignalObject>();
    // A wait in progress keeps the completion it gave to the former handler, and the new handler
    // is asked from the next wait on.
    signal->signalDelgate = std::move(handler);
}

void VelkoEventDispatch::WaitingSignal(const std::string& key, SignalCallback callback) {
    VelkoLog::Guarded(Tag, [&] {
        const auto* signal = Instance()->signalDelgateMap.Find(key);
        if (!signal) return callback ? callback(true) : void();
        VelkoLog::LogFormat(VelkoLog::Tagged(Tag), "WaitingSignal: key = {0}, delgate = {1}", key,
                            callback ? "SignalCallback" : "");
        if (callback) (*signal)->Wait(std::move(callback));
    });
}

bool VelkoEventDispatch::IsMainThread() { return mainThreadId == std::this_thread::get_id(); }

void VelkoEventDispatch::Init() {
    // Discards what was queued after an earlier dispatcher was destroyed, as mainThreadId stays
    // set and Send goes on accepting events.
    EventQueue().TakeAll();
    VelkoUpdateManager::AddUpdate(Core::Bind(this, &VelkoEventDispatch::UpdateEvent));
    // Set last on purpose of order: before the first dispatcher, other threads can queue nothing
    // until this is stored, so the clearing above loses none of their accepted events.
    mainThreadId = std::this_thread::get_id();
}

void VelkoEventDispatch::OnDestroy() { EventQueue().TakeAll(); }

void VelkoEventDispatch::UpdateEvent() {
    // Repeats until the queue is empty, so events that arrive during delivery still go out in this
    // update.
    while (!EventQueue().IsEmpty()) {
        for (const EventData& event : EventQueue().TakeAll()) Dispatch(event);
    }
    // Comes after the events, so a listener that completes a signal in this update is ahead of the
    // time-out.
    UpdateSignal();
}

void VelkoEventDispatch::UpdateSignal() {
    // By position, since a callback may add a signal.
    const auto count = std::ssize(signalDelgateMap);
    // The start is fetched anew at each step, as an added signal may move the storage. Signals are
    // never removed, so the positions hold, and new ones are first checked in the next update.
    for (std::ptrdiff_t i = 0; i < count; ++i) signalDelgateMap.begin()[i].second->CheckTimeOut();
}

void VelkoEventDispatch::Dispatch(const EventData& event) {
    if (const auto found = receiver.find(event.Key); found != receiver.end()) Deliver(found->second, event);

    // Taken out before any call, so a listener that sends the same key again does not run the
    // once-only listeners twice, and one that registers again lands in a new list for the next
    // event.
    const auto due = receiverOnce.extract(event.Key);
    if (!due) return;
    // The key is kept as a view, which is valid because the event outlives the delivery. Nested
    // deliveries end in reverse order, so removing the last entry removes the right one.
    m_taken.emplace_back(event.Key, &due.mapped());
    const Core::ScopeExit delivered([this] { m_taken.pop_back(); });
    Deliver(due.mapped(), event);
}

}  // namespace Velko::CustomEvent
