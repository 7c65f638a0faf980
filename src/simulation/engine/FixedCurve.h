#pragma once

#include <vector>

#include "core/Enum.h"
#include "simulation/engine/FixedPoint.h"

namespace Simulation {

enum class WrapMode : int32_t { Clamp, Loop, PingPong };
VELKO_ENUM(WrapMode, Clamp, Loop, PingPong)

/// A baked curve: samples at even steps from `StartTime` to `EndTime`, and the keys that they were taken from.
/// The original wrap modes, the resolution and the tangent modes are kept for the authoring tool, and never read here.
struct FixedCurve {
    struct Key {
        bool operator==(const Key&) const = default;

        FixedPoint Time;
        FixedPoint Value;
        FixedPoint InTangent{};  ///< Slopes, in value per unit of time.
        FixedPoint OutTangent{};
        int32_t TangentMode = 0;
        uint8_t TangentModeLeft = 0;
        uint8_t TangentModeRight = 0;
    };

    /// Linear between the samples. Without samples, a cubic Hermite spline through the keys; without either, 0.
    [[nodiscard]] FixedPoint Evaluate(FixedPoint time) const;

    bool operator==(const FixedCurve&) const = default;

    int32_t OriginalPreWrapMode = 0;
    int32_t OriginalPostWrapMode = 0;
    int32_t Resolution = 0;
    FixedPoint StartTime;
    FixedPoint EndTime;
    WrapMode PreWrapMode = WrapMode::Clamp;
    WrapMode PostWrapMode = WrapMode::Clamp;
    std::vector<FixedPoint> Samples;
    std::vector<Key> Keys;  ///< In order of time.
};

}  // namespace Simulation
