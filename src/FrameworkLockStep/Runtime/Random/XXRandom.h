#pragma once

#include <algorithm>
#include <cstdint>

#include "FrameworkLockStep/Runtime/Random/Congruential.h"
#include "simulation/engine/FixedPoint.h"

namespace FrameworkLockStep::Runtime {

/// The generator for battle logic. A draw takes one step unless it says otherwise, and a copy goes on with the same
/// sequence. Bounded draws are remainders, with the bias that this brings: peers must draw the same.
///
/// Draw once in a statement: the order in which arguments are evaluated differs between compilers.
class XXRandom : Congruential {
    using FixedPoint = Simulation::FixedPoint;

public:
    explicit constexpr XXRandom(uint32_t seed) : _randSeed(seed) {}
    explicit constexpr XXRandom(int64_t seed) : _randSeed(seed) {}
    explicit constexpr XXRandom(int32_t seed) : _randSeed(seed) {}

    /// The state: a generator made from it goes on where this one stands.
    [[nodiscard]] constexpr int64_t Seed() const { return _randSeed; }
    constexpr void SetSeed(uint32_t seed) { _randSeed = seed; }

    constexpr uint32_t NextUInt32() {
        _randSeed = Step(_randSeed);
        return static_cast<uint32_t>(_randSeed >> (maskBit - bits));
    }

    /// Below `max`, whose sign is ignored; any value for 0.
    constexpr uint32_t Next(uint32_t max) { return max == 0 ? NextUInt32() : NextUInt32() % max; }
    constexpr int32_t Next(int32_t max) { return Signed(Next(Unsigned(max < 0 ? Core::WrappingNegate(max) : max))); }

    /// From `min` to below `max`; any value when they are equal.
    constexpr uint32_t Range(uint32_t min, uint32_t max) { return min + Next(max - min); }

    /// From `min` to below `max`; `min`, without a step, when that leaves at most one value.
    constexpr int32_t Range(int32_t min, int32_t max) {
        if (Core::WrappingSubtract(max, 1) <= min) return min;
        return Core::WrappingAdd(min, Next(Core::WrappingSubtract(max, min)));
    }

    /// The bounds of these two may come in either order. Equal ones take no step.
    constexpr int32_t Next(int32_t minInclusive, int32_t maxExclusive) {
        return Between(minInclusive, maxExclusive, 0);
    }
    constexpr int32_t NextInclusive(int32_t minInclusive, int32_t maxInclusive) {
        return Between(minInclusive, maxInclusive, 1);
    }

    /// From 0 to below 1.
    constexpr FixedPoint NextFp() { return FixedPoint::FromRaw(NextUInt32() >> FixedPoint::FractionBits); }

    /// The bounds may come in either order. Equal ones take a step too.
    constexpr FixedPoint Next(FixedPoint minInclusive, FixedPoint maxExclusive) {
        const auto [low, high] = std::minmax(minInclusive, maxExclusive);
        return low + NextFp() * (high - low);
    }

    /// The span wraps, so this gives the largest number, or once in 65536 draws the smallest. Peers do the same.
    constexpr FixedPoint Next() { return Next(FixedPoint::MinValue(), FixedPoint::MaxValue()); }

private:
    static constexpr int32_t bits = 32;

    static constexpr int32_t Signed(uint32_t value) { return static_cast<int32_t>(value); }
    static constexpr uint32_t Unsigned(int32_t value) { return static_cast<uint32_t>(value); }

    constexpr int32_t Between(int32_t first, int32_t second, uint32_t beyond) {
        if (first == second) return first;
        const auto [low, high] = std::minmax(first, second);
        const uint32_t span = Unsigned(high) - Unsigned(low) + beyond;
        return Signed(span == 0 ? NextUInt32() : Unsigned(low) + Next(span));
    }

    int64_t _randSeed;
};

}  // namespace FrameworkLockStep::Runtime
