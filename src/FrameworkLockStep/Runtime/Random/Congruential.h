#pragma once

#include <cstdint>

#include "core/Numbers.h"

namespace FrameworkLockStep::Runtime {

/// The 48-bit linear congruential recurrence that both generators run on.
struct Congruential {
    static constexpr int64_t multiplier = 0x5DEECE66D;
    static constexpr int64_t addend = 11;
    static constexpr int32_t maskBit = 48;
    static constexpr int64_t mask = (int64_t{1} << maskBit) - 1;

    [[nodiscard]] static constexpr int64_t Step(int64_t state) {
        return Core::WrappingAdd(Core::WrappingMultiply(state, multiplier), addend) & mask;
    }
};

}  // namespace FrameworkLockStep::Runtime
