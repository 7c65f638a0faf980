/*
 * Delivers an argument to an id's handlers from a lent snapshot of their addresses, so a handler
 * registered meanwhile waits for the next delivery.
 */
#include "MinimalBus.h"

#include <algorithm>
#include <bit>
#include <span>

namespace Bench {

void MinimalBus::Register(int32_t type, Handler handler) {
    List& list = m_lists[type];
    const size_t hash = handler.Hash();
    // Entries of an unordered map stay put when it rehashes, so the address holds as the index
    // grows.
    list.slots.push_back(&list.index.emplace(hash, std::move(handler))->second);
}

void MinimalBus::DispatchNow(int32_t type, std::shared_ptr<Args> args) {
    const List* list = m_lists.Find(type);
    if (!list || list->slots.empty()) return;
    const size_t count = list->slots.size();
    // Counts 1 to 8 give class 0, 9 to 16 class 1, and 4097 upwards class 10.
    SizeClass& sizeClass = m_sizeClasses[std::min<size_t>(std::bit_width((count - 1) | 7) - 3, 10)];
    Snapshot& snapshot = sizeClass.arrays[sizeClass.lent++];
    if (snapshot.size() < count) snapshot.resize(count);
    const std::span<const Handler*> taken(snapshot.data(), count);
    std::ranges::copy(list->slots, taken.begin());
    Framework::Detail::CallEach(taken, type, args);
    --sizeClass.lent;
    if (args) {
        args->Clear();
        const Args& cleared = *args;
        m_idle[&typeid(cleared)].push_back(std::move(args));
    }
}

}  // namespace Bench
