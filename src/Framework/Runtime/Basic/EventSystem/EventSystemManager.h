#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Framework/Runtime/Basic/Base/Id.h"
#include "Framework/Runtime/Basic/EventSystem/EventPool.h"
#include "Framework/Runtime/Basic/EventSystem/LocalMessageName.h"
#include "core/OrderedMap.h"
#include "host/scene/Component.h"

namespace Framework {

/// `eventArgs` may be null, and is cleared once every handler has had it.
using HandlerEvent = Core::Delegate<void(int32_t type, const std::shared_ptr<BaseEventArgs>& eventArgs)>;

/// The event bus. Argument objects and the copies of handler lists that deliveries walk both come from pools, so that a
/// delivery to any number of handlers allocates nothing once they are warm. A delivery to more handlers than any
/// before it makes an array, which the pool keeps; one nested more than 32 deep in deliveries of its size (16 above
/// 4,096 handlers) makes one for itself alone.
/// Registering and unregistering take constant time on average, whatever the order. Main thread only.
class EventSystemManager : public Host::Component {
    VELKO_CLASS(EventSystemManager);

public:
    /// A handler that is registered twice is called twice.
    void RegisterEvent(Id type, HandlerEvent handle);

    /// Removes the first equal handler, if there is one, found by the delegate's hash.
    void UnRegisterEvent(Id type, const HandlerEvent& handle);

    /// Forgets every handler and every queued event.
    void UnRegisterAllEvent();

    /// Delivers at once, in registration order, to the handlers registered when the call began, and then releases the
    /// argument; without any handler it is not released. A handler that throws is logged and the rest still run.
    void DispatchNow(Id type, std::shared_ptr<BaseEventArgs> eventArgs = nullptr);

    /// Queues the event for the next `OnUpdate`.
    void Dispatch(Id type, std::shared_ptr<BaseEventArgs> eventArgs = nullptr);

    /// Delivers the queued events in order. Those that their handlers queue wait for the next call.
    void OnUpdate(float deltaTime, float unscaledDeltaTime);

    template <std::derived_from<BaseEventArgs> T>
    [[nodiscard]] std::shared_ptr<T> GetEvent() {
        return _eventPoolHelper.Get<T>();
    }

private:
    /// A registered handler lives in its entry of its list's index, which gives it an address of its own: so a
    /// delivery's snapshot is an array of bare pointers, which costs no reference counting, and registering makes one
    /// allocation. One that is unregistered during a delivery is taken out of the index whole, and lives until every
    /// delivery ends.
    struct Registration {
        uint64_t number;  ///< Its place in registration order.
        HandlerEvent handler;
    };
    using Index = std::unordered_multimap<size_t, Registration>;  ///< By the handler's hash.
    using Handlers = std::vector<const HandlerEvent*>;

    /// An id's handlers in registration order. One that is unregistered leaves its slot empty, which a delivery skips,
    /// until more than half the slots are empty and the list is closed up; so removing moves nothing.
    struct HandlerList {
        Handlers slots;
        std::vector<uint64_t> numbers;  ///< Each slot's registration number, rising, for finding a slot again.
        Index index;                    ///< The live ones.
        uint64_t registered = 0;        ///< How many ever were: the next one's number.
        size_t empty = 0;               ///< How many slots are.
    };

    struct DispatchData {
        int32_t EventType;
        std::shared_ptr<BaseEventArgs> EventArgs;
    };
    using DispatchDataList = std::vector<DispatchData>;

    /// Lends up to `BuffLen` arrays of one size. Each array stays in its slot, so that lending moves nothing, and keeps
    /// its full length, so that a delivery fills it without resizing it; what an earlier delivery left in it is never
    /// read, since a delivery walks only the slots that it filled, so it comes back as it is. Deliveries nest, so the
    /// arrays come back in the reverse order of their lending.
    class Bucket {
    public:
        static constexpr size_t BuffLen = 16;

        [[nodiscard]] bool CanRent() const { return _index < BuffLen; }

        /// A slot that never lent, or lent a shorter array than this, resizes it.
        Handlers& Rent(size_t buffSize) {
            Handlers& buffer = _buffers[_index];
            if (buffer.size() < buffSize) buffer.resize(buffSize);
            ++_index;
            return buffer;
        }

        /// Takes back the array that it lent last.
        void Return() {
            if (_index > 0) --_index;
        }

    private:
        std::array<Handlers, BuffLen> _buffers;
        size_t _index = 0;  ///< How many are out.
    };

    static size_t SelectBucketIndex(size_t count);
    static size_t GetMaxSizeForBucket(size_t index) { return size_t{8} << index; }

    /// The array that a delivery copies its handlers into, and the bucket that lent it, if one did.
    struct TmpHandles {
        Handlers& handlers;
        Bucket* lender;
    };

    /// An array of at least `count` slots for a delivery's copy of its handlers: a bucket's, or else `made`,
    /// which the caller owns.
    TmpHandles GetTmpHandleEvent(size_t count, Handlers& made);

    /// What `GetTmpHandleEvent` does when the two buckets that fit are both out.
    static TmpHandles MakeTmpHandles(size_t count, Handlers& made);

    /// Gives back to its bucket what `GetTmpHandleEvent` lent.
    static void ReturnTmpHandles(const TmpHandles& lent);

    /// Keeps what it is given while a delivery runs, and frees it once the last one has ended.
    void Retire(Index::node_type handler);

    /// Empties the slot of that registration number, which must be live, and closes up the list when it is mostly
    /// empty.
    static void TakeOut(HandlerList& list, uint64_t number);

    Core::OrderedMap<int32_t, HandlerList> _handles;
    std::vector<Index::node_type> m_retired;
    int32_t m_deliveries = 0;  ///< How many `DispatchNow` are running, one inside another.
    EventPoolHelper _eventPoolHelper;
    DispatchDataList _dispatchDataList;
    DispatchDataList _spareList;      ///< Becomes the queue during a drain, so that both keep their capacity.
    std::array<Bucket, 11> _buckets;  ///< The last one lends arrays for more than 4,096 handlers, of any length.
};

}  // namespace Framework
