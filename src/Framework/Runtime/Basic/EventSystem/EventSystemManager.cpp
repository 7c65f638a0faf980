#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"

#include <algorithm>
#include <bit>

#include "Log/Runtime/VLog.h"
#include "core/ScopeExit.h"

namespace Framework {

VELKO_DESCRIBE(EventSystemManager, Host::Component) {}

void EventSystemManager::RegisterEvent(Id type, HandlerEvent handle) {
    _handles[type].push_back(std::make_unique<const HandlerEvent>(std::move(handle)));
}

void EventSystemManager::UnRegisterEvent(Id type, const HandlerEvent& handle) {
    std::vector<Registered>* registered = _handles.Find(type);
    if (!registered) return;
    std::vector<Registered>& handlers = *registered;
    const auto found = std::ranges::find(handlers, handle, [](const Registered& held) -> const auto& { return *held; });
    if (found == handlers.end()) return;
    std::vector<Registered> removed;
    removed.push_back(std::move(*found));
    handlers.erase(found);
    Retire(std::move(removed));  // Dies last: the destructor of its target may use the bus.
}

void EventSystemManager::UnRegisterAllEvent() {
    std::vector<Registered> removed;
    for (auto& [type, handlers] : _handles) std::ranges::move(handlers, std::back_inserter(removed));
    _handles.Clear();
    _dispatchDataList.clear();
    Retire(std::move(removed));
}

void EventSystemManager::Retire(std::vector<Registered> handlers) {
    if (m_deliveries > 0) std::ranges::move(handlers, std::back_inserter(m_retired));
}

void EventSystemManager::DispatchNow(Id type, std::shared_ptr<BaseEventArgs> eventArgs) {
    const std::vector<Registered>* registered = _handles.Find(type);
    if (!registered || registered->empty()) return;

    Handlers made;
    const TmpHandles lent = GetTmpHandleEvent(registered->size(), made);
    Handlers& snapshot = lent.handlers;
    ++m_deliveries;
    const Core::ScopeExit ended([&] {
        ReturnTmpHandles(lent);
        if (--m_deliveries == 0 && !m_retired.empty()) std::exchange(m_retired, {});
    });
    snapshot.resize(registered->size());
    std::ranges::transform(*registered, snapshot.begin(), &Registered::get);
    for (const HandlerEvent* handler : snapshot) {
        try {
            if (*handler) handler->InvokeHeld(type, eventArgs);
        } catch (...) {
            VLog::LogException(Core::CurrentFailure());
        }
    }
    if (eventArgs) BaseEventArgs::Release(std::move(eventArgs));
}

void EventSystemManager::Dispatch(Id type, std::shared_ptr<BaseEventArgs> eventArgs) {
    _dispatchDataList.push_back({type, std::move(eventArgs)});
}

void EventSystemManager::OnUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {
    if (_dispatchDataList.empty()) return;
    DispatchDataList due = std::exchange(_dispatchDataList, std::exchange(_spareList, {}));
    for (DispatchData& queued : due) DispatchNow(queued.EventType, std::move(queued.EventArgs));
    due.clear();
    _spareList = std::move(due);
}

size_t EventSystemManager::SelectBucketIndex(size_t count) {
    return static_cast<size_t>(std::bit_width((count - 1) | 7)) - 3;
}

EventSystemManager::TmpHandles EventSystemManager::GetTmpHandleEvent(size_t count, Handlers& made) {
    const size_t fitting = SelectBucketIndex(count);
    for (size_t index = fitting; index < std::min(fitting + 2, _buckets.size()); ++index) {
        Bucket& bucket = _buckets[index];
        if (bucket.CanRent()) return {bucket.Rent(GetMaxSizeForBucket(index)), &bucket};
    }
    made.reserve(fitting < _buckets.size() ? GetMaxSizeForBucket(fitting) : count);
    return {made, nullptr};
}

void EventSystemManager::ReturnTmpHandles(const TmpHandles& lent) {
    if (lent.lender) lent.lender->Return(lent.handlers);
}

}  // namespace Framework
