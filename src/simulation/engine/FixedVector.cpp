/*
 * Works out lengths by an integer square root, and clamps points and rectangles by minima and
 * maxima.
 */
#include "simulation/engine/FixedVector.h"

#include <algorithm>
#include <bit>

namespace Simulation {

FixedPoint FixedVector2::Magnitude() const {
    const auto x = static_cast<uint64_t>(Abs(X).RawValue);
    const auto y = static_cast<uint64_t>(Abs(Y).RawValue);
    const auto square = [](uint64_t value) { return __uint128_t{value} * value; };
    const __uint128_t sum = square(x) + square(y);

    // The root is below twice the longer side, so it has at most one bit more.
    uint64_t root = 0;
    // Tries the bits from the highest down and keeps each whose square still fits. The root of the
    // squared raw values is itself a raw value, so no shift follows. Bit 62 is the highest of a
    // positive `int64_t`.
    for (int bit = std::min(64 - std::countl_zero(x | y), 62); bit >= 0; --bit) {
        if (const uint64_t tried = root | uint64_t{1} << bit; square(tried) <= sum) root = tried;
    }
    return FixedPoint::FromRaw(static_cast<int64_t>(root));
}

FixedVector2 FixedBounds2::ClosestPoint(FixedVector2 point) const {
    return {std::min(std::max(point.X, Min.X), Max.X), std::min(std::max(point.Y, Min.Y), Max.Y)};
}

// Rectangles apart give a `Min` beyond `Max`: 0 to 2 and 3 to 5 become 3 to 2, which `IsEmpty`
// reports.
FixedBounds2 FixedBounds2::Intersection(const FixedBounds2& other) const {
    return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
            {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
}

}  // namespace Simulation
