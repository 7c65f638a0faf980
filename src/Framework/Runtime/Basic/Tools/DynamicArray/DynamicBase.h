#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Delegate.h"
#include "core/Error.h"

/// Shared items in one array, which doubles when it is full and never shrinks.
template <class T>
class DynamicBase {
public:
    using Item = std::shared_ptr<T>;
    using Callback = Core::Delegate<void(const Item&)>;

    explicit DynamicBase(int32_t count) {
        if (count < 0) throw Core::OutOfRangeError("A capacity cannot be negative.");
        buffer.reserve(static_cast<size_t>(count));
    }
    virtual ~DynamicBase() = default;

    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(buffer.size()); }

    /// Calls back with each item, and then holds none. The items' `BindID`s stay as they are.
    virtual void Clear(const Callback& callback = {}) {
        ForEach(callback);
        buffer.clear();
    }

    /// Visits the slots `start`, `start + step` and so on, of those in use when the walk begins; one that the callback
    /// has emptied is skipped. A negative start or a step below 1 is an `OutOfRangeError`.
    virtual void ForEach(const Callback& callback, int32_t start = 0, int32_t step = 1) {
        if (start < 0 || step < 1) throw Core::OutOfRangeError("A walk starts at 0 or later, and steps forward.");
        const size_t end = callback ? buffer.size() : 0;
        for (auto slot = static_cast<size_t>(start); slot < std::min(end, buffer.size());
             slot += static_cast<size_t>(step)) {
            callback(Item(buffer[slot]));
        }
    }

protected:
    std::vector<Item> buffer;
};
