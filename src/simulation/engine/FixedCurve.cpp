/*
 * Evaluates a curve in fixed point: the time becomes an offset from the start, the wrap mode of
 * the side on which it falls outside brings it back, and then the samples or, without any, the
 * keys give the value.
 */
#include "simulation/engine/FixedCurve.h"

#include <algorithm>

namespace Simulation {
namespace {

/// Brings an offset from the curve's start into 0 to `duration`.
FixedPoint Wrap(FixedPoint offset, FixedPoint duration, WrapMode mode) {
    // The remainder has the sign of the offset, so a negative one is moved up by a period: with a
    // period of 4, -1 becomes 3. A period of 0 gives 0.
    const auto repeat = [offset](FixedPoint period) {
        const FixedPoint rest = offset % period;
        return rest < 0_fp ? rest + period : rest;
    };
    switch (mode) {
        case WrapMode::Loop: return repeat(duration);
        // With a duration of 4, an offset of 5 stays 5 within the period of 8 and is mirrored to 4
        // - |5 - 4| = 3.
        case WrapMode::PingPong: return duration - Abs(repeat(duration + duration) - duration);
        default: return std::clamp(offset, 0_fp, duration);
    }
}

FixedPoint Interpolate(const std::vector<FixedPoint>& samples, FixedPoint offset, FixedPoint duration) {
    const int64_t last = std::ssize(samples) - 1;
    // Five samples over a duration of 2 put an offset of 0.75 at position 1.5, halfway between
    // samples 1 and 2. A duration of 0 divides to 0, the first sample.
    const FixedPoint position = offset * FixedPoint::FromInt(last) / duration;
    const int64_t index = std::clamp<int64_t>(position.RawValue >> FixedPoint::FractionBits, 0, last);
    const FixedPoint from = samples[static_cast<size_t>(index)];
    const FixedPoint to = samples[static_cast<size_t>(std::min(index + 1, last))];
    return from + (to - from) * (position - FixedPoint::FromInt(index));
}

FixedPoint Hermite(const std::vector<FixedCurve::Key>& keys, FixedPoint time) {
    // The first key strictly later than the time, so `span` is above 0 even where keys share a
    // time. There must be at least one key.
    const auto next = std::ranges::find_if(keys, [time](const FixedCurve::Key& key) { return key.Time > time; });
    if (next == keys.begin()) return next->Value;
    const FixedCurve::Key& from = next[-1];
    if (next == keys.end()) return from.Value;

    const FixedPoint span = next->Time - from.Time;
    const FixedPoint t = (time - from.Time) / span;
    const FixedPoint rest = 1_fp - t;
    const FixedPoint bulge = (from.OutTangent * rest - next->InTangent * t) * span * t * rest;
    return from.Value + (next->Value - from.Value) * t * t * (3_fp - t - t) + bulge;
}

}  // namespace

FixedPoint FixedCurve::Evaluate(FixedPoint time) const {
    // Not below 0, since `std::clamp` needs its bounds in order.
    const FixedPoint duration = std::max(EndTime - StartTime, 0_fp);
    FixedPoint offset = time - StartTime;
    if (time < StartTime) offset = Wrap(offset, duration, PreWrapMode);
    if (time > EndTime) offset = Wrap(offset, duration, PostWrapMode);

    if (!Samples.empty()) return Interpolate(Samples, offset, duration);
    return Keys.empty() ? 0_fp : Hermite(Keys, StartTime + offset);
}

}  // namespace Simulation
