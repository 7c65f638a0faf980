#include "host/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Host {

VELKO_DESCRIBE(Keyframe) { VELKO_FIELDS(time, value, inTangent, outTangent); }
VELKO_DESCRIBE(AnimationCurve) { VELKO_FIELDS(keys); }

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    if (startTime == endTime) return {{{startTime, startValue}}};
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Keyframe& from = next[-1];
    if (next == keys.end() || std::isinf(from.outTangent) || std::isinf(next->inTangent)) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

}  // namespace Host
