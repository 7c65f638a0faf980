#pragma once

#include <string>
#include <string_view>

#include "sdk/base/Base/Unbox.h"

namespace VelkoBase::Runtime::FSM {

/// Values of any type under text keys, fit to be the context of a `StateMachine`.
class StateMachineContext {
public:
    template <class V>
    void Set(std::string key, V value) {
        _data.Set(std::move(key), Core::Value::Box(std::move(value)));
    }

    /// A `KeyNotFoundError` for a missing key, and an `InvalidCastError` when it holds none or another type.
    template <class V>
    [[nodiscard]] V Get(std::string_view key) const {
        const Core::Value* stored = _data.Find(key);
        if (!stored) throw Core::KeyNotFoundError(Core::Format("The key '{0}' was not found in the context.", key));
        if (auto value = Velko::Base::Unbox<V>(*stored)) return std::move(*value);
        throw Core::InvalidCastError(Core::Format("The value associated with key '{0}' cannot be cast to type '{1}'.",
                                                  key, Core::TypeOf<V>().Name()));
    }

private:
    Core::Value::Map _data;
};

}  // namespace VelkoBase::Runtime::FSM
