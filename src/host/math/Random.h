#pragma once

#include <cstdint>

/// The generator that everybody shares. It differs from run to run unless seeded, and is not for battles or keys.
/// Main thread only.
namespace Host::Random {

void Seed(uint32_t seed);

/// From `min` up to but not including `max`; `min` when they are equal.
[[nodiscard]] int32_t Range(int32_t min, int32_t max);

/// From `min` to `max`, both included.
[[nodiscard]] float Range(float min, float max);

}  // namespace Host::Random
