#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

#include "core/ScopeExit.h"

namespace Velko::Base {

/// A list for any number of threads. Each operation is one short call under a spin lock, which is not re-entrant.
template <class T>
class ThreadSafeList {
public:
    void Add(T item) {
        Locked([&] { _list.push_back(std::move(item)); });
    }

    /// Removes the first equal item, and tells whether there was one.
    bool Remove(const T& item) {
        return Locked([&] {
            const auto found = std::ranges::find(_list, item);
            if (found == _list.end()) return false;
            _list.erase(found);
            return true;
        });
    }

    [[nodiscard]] bool Contains(const T& item) const {
        return Locked([&] { return std::ranges::find(_list, item) != _list.end(); });
    }

    void Clear() {
        Locked([&] { _list.clear(); });
    }

    /// Takes no lock, and so may be stale.
    [[nodiscard]] int32_t Count() const { return _count; }

private:
    template <class Operation>
    auto Locked(Operation operation) const {
        while (_held.test_and_set(std::memory_order_acquire)) {
        }
        const Core::ScopeExit release([this] {
            _count = static_cast<int32_t>(_list.size());
            _held.clear(std::memory_order_release);
        });
        return operation();
    }

    std::vector<T> _list;
    mutable std::atomic<int32_t> _count = 0;
    mutable std::atomic_flag _held;
};

}  // namespace Velko::Base
