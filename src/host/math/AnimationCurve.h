#pragma once

#include <vector>

#include "core/reflection/Reflection.h"

namespace Host {

struct Keyframe {
    VELKO_CLASS(Keyframe);

    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< Slopes, in value per second. An infinite one makes a step.
    float outTangent = 0;
};

/// A cubic Hermite spline through keyframes, which are in order of time.
struct AnimationCurve {
    VELKO_CLASS(AnimationCurve);

    [[nodiscard]] static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    /// Before the first key and after the last, that key's value; 0 without keys.
    [[nodiscard]] float Evaluate(float time) const;

    std::vector<Keyframe> keys;
};

}  // namespace Host
