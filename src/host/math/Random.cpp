#include "host/math/Random.h"

#include <cmath>
#include <random>

namespace Host::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

int32_t Range(int32_t min, int32_t max) {
    if (min == max) return min;
    using Uniform = std::uniform_int_distribution<int32_t>;
    return (min < max ? Uniform(min, max - 1) : Uniform(max + 1, min))(Generator());
}

float Range(float min, float max) {
    constexpr int32_t steps = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Range(0, steps + 1)) / steps);
}

}  // namespace Host::Random
