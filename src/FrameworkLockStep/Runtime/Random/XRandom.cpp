#include "FrameworkLockStep/Runtime/Random/XRandom.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/Error.h"

namespace FrameworkLockStep::Runtime {
namespace {

constexpr double DOUBLE_UNIT = 0x1p-53;
constexpr const char* BadBound = "bound must be positive";

/// The product, rounded on its own. A build that may contract a multiplication and an addition into one fused
/// operation, which rounds once, would otherwise give other bits; no flag reaches past the volatile. Every product that
/// is added to goes through it.
double Product(double left, double right) {
    const volatile double product = left * right;
    return product;
}

/// The natural logarithm of a positive number. The C library's differs between machines in its last bit; this one uses
/// only operations that IEEE 754 rounds exactly: ln m = 2 (z + z^3/3 + z^5/5 + ...) with z = (m - 1) / (m + 1).
double Logarithm(double value) {
    int exponent = 0;
    double mantissa = std::frexp(value, &exponent);
    if (mantissa < std::numbers::sqrt2 / 2) {
        mantissa *= 2;
        --exponent;
    }
    const double z = (mantissa - 1) / (mantissa + 1);
    double series = 0;
    for (int power = 23; power >= 1; power -= 2) series = Product(series, z * z) + 1.0 / power;
    return Product(exponent, std::numbers::ln2) + Product(2 * z, series);
}

}  // namespace

XRandom::XRandom() : XRandom(seedUniquifier() ^ nanoTime()) {}

void XRandom::setSeed(int64_t newSeed) {
    const std::lock_guard lock(m_lock);
    seed = initialScramble(newSeed);
    haveNextNextGaussian = false;
}

int32_t XRandom::next(int32_t bits) {
    seed = Step(seed);
    return static_cast<int32_t>(move_fill_0(seed, Core::WrappingSubtract(maskBit, bits)));
}

void XRandom::nextBytes(std::span<uint8_t> bytes) {
    int32_t draw = 0;
    for (size_t index = 0; index < bytes.size(); ++index) {
        draw = index % 4 == 0 ? next(32) : draw >> 8;
        bytes[index] = static_cast<uint8_t>(draw);
    }
}

int32_t XRandom::nextInt(int32_t bound) {
    if (bound <= 0) throw Core::ArgumentError(BadBound);
    int32_t draw = next(31);
    const int32_t largest = bound - 1;
    if ((bound & largest) == 0) return static_cast<int32_t>(int64_t{bound} * draw >> 31);

    // A draw from the last, incomplete run of `bound` values shows by this overflow, and is taken again.
    while (Core::WrappingAdd(draw - draw % bound, largest) < 0) draw = next(31);
    return draw % bound;
}

int32_t XRandom::nextInt(int32_t min, int32_t max) {
    if (max <= min) return min;
    const int32_t draw = next(32);
    const int64_t magnitude = draw < 0 ? Core::WrappingNegate(draw) : draw;
    return Core::WrappingAdd(min, static_cast<int32_t>(magnitude % Core::WrappingSubtract(max, min)));
}

int64_t XRandom::nextLong() {
    const int64_t high = next(32);
    return Core::WrappingAdd(high << 32, next(32));
}

float XRandom::nextFloat() { return static_cast<float>(next(24)) * 0x1p-24F; }

double XRandom::nextDouble() {
    const int64_t high = next(26);
    return static_cast<double>((high << 27) + next(27)) * DOUBLE_UNIT;
}

double XRandom::nextGaussian() {
    const std::lock_guard lock(m_lock);
    if (std::exchange(haveNextNextGaussian, false)) return nextNextGaussian;
    while (true) {
        const double a = 2 * nextDouble() - 1;  // Doubling is exact, so fused or not gives the same.
        const double b = 2 * nextDouble() - 1;
        const double s = Product(a, a) + Product(b, b);
        if (s >= 1 || s == 0) continue;
        const double factor = std::sqrt(-2 * Logarithm(s) / s);
        nextNextGaussian = b * factor;
        haveNextNextGaussian = true;
        return a * factor;
    }
}

int64_t XRandom::nanoTime() {
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    return now.count() / 100 * 100;
}

int64_t XRandom::seedUniquifier() {
    static std::atomic<int64_t> _seedUniquifier = 8682522807148012;
    return _seedUniquifier = Core::WrappingMultiply(_seedUniquifier.load(), 181783497276652981);
}

}  // namespace FrameworkLockStep::Runtime
