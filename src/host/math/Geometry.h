#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include "core/reflection/Reflection.h"

namespace Host {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// Whether they differ by less than a millionth of the larger.
[[nodiscard]] inline bool Approximately(float a, float b) {
    const float relative = 1e-6F * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

/// Turns by the angles in degrees about z, then x, then y.
[[nodiscard]] Quaternion FromEulerAngles(Vector3 degrees);

/// The inverse, with each angle from 0 up to 360.
[[nodiscard]] Vector3 ToEulerAngles(Quaternion rotation);

/// Channels from 0 to 1.
struct Color {
    VELKO_CLASS(Color);

    /// Reads "#RRGGBB" or "#RRGGBBAA". Throws `FormatError`.
    [[nodiscard]] static Color Parse(std::string_view text);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

struct Color32 {
    VELKO_CLASS(Color32);

    [[nodiscard]] static Color32 Parse(std::string_view text);

    /// Clamps and rounds each channel.
    [[nodiscard]] static Color32 From(const Color& color);
    [[nodiscard]] Color ToColor() const;

    bool operator==(const Color32&) const = default;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

struct Rect {
    VELKO_CLASS(Rect);

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] Vector2 Center() const { return Min() + Size() * 0.5F; }

    /// The low edges are inside, the high ones outside.
    [[nodiscard]] bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// An axis-aligned box.
struct Bounds {
    VELKO_CLASS(Bounds);

    bool operator==(const Bounds&) const = default;

    Vector3 center;
    Vector3 extents;  ///< Half the size.
};

}  // namespace Host

namespace Core {

void DescribeType(TypeBuilder<Host::Vector2>& type);
void DescribeType(TypeBuilder<Host::Vector3>& type);
void DescribeType(TypeBuilder<Host::Vector4>& type);
void DescribeType(TypeBuilder<Host::Quaternion>& type);
void DescribeType(TypeBuilder<Host::Matrix>& type);

}  // namespace Core
