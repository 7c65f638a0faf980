#pragma once

#include <optional>

#include "core/reflection/Reflection.h"

namespace Velko::Base {

/// Undoes `Value::Box`: what the value holds, as the `T` that was put in. Nothing is converted, so the result is none
/// for any other type, and for none.
template <class T>
[[nodiscard]] std::optional<T> Unbox(const Core::Value& value) {
    const auto unlessEmpty = [](auto held) { return held ? std::optional<T>(std::move(held)) : std::nullopt; };
    if constexpr (std::is_same_v<T, Core::Value>) {
        return value.IsNone() ? std::nullopt : std::optional<T>(value);
    } else if constexpr (Core::Detail::IsInstanceOf<T, std::shared_ptr>) {
        return unlessEmpty(value.AsShared<typename T::element_type>());
    } else if constexpr (Core::Detail::IsInstanceOf<T, Core::Ref>) {
        return unlessEmpty(value.AsRef<std::remove_pointer_t<decltype(T().Get())>>());
    } else if constexpr (Core::Detail::IsInstanceOf<T, std::optional>) {
        return unlessEmpty(Unbox<typename T::value_type>(value));
    } else {
        const T* held = value.TryAs<T>();
        return held ? std::optional<T>(*held) : std::nullopt;
    }
}

}  // namespace Velko::Base
