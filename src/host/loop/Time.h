#pragma once

#include <chrono>
#include <cstdint>

#include "core/Delegate.h"

namespace Host {

/// Gives the time since some fixed moment, and never runs backwards.
using Clock = Core::Delegate<std::chrono::nanoseconds()>;

/// The host's time, in seconds. All but `Now` and `RealTime` stand still within a frame. Main thread only.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02F;

    /// The length of this frame: times the time scale, and as the clock measured it.
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();

    /// Their sums, from the start up to this frame.
    [[nodiscard]] static float Scaled();
    [[nodiscard]] static double ScaledAsDouble();
    [[nodiscard]] static float Unscaled();

    /// What the clock says at this moment, counted from the start.
    [[nodiscard]] static std::chrono::nanoseconds Now();
    [[nodiscard]] static float RealTime();

    /// 1 during the first frame.
    [[nodiscard]] static int64_t FrameCount();

    /// Takes effect with the next frame. A negative scale counts as 0.
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);

private:
    friend class Engine;

    static void Start(Clock clock, float longestFrame);
    static void BeginFrame();
    static bool TakeFixedStep();
};

}  // namespace Host
