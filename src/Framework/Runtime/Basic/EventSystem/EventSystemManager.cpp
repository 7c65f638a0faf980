#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"

#include <algorithm>
#include <bit>
#include <span>

#include "Framework/Runtime/Basic/EventSystem/HandlerCalls.h"
#include "Log/Runtime/VLog.h"
#include "core/ScopeExit.h"

// A delivery's release of the argument is inlined, where clang can be told.
#if defined(__clang__)
#define VELKO_DETAIL_INLINED [[clang::always_inline]]
#else
#define VELKO_DETAIL_INLINED
#endif

namespace Framework {
namespace {

/// Frees what was unregistered during deliveries, out of the way of the delivery that ends them.
[[gnu::noinline]] void FreeRetired(auto& retired) { std::exchange(retired, {}); }

/// Room for one more, so that adding it cannot fail after what comes before it was changed.
void RoomForOne(auto& items) {
    if (items.size() == items.capacity()) items.reserve(std::max<size_t>(8, 2 * items.size()));
}

}  // namespace

VELKO_DESCRIBE(EventSystemManager, Host::Component) {}

void Detail::LogHandlerFailure(const std::exception& failure) { VLog::LogException(failure); }

void EventSystemManager::RegisterEvent(Id type, HandlerEvent handle) {
    HandlerList& list = _handles[type];
    RoomForOne(list.slots);
    RoomForOne(list.numbers);
    const size_t hash = handle.Hash();
    const auto entry = list.index.emplace(hash, Registration{list.registered, std::move(handle)});
    list.numbers.push_back(list.registered++);
    list.slots.push_back(&entry->second.handler);
}

void EventSystemManager::UnRegisterEvent(Id type, const HandlerEvent& handle) {
    HandlerList* list = _handles.Find(type);
    if (!list) return;
    // Equal handlers share a hash, so the first of them is the one of the lowest number among its equals.
    const auto [first, last] = list->index.equal_range(handle.Hash());
    auto found = last;
    for (auto each = first; each != last; ++each) {
        const Registration& registration = each->second;
        if (registration.handler == handle && (found == last || registration.number < found->second.number)) {
            found = each;
        }
    }
    if (found == last) return;
    if (m_deliveries > 0) RoomForOne(m_retired);  // A delivery may still call it, so it must not die here.
    TakeOut(*list, found->second.number);
    Retire(list->index.extract(found));  // Dies last: the destructor of its target may use the bus.
}

void EventSystemManager::TakeOut(HandlerList& list, uint64_t number) {
    const auto position = static_cast<size_t>(std::ranges::lower_bound(list.numbers, number) - list.numbers.begin());
    list.slots[position] = nullptr;
    if (++list.empty * 2 <= list.slots.size()) return;
    size_t kept = 0;
    for (size_t slot = 0; slot < list.slots.size(); ++slot) {
        if (!list.slots[slot]) continue;
        list.numbers[kept] = list.numbers[slot];
        list.slots[kept++] = list.slots[slot];
    }
    list.slots.resize(kept);
    list.numbers.resize(kept);
    list.empty = 0;
}

void EventSystemManager::UnRegisterAllEvent() {
    size_t count = 0;
    for (const auto& [type, list] : _handles) count += list.index.size();
    std::vector<Index::node_type> removed;
    removed.reserve(count);
    if (m_deliveries > 0) m_retired.reserve(m_retired.size() + count);
    for (auto& [type, list] : _handles) {
        while (!list.index.empty()) removed.push_back(list.index.extract(list.index.begin()));
    }
    _handles.Clear();
    _dispatchDataList.clear();
    if (m_deliveries > 0) std::ranges::move(removed, std::back_inserter(m_retired));
}

void EventSystemManager::Retire(Index::node_type handler) {
    if (m_deliveries > 0) m_retired.push_back(std::move(handler));
}

void EventSystemManager::DispatchNow(Id type, std::shared_ptr<BaseEventArgs> eventArgs) {
    const HandlerList* list = _handles.Find(type);
    if (!list || list->slots.size() == list->empty) return;

    const size_t count = list->slots.size();
    Handlers made;
    const TmpHandles lent = GetTmpHandleEvent(count, made);
    const std::span<const HandlerEvent*> snapshot(lent.handlers.data(), count);
    ++m_deliveries;
    const Core::ScopeExit ended([&] {
        ReturnTmpHandles(lent);
        if (--m_deliveries == 0 && !m_retired.empty()) FreeRetired(m_retired);
    });
    std::ranges::copy(list->slots, snapshot.begin());
    Detail::CallEach(snapshot, type, eventArgs);
    if (eventArgs) {
        VELKO_DETAIL_INLINED BaseEventArgs::Release(std::move(eventArgs));  // Inline: as a call, it took twice as long.
    }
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

// Inline here, where the only delivery that calls it is: the call would cost about as much as the lending.
// The last bucket takes every longer list, and lends arrays as long as the longest that it was asked for.
inline EventSystemManager::TmpHandles EventSystemManager::GetTmpHandleEvent(size_t count, Handlers& made) {
    const size_t fitting = std::min(SelectBucketIndex(count), _buckets.size() - 1);
    for (size_t index = fitting; index < std::min(fitting + 2, _buckets.size()); ++index) {
        Bucket& bucket = _buckets[index];
        if (bucket.CanRent()) return {bucket.Rent(std::max(count, GetMaxSizeForBucket(index))), &bucket};
    }
    return MakeTmpHandles(count, made);
}

EventSystemManager::TmpHandles EventSystemManager::MakeTmpHandles(size_t count, Handlers& made) {
    const size_t fitting = SelectBucketIndex(count);
    made.resize(fitting + 1 < std::tuple_size_v<decltype(_buckets)> ? GetMaxSizeForBucket(fitting) : count);
    return {made, nullptr};
}

void EventSystemManager::ReturnTmpHandles(const TmpHandles& lent) {
    if (lent.lender) lent.lender->Return();
}

}  // namespace Framework
