#pragma once

#include <concepts>

#include "Framework/Runtime/Basic/Tools/DynamicArray/DynamicBase.h"

/// An item that knows its slot, and so can be in one array at a time.
struct IDynamicArray {
    int32_t BindID = -1;  ///< -1 while it is in none.
};

/// An array without an order: removing takes constant time, since the last item moves into the gap.
template <std::derived_from<IDynamicArray> T>
class DynamicArray : public DynamicBase<T> {
public:
    using DynamicBase<T>::DynamicBase;

    /// An item that is in any array already is ignored.
    virtual void Add(std::shared_ptr<T> item) {
        if (!CanJoin(item)) return;
        item->BindID = this->Count();
        this->buffer.push_back(std::move(item));
    }

    /// An item that is not in this array is ignored.
    virtual void Remove(std::shared_ptr<T> item) {
        if (!Holds(item)) return;
        auto& slot = this->buffer[static_cast<size_t>(item->BindID)];
        slot = this->buffer.back();
        slot->BindID = item->BindID;
        item->BindID = -1;
        this->buffer.pop_back();
    }

protected:
    [[nodiscard]] static bool CanJoin(const std::shared_ptr<T>& item) {
        if (!item) throw Core::ArgumentNullError("There is no item to add.");
        return item->BindID < 0;
    }

    [[nodiscard]] bool Holds(const std::shared_ptr<T>& item) const {
        return item && item->BindID >= 0 && item->BindID < this->Count() &&
               this->buffer[static_cast<size_t>(item->BindID)] == item;
    }
};
