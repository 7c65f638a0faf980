#pragma once

#include <bit>
#include <cstdint>

#include "simulation/engine/FixedPoint.h"

/// Conversions, and arithmetic with more room than the operators have. Each rounds in its own way, and peers rely on
/// it.
namespace FrameworkLockStep::Runtime::FPExtendsion {

using Simulation::FixedPoint;

/// Wraps beyond 2^47.
[[nodiscard]] constexpr FixedPoint ToFp(int64_t value) { return FixedPoint::FromInt(value); }

/// `value / d`, cut towards zero; 0 when `d` is 0.
[[nodiscard]] constexpr FixedPoint ToFp(int32_t value, int32_t d) {
    return FixedPoint::FromRaw(d == 0 ? 0 : ToFp(value).RawValue / d);
}

/// Halves go towards plus infinity.
[[nodiscard]] constexpr int64_t RoundToLong(FixedPoint fp) { return (fp.RawValue >> 16) + (fp.RawValue >> 15 & 1); }

/// Rounds down, and is exact whenever the result fits.
[[nodiscard]] constexpr FixedPoint Mul(FixedPoint x, FixedPoint y) {
    return FixedPoint::FromRaw(static_cast<int64_t>(__int128_t{x.RawValue} * y.RawValue >> 16));
}

/// Of two raw values. Halves go away from zero, what does not fit saturates, and a divisor of 0 gives 0.
[[nodiscard]] FixedPoint Div(int64_t xl, int64_t yl);
[[nodiscard]] inline FixedPoint Div(FixedPoint x, FixedPoint y) { return Div(x.RawValue, y.RawValue); }

/// 64 for 0.
[[nodiscard]] constexpr int32_t CountLeadingZeroes(uint64_t x) { return std::countl_zero(x); }

}  // namespace FrameworkLockStep::Runtime::FPExtendsion
