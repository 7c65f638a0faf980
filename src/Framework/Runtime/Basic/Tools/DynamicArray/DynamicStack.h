#pragma once

#include "Framework/Runtime/Basic/Tools/DynamicArray/DynamicBase.h"

/// Last in, first out.
template <class T>
class DynamicStack : public DynamicBase<T> {
public:
    using DynamicBase<T>::DynamicBase;

    /// Null when the stack is empty.
    virtual std::shared_ptr<T> Get() {
        if (this->buffer.empty()) return nullptr;
        auto top = std::move(this->buffer.back());
        this->buffer.pop_back();
        return top;
    }

    virtual void Add(std::shared_ptr<T> value) { this->buffer.push_back(std::move(value)); }
};
