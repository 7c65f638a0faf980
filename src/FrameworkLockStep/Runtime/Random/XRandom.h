#pragma once

#include <cstdint>
#include <mutex>
#include <span>

#include "FrameworkLockStep/Runtime/Random/Congruential.h"

namespace FrameworkLockStep::Runtime {

/// The general generator. One seed gives the same bits on every machine, in the floating-point draws too.
/// Only `setSeed` and `nextGaussian` lock it, so two threads must not draw at once.
class XRandom : Congruential {
public:
    /// Seeds from the clock, which is never right inside a battle.
    XRandom();
    explicit XRandom(int64_t initialSeed) : seed(initialScramble(initialSeed)) {}

    void setSeed(int64_t newSeed);

    /// Takes one step, and gives the top `bits` of the state, cut to 32.
    int32_t next(int32_t bits);

    /// One step for every four bytes, the lowest byte first.
    void nextBytes(std::span<uint8_t> bytes);

    int32_t nextInt() { return next(32); }

    /// From 0 to below `bound`, without bias. A bound that is not positive is an `ArgumentError`.
    int32_t nextInt(int32_t bound);

    /// From `min` to below `max`; `min`, without a step, when there is no such value. One draw in 2^32 has no absolute
    /// value and may fall below `min`, as it does for peers.
    int32_t nextInt(int32_t min, int32_t max);

    int64_t nextLong();
    bool nextBoolean() { return next(1) != 0; }

    /// From 0 to below 1.
    float nextFloat();
    double nextDouble();

    /// Normally distributed around 0, with a deviation of 1. Values come in pairs, and the second takes no step.
    double nextGaussian();

    /// The wall clock, in steps of 100 nanoseconds.
    [[nodiscard]] static int64_t nanoTime();

    /// Another value at every call, so that generators made at one instant differ.
    static int64_t seedUniquifier();

    [[nodiscard]] static constexpr int64_t initialScramble(int64_t value) { return (value & mask) ^ multiplier; }

    /// Shifts right, filling with zeroes. Any count is allowed.
    [[nodiscard]] static constexpr int64_t move_fill_0(int64_t value, int32_t bits) {
        if (bits < 1) return value;
        return bits < 64 ? static_cast<int64_t>(static_cast<uint64_t>(value) >> bits) : 0;
    }

private:
    int64_t seed;
    double nextNextGaussian = 0;
    bool haveNextNextGaussian = false;
    std::mutex m_lock;
};

}  // namespace FrameworkLockStep::Runtime
