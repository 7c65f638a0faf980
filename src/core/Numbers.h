#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

namespace Core {

/// Cuts towards zero, giving the nearest limit for what does not fit and 0 for NaN.
template <std::integral To, std::floating_point From>
[[nodiscard]] constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

/// The nearest integer, halves going to the even neighbour.
template <std::integral To, std::floating_point From>
[[nodiscard]] To RoundToEven(From value) {
    return SaturatingCast<To>(std::nearbyint(value));
}

namespace Detail {
/// Unsigned, and wide enough not to be promoted back to `int`.
template <class T>
using Wrapping = std::make_unsigned_t<std::common_type_t<T, unsigned>>;
}  // namespace Detail

template <std::integral T>
[[nodiscard]] constexpr T WrappingAdd(T left, std::type_identity_t<T> right) {
    return static_cast<T>(static_cast<Detail::Wrapping<T>>(left) + static_cast<Detail::Wrapping<T>>(right));
}

template <std::integral T>
[[nodiscard]] constexpr T WrappingSubtract(T left, std::type_identity_t<T> right) {
    return static_cast<T>(static_cast<Detail::Wrapping<T>>(left) - static_cast<Detail::Wrapping<T>>(right));
}

template <std::integral T>
[[nodiscard]] constexpr T WrappingMultiply(T left, std::type_identity_t<T> right) {
    return static_cast<T>(static_cast<Detail::Wrapping<T>>(left) * static_cast<Detail::Wrapping<T>>(right));
}

template <std::integral T>
[[nodiscard]] constexpr T WrappingNegate(T value) {
    return WrappingSubtract(T(0), value);
}

}  // namespace Core
