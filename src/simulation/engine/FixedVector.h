/*
 * Provides the vectors and axis-aligned rectangles of the simulation, built on `FixedPoint` and so
 * sharing its wrapping and its zero for a division by zero. Movement and collision are worked out
 * in two dimensions, and the conversions between the vectors map the second coordinate to the
 * height-free Z axis.
 */
#pragma once

#include "simulation/engine/FixedPoint.h"

namespace Simulation {

struct FixedVector2 {
    /// Rounded down. The squares are summed in 128 bits, so they neither overflow nor vanish.
    [[nodiscard]] FixedPoint Magnitude() const;

    /// The zero vector stays as it is.
    [[nodiscard]] FixedVector2 Normalized() const { return *this / Magnitude(); }

    constexpr FixedVector2 operator-() const { return {-X, -Y}; }
    constexpr FixedVector2 operator+(FixedVector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr FixedVector2 operator-(FixedVector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr FixedVector2 operator*(FixedPoint factor) const { return {X * factor, Y * factor}; }
    // A zero divisor gives the zero vector, on which `Normalized` relies.
    constexpr FixedVector2 operator/(FixedPoint divisor) const { return {X / divisor, Y / divisor}; }
    constexpr FixedVector2& operator+=(FixedVector2 other) { return *this = *this + other; }
    constexpr FixedVector2& operator-=(FixedVector2 other) { return *this = *this - other; }
    // Compares the raw bits, with no tolerance.
    constexpr bool operator==(const FixedVector2&) const = default;

    FixedPoint X;
    FixedPoint Y;
};

/// The plane of the 2D world is X and Z; Y is up.
struct FixedVector3 {
    // The second coordinate becomes Z and the height is 0: (1, 2) turns into (1, 0, 2).
    [[nodiscard]] static constexpr FixedVector3 OnGround(FixedVector2 point) { return {point.X, {}, point.Y}; }
    // Drops the height, so going back through `OnGround` does not restore it.
    [[nodiscard]] constexpr FixedVector2 XZ() const { return {X, Z}; }

    constexpr FixedVector3 operator+(FixedVector3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr FixedVector3 operator-(FixedVector3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr FixedVector3 operator*(FixedPoint factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr bool operator==(const FixedVector3&) const = default;

    FixedPoint X;
    FixedPoint Y;
    FixedPoint Z;
};

/// A rectangle along the axes. Its edges belong to it.
struct FixedBounds2 {
    // The extents are half the size: a center of 5 with extents of 2 spans 3 to 7. A negative
    // extent gives an empty rectangle.
    [[nodiscard]] static constexpr FixedBounds2 Around(FixedVector2 center, FixedVector2 extents) {
        return {center - extents, center + extents};
    }

    // A single point or a line is not empty, so rectangles that merely touch still have an
    // intersection.
    [[nodiscard]] constexpr bool IsEmpty() const { return Min.X > Max.X || Min.Y > Max.Y; }
    [[nodiscard]] constexpr bool Contains(FixedVector2 point) const {
        return Min.X <= point.X && point.X <= Max.X && Min.Y <= point.Y && point.Y <= Max.Y;
    }
    // The sum must stay within 2^31, as it is the dividend of a fixed-point division.
    [[nodiscard]] constexpr FixedVector2 Center() const { return (Min + Max) / 2_fp; }
    // A point inside comes back unchanged.
    [[nodiscard]] FixedVector2 ClosestPoint(FixedVector2 point) const;
    [[nodiscard]] FixedBounds2 Intersection(const FixedBounds2& other) const;

    FixedVector2 Min;
    FixedVector2 Max;
};

}  // namespace Simulation
