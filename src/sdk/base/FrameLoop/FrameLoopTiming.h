#pragma once

#include <cstdint>

namespace Velko::Base {

/// Points in a frame: the start and the end of each of its eight stages.
enum class FrameLoopTiming : int32_t {
    Input,
    LastInput,
    Start,
    LastStart,
    FixedStep,
    LastFixedStep,
    Update,
    LastUpdate,
    Routines,
    LastRoutines,
    LateUpdate,
    LastLateUpdate,
    Draw,
    LastDraw,
    EndOfFrame,
    LastEndOfFrame,
};

/// Sets of those points: bit n stands for the one numbered n.
enum class InjectFrameLoopTimings : int32_t { All = 65535, Standard = 30037, Minimum = 8464 };

[[nodiscard]] constexpr InjectFrameLoopTimings BitOf(FrameLoopTiming timing) {
    return static_cast<InjectFrameLoopTimings>(1 << static_cast<int32_t>(timing));
}

}  // namespace Velko::Base
