#pragma once

#include <unordered_map>

#include "Framework/Runtime/Basic/Tools/DynamicArray/DynamicArray.h"

class IDynamicDictionary {
public:
    virtual ~IDynamicDictionary() = default;

    /// The item's key, which must not change while it is in a dictionary.
    [[nodiscard]] virtual int32_t GlobalOnlyID() const = 0;
};

/// A `DynamicArray` whose items are also found by key.
template <std::derived_from<IDynamicDictionary> T>
class DynamicDictionary : public DynamicArray<T> {
public:
    explicit DynamicDictionary(int32_t count) : DynamicArray<T>(count) { dic.reserve(static_cast<size_t>(count)); }

    /// A key that is present is an `ArgumentError`, and changes nothing.
    void Add(std::shared_ptr<T> item) override {
        const bool canJoin = this->CanJoin(item);
        if (IsContain(item->GlobalOnlyID()))
            throw Core::ArgumentError("An item with the same key has already been added.");
        if (!canJoin) return;
        dic.emplace(item->GlobalOnlyID(), item);
        DynamicArray<T>::Add(std::move(item));
    }

    void Remove(std::shared_ptr<T> item) override {
        if (!this->Holds(item)) return;
        dic.erase(item->GlobalOnlyID());
        DynamicArray<T>::Remove(std::move(item));
    }

    void Clear(const typename DynamicBase<T>::Callback& callback = {}) override {
        DynamicArray<T>::Clear(callback);
        dic.clear();
    }

    /// Null for an absent key.
    std::shared_ptr<T> operator[](int32_t key) const { return IsContain(key) ? dic.at(key) : nullptr; }
    [[nodiscard]] bool IsContain(int32_t key) const { return dic.contains(key); }

private:
    std::unordered_map<int32_t, std::shared_ptr<T>> dic;
};
