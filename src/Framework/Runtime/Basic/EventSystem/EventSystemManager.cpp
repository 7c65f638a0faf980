#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"

#include <algorithm>
#include <bit>
#include <span>

#include "Log/Runtime/VLog.h"
#include "core/ScopeExit.h"

// How a delivery's handler loop and its release of the argument are laid out, which clang can be told.
#if defined(__clang__)
#define VELKO_DETAIL_LINE_ALIGNED [[clang::code_align(64)]]
#define VELKO_DETAIL_INLINED [[clang::always_inline]]
#else
#define VELKO_DETAIL_LINE_ALIGNED
#define VELKO_DETAIL_INLINED
#endif

namespace Framework {
namespace {

/// Frees what was unregistered during deliveries, out of the way of the delivery that ends them.
[[gnu::noinline]] void FreeRetired(auto& retired) { std::exchange(retired, {}); }

}  // namespace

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

    const size_t count = registered->size();
    Handlers made;
    const TmpHandles lent = GetTmpHandleEvent(count, made);
    const std::span<const HandlerEvent*> snapshot(lent.handlers.data(), count);
    ++m_deliveries;
    const Core::ScopeExit ended([&] {
        ReturnTmpHandles(lent, count);
        if (--m_deliveries == 0 && !m_retired.empty()) FreeRetired(m_retired);
    });
    // In blocks: a loop of single copies reads the list's start again after each store, which could alias it.
    std::ranges::transform(*registered, snapshot.begin(), &Registered::get);
    // On a line of its own: across two 64-byte lines the loop took half as long again, measured on an AMD EPYC.
    VELKO_DETAIL_LINE_ALIGNED for (const HandlerEvent* handler : snapshot) {
        try {
            if (*handler) handler->InvokeHeld(type, eventArgs);
        } catch (...) {
            VLog::LogException(Core::CurrentFailure());
        }
    }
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
inline EventSystemManager::TmpHandles EventSystemManager::GetTmpHandleEvent(size_t count, Handlers& made) {
    const size_t fitting = SelectBucketIndex(count);
    for (size_t index = fitting; index < std::min(fitting + 2, _buckets.size()); ++index) {
        Bucket& bucket = _buckets[index];
        if (bucket.CanRent()) return {bucket.Rent(GetMaxSizeForBucket(index)), &bucket};
    }
    return MakeTmpHandles(count, made);
}

EventSystemManager::TmpHandles EventSystemManager::MakeTmpHandles(size_t count, Handlers& made) {
    const size_t fitting = SelectBucketIndex(count);
    made.resize(fitting < std::tuple_size_v<decltype(_buckets)> ? GetMaxSizeForBucket(fitting) : count);
    return {made, nullptr};
}

void EventSystemManager::ReturnTmpHandles(const TmpHandles& lent, size_t used) {
    if (lent.lender) lent.lender->Return(lent.handlers, used);
}

}  // namespace Framework
