/*
 * Keeps one count of callables for the process, with relaxed atomics since no other data depends
 * on its order.
 */
#include "core/Delegate.h"

#include <atomic>

namespace Core {
namespace {

std::atomic<int64_t> liveCallables;

}  // namespace

void Detail::CountCallables(int32_t change) { liveCallables.fetch_add(change, std::memory_order_relaxed); }

int64_t LiveDelegates() { return liveCallables.load(std::memory_order_relaxed); }

}  // namespace Core
