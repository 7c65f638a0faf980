#pragma once

#include <array>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Framework/Runtime/Basic/EventSystem/HandlerCalls.h"
#include "core/OrderedMap.h"

namespace Bench {

/// The least that a bus of our layout does, in its steps: the id's list found in a map, each handler kept in an entry
/// of its own in the list's index by hash, a snapshot of their addresses in an array that a pool of size classes
/// lends, the bus's own guarded call of each, and the argument taken from the idle ones of its class, cleared and put
/// back.
///
/// It is a library of its own, as our bus is, since that is where a bus delivers from: a call from one library into a
/// handler of another costs more than a call within one.
class MinimalBus {
public:
    using Handler = Framework::HandlerEvent;
    using Args = Framework::BaseEventArgs;

    void Register(int32_t type, Handler handler);

    /// Does nothing for an id that has no handler. Deliveries of one size class nest at most 16 deep.
    void DispatchNow(int32_t type, std::shared_ptr<Args> args);

    template <std::derived_from<Args> T>
    [[nodiscard]] std::shared_ptr<T> GetEvent() {
        std::vector<std::shared_ptr<Args>>& idle = m_idle[&typeid(T)];
        if (idle.empty()) return std::make_shared<T>();
        auto taken = std::static_pointer_cast<T>(std::move(idle.back()));
        idle.pop_back();
        return taken;
    }

private:
    using Snapshot = std::vector<const Handler*>;
    struct List {
        Snapshot slots;
        std::unordered_multimap<size_t, Handler> index;
    };
    struct SizeClass {
        std::array<Snapshot, 16> arrays;
        size_t lent = 0;
    };

    Core::OrderedMap<int32_t, List> m_lists;
    std::array<SizeClass, 11> m_sizeClasses;
    Core::OrderedMap<const std::type_info*, std::vector<std::shared_ptr<Args>>> m_idle;
};

}  // namespace Bench
