#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"

#include <algorithm>
#include <bit>

#include "Log/Runtime/VLog.h"

namespace Framework {

VELKO_DESCRIBE(EventSystemManager, Host::Component) {}

void EventSystemManager::RegisterEvent(Id type, HandlerEvent handle) { _handles[type].push_back(std::move(handle)); }

void EventSystemManager::UnRegisterEvent(Id type, const HandlerEvent& handle) {
    const auto entry = _handles.find(type);
    if (entry == _handles.end()) return;
    Handlers& handlers = entry->second;
    const auto found = std::ranges::find(handlers, handle);
    if (found == handlers.end()) return;
    const HandlerEvent removed = std::move(*found);  // Dies last: the destructor of its target may use the bus.
    handlers.erase(found);
}

void EventSystemManager::UnRegisterAllEvent() {
    std::exchange(_handles, {});
    _dispatchDataList.clear();
}

void EventSystemManager::DispatchNow(Id type, std::shared_ptr<BaseEventArgs> eventArgs) {
    const auto entry = _handles.find(type);
    if (entry == _handles.end() || entry->second.empty()) return;

    Handlers snapshot = GetTmpHandleEvent(entry->second.size());
    snapshot.assign(entry->second.begin(), entry->second.end());
    for (const HandlerEvent& handler : snapshot) {
        try {
            if (handler) handler.InvokeHeld(type, eventArgs);
        } catch (const std::exception& failure) {
            VLog::LogException(failure);
        }
    }
    ReturnTmpHandles(std::move(snapshot));
    if (eventArgs) eventArgs->Release();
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

EventSystemManager::Handlers EventSystemManager::GetTmpHandleEvent(size_t count) {
    const size_t fitting = SelectBucketIndex(count);
    for (size_t index = fitting; index < std::min(fitting + 2, _buckets.size()); ++index) {
        if (_buckets[index].CanRent()) return _buckets[index].Rent(GetMaxSizeForBucket(index));
    }
    Handlers fresh;
    fresh.reserve(fitting < _buckets.size() ? GetMaxSizeForBucket(fitting) : count);
    return fresh;
}

void EventSystemManager::ReturnTmpHandles(Handlers handlers) {
    handlers.clear();
    const size_t index = SelectBucketIndex(handlers.capacity());
    if (index < _buckets.size()) _buckets[index].Return(std::move(handlers));
}

EventSystemManager::Handlers EventSystemManager::Bucket::Rent(size_t buffSize) {
    Handlers buffer = std::move(_buffers[_index++]);
    buffer.reserve(buffSize);
    return buffer;
}

void EventSystemManager::Bucket::Return(Handlers buffer) {
    if (_index > 0) _buffers[--_index] = std::move(buffer);
}

}  // namespace Framework
