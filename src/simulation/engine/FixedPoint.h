#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Numbers.h"

namespace Simulation {

/// The number of the simulation: 64 bits, of which 16 are the fraction. Every operation gives the same bits on every
/// machine. None fails: what overflows wraps, and a division by zero gives 0.
struct FixedPoint {
    static constexpr int FractionBits = 16;
    static constexpr int64_t RawOne = int64_t{1} << FractionBits;

    constexpr FixedPoint() = default;

    [[nodiscard]] static constexpr FixedPoint FromRaw(int64_t raw) {
        FixedPoint number;
        number.RawValue = raw;
        return number;
    }
    [[nodiscard]] static constexpr FixedPoint FromInt(int64_t value) { return FromRaw(value << FractionBits); }
    [[nodiscard]] static constexpr FixedPoint One() { return FromRaw(RawOne); }
    [[nodiscard]] static constexpr FixedPoint MinValue() { return FromRaw(std::numeric_limits<int64_t>::min()); }
    [[nodiscard]] static constexpr FixedPoint MaxValue() { return FromRaw(std::numeric_limits<int64_t>::max()); }

    /// For showing only: a float must never find its way back into a simulation.
    [[nodiscard]] constexpr float AsFloat() const { return static_cast<float>(RawValue) / RawOne; }
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] constexpr int32_t GetHashCode() const { return static_cast<int32_t>(RawValue ^ (RawValue >> 32)); }

    constexpr auto operator<=>(const FixedPoint&) const = default;

    constexpr FixedPoint operator-() const { return FromRaw(Core::WrappingNegate(RawValue)); }
    constexpr FixedPoint operator+(FixedPoint other) const {
        return FromRaw(Core::WrappingAdd(RawValue, other.RawValue));
    }
    constexpr FixedPoint operator-(FixedPoint other) const {
        return FromRaw(Core::WrappingSubtract(RawValue, other.RawValue));
    }

    /// Rounds down. The raw product is taken in 64 bits, so a result beyond 2^31 wraps.
    constexpr FixedPoint operator*(FixedPoint other) const {
        return FromRaw(Core::WrappingMultiply(RawValue, other.RawValue) >> FractionBits);
    }

    /// Cuts towards zero. The dividend is shifted in 64 bits, so one beyond 2^31 wraps. A divisor of zero gives zero,
    /// as the engine defines it: nothing traps, and every peer gets the same.
    constexpr FixedPoint operator/(FixedPoint other) const {
        const int64_t dividend = RawValue << FractionBits;
        if (other.RawValue == 0) return {};
        return FromRaw(other.RawValue == -1 ? Core::WrappingNegate(dividend) : dividend / other.RawValue);
    }

    /// Has the sign of the dividend.
    constexpr FixedPoint operator%(FixedPoint other) const {
        return FromRaw(other.RawValue == 0 || other.RawValue == -1 ? 0 : RawValue % other.RawValue);
    }

    constexpr FixedPoint& operator+=(FixedPoint other) { return *this = *this + other; }
    constexpr FixedPoint& operator-=(FixedPoint other) { return *this = *this - other; }
    constexpr FixedPoint& operator*=(FixedPoint other) { return *this = *this * other; }
    constexpr FixedPoint& operator/=(FixedPoint other) { return *this = *this / other; }

    int64_t RawValue = 0;
};

[[nodiscard]] constexpr FixedPoint Abs(FixedPoint value) { return value.RawValue < 0 ? -value : value; }

inline namespace Literals {
/// A whole number: `3_fp`. A fraction is a quotient: `1_fp / 4_fp`.
consteval FixedPoint operator""_fp(unsigned long long value) {
    return FixedPoint::FromInt(static_cast<int64_t>(value));
}
}  // namespace Literals

}  // namespace Simulation
