#pragma once

#include "Framework/Runtime/Basic/Tools/DynamicArray/DynamicStack.h"

/// Objects for reuse; the latest to come back is the first to go out. Nothing stops one from being given back twice.
template <class T>
class ObjectPool {
public:
    using Callback = typename DynamicStack<T>::Callback;

    /// Without a factory, objects come from their default constructor.
    ObjectPool(Core::Delegate<std::shared_ptr<T>()> factory, int32_t count)
        : _factory(std::move(factory)), buffer(count) {
        if constexpr (std::default_initializable<T>) {
            if (!_factory) _factory = [] { return std::make_shared<T>(); };
        }
    }

    [[nodiscard]] std::shared_ptr<T> Get() {
        auto pooled = buffer.Get();
        CurrentIsCreate = !pooled;
        return pooled ? pooled : _factory();
    }

    /// Null is ignored.
    void GiveBack(std::shared_ptr<T> value) {
        if (value) buffer.Add(std::move(value));
    }

    [[nodiscard]] int32_t Count() const { return buffer.Count(); }
    void Clear(const Callback& callback = {}) { buffer.Clear(callback); }
    void ForEach(const Callback& callback, int32_t start = 0, int32_t step = 1) {
        buffer.ForEach(callback, start, step);
    }

    bool CurrentIsCreate = false;  ///< Whether the last `Get` had to make its object.

private:
    Core::Delegate<std::shared_ptr<T>()> _factory;
    DynamicStack<T> buffer;
};
