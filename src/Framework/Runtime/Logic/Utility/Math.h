#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Numbers.h"
#include "host/math/Geometry.h"

/// Everyday arithmetic for game code. Angles are in degrees, and an integer result that would not fit saturates.
namespace Framework::Logic::Utility::Math {

template <class T>
concept Number = std::signed_integral<T> || std::floating_point<T>;

[[nodiscard]] inline int32_t CeilToInt(float value) { return Core::SaturatingCast<int32_t>(std::ceil(value)); }
[[nodiscard]] inline int32_t FloorToInt(float value) { return Core::SaturatingCast<int32_t>(std::floor(value)); }

/// Away from zero.
[[nodiscard]] inline int32_t CeilBig(float value) { return value > 0 ? CeilToInt(value) : -CeilToInt(-value); }

/// Halves go to the even neighbour.
[[nodiscard]] inline int32_t RoundToInt(float value) { return Core::RoundToEven<int32_t>(value); }

/// 0 counts as negative here, and as positive in `GetSymbolString`.
[[nodiscard]] int32_t GetSymbol(Number auto value) { return value > 0 ? 1 : -1; }
[[nodiscard]] std::string GetSymbolString(Number auto value) { return value >= 0 ? "+" : "-"; }

/// 1 for "+", -1 for "-", and 0 for anything else.
[[nodiscard]] inline int32_t GetSymbol(std::string_view sign) { return sign == "+" ? 1 : sign == "-" ? -1 : 0; }

[[nodiscard]] float Sin(float angle);
[[nodiscard]] float Cos(float angle);

/// 0 points along the third axis, and 90 along the first.
[[nodiscard]] inline Host::Vector3 GetDirection(float angle) { return {Sin(angle), 0, Cos(angle)}; }

/// Turns the shorter way, by `maxDelta` at most.
[[nodiscard]] float MoveTowardsAngle(float current, float target, float maxDelta);

[[nodiscard]] inline float Abs(float value) { return std::abs(value); }
template <std::signed_integral T>
[[nodiscard]] T Abs(T value) {
    return value >= 0 ? value : -std::max(value, -std::numeric_limits<T>::max());
}

template <Number T>
[[nodiscard]] T Min(T left, std::type_identity_t<T> right) {
    return left < right ? left : right;
}
template <Number T>
[[nodiscard]] T Max(T left, std::type_identity_t<T> right) {
    return left > right ? left : right;
}
template <Number T>
[[nodiscard]] T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
[[nodiscard]] Host::Vector3 Clamp(Host::Vector3 value, Host::Vector3 min, Host::Vector3 max);
[[nodiscard]] inline float Clamp01(float value) { return Clamp(value, 0, 1); }

[[nodiscard]] inline float Pow(float f, float p) { return std::pow(f, p); }

/// From the host's shared generator. The integer form leaves `max` out, and the float form includes it.
[[nodiscard]] int32_t Random(int32_t min, int32_t max);
[[nodiscard]] float Random(float min, float max);
[[nodiscard]] inline bool RandomBool() { return Random(0, 2) == 1; }
[[nodiscard]] inline int32_t RandomSymbol() { return RandomBool() ? 1 : -1; }
[[nodiscard]] Host::Color RandomColor();

/// The rows that `count` items take at `lineCount` to a row. For 0 to a row it logs an error and gives 0.
[[nodiscard]] int32_t GetLine(int32_t count, int32_t lineCount);

/// Cut, not rounded, to one, two or three decimals.
[[nodiscard]] float GetFloat1(float value);
[[nodiscard]] float GetFloat2(float value);
[[nodiscard]] float GetFloat3(float value);

/// 3725 seconds are "01:02:05", and "62:05".
[[nodiscard]] std::string GetTime3String(int64_t seconds);
[[nodiscard]] std::string GetTime2String(int64_t seconds);

}  // namespace Framework::Logic::Utility::Math
