/*
 * Evaluates the polynomial curves by type. Floats and 2D vectors take the raw curve for each
 * component, while the other kinds blend with one clamped factor from `Progress`. The time itself
 * isn't clamped, and `d` must not be 0 because the curve divides by it.
 */
#include "Framework/Runtime/Logic/Easing/Easing.h"

#include <algorithm>

#include <glm/ext/quaternion_geometric.hpp>

namespace Framework::Logic::Easing {
namespace {

using Host::Quaternion;
using Host::Vector2;
using Host::Vector3;

// `OutBackCubic` is at 1.125 after three quarters of the time, which becomes 1 here.
float Progress(float t, float d, EaseType type) {
    return std::clamp(Easing::EasingFloat(t, 0, 1, d, type), 0.0F, 1.0F);
}

}  // namespace

float Easing::EasingFloat(float t, float from, float to, float d, EaseType type) {
    // The enum's value is the index, so this order must match `EaseType`.
    static constexpr Curve byType[] = {Linear,          InOutCubic,    InOutQuintic,   InQuintic,    InQuartic,
                                       InCubic,         InQuadratic,   OutQuintic,     OutQuartic,   OutCubic,
                                       OutInCubic,      BackInCubic,   BackInQuartic,  OutBackCubic, OutBackQuartic,
                                       OutElasticSmall, OutElasticBig, InElasticSmall, InElasticBig};
    // A negative type becomes a huge index, so one comparison rejects both ends.
    const auto index = static_cast<size_t>(type);
    return index < std::size(byType) ? byType[index](t, from, to - from, d) : to - from;
}

Vector2 Easing::EasingVector2(float t, Vector2 from, Vector2 to, float d, EaseType type) {
    return {EasingFloat(t, from.x, to.x, d, type), EasingFloat(t, from.y, to.y, d, type)};
}

Vector3 Easing::EasingVector3(float t, Vector3 from, Vector3 to, float d, EaseType type) {
    return from + (to - from) * Progress(t, d, type);
}

Host::Color Easing::EasingColor(float t, Host::Color from, Host::Color to, float d, EaseType type) {
    const auto blend = [k = Progress(t, d, type)](float start, float end) { return start + (end - start) * k; };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

Quaternion Easing::EasingQuaternion(float t, Quaternion from, Quaternion to, float d, EaseType type) {
    const float k = Progress(t, d, type);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    const Quaternion nearer = glm::dot(from, to) < 0 ? -to : to;
    // A linear blend of two unit quaternions is generally shorter than 1, so it is scaled back to
    // a rotation.
    return glm::normalize(from * (1 - k) + nearer * k);
}

Quaternion Easing::EasingQuaternion(float t, Vector3 from, Vector3 to, float d, EaseType type) {
    return EasingQuaternion(t, Host::FromEulerAngles(from), Host::FromEulerAngles(to), d, type);
}

}  // namespace Framework::Logic::Easing
