/*
 * Does the arithmetic that needs more than a line in the header: angles in degrees, random values,
 * cuts to a few decimals and clock strings. The functions keep no state of their own, but the
 * random ones draw from the host's shared generator, so each call moves its sequence on.
 */
#include "Framework/Runtime/Logic/Utility/Math.h"

#include "Log/Runtime/VLog.h"
#include "host/math/Random.h"

namespace Framework::Logic::Utility::Math {
namespace {

float ToRadians(float angle) { return angle * 3.1415927F / 180; }

// Cuts towards zero through an integer: 1.29 by 10 is 12.9, then 12, then 1.2. Scaled values
// beyond the 32-bit range saturate.
float Cut(float value, float factor) {
    return static_cast<float>(Core::SaturatingCast<int32_t>(value * factor)) / factor;
}

}  // namespace

float Sin(float angle) { return std::sin(ToRadians(angle)); }
float Cos(float angle) { return std::cos(ToRadians(angle)); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float difference = target - current;
    // Folds the difference into 0 to 360, and the next line into -180 to 180. From 350 to 10 it
    // goes from -340 to 20, so a step of 5 gives 355. The result is not folded: a step of 15 gives
    // 365.
    difference -= std::floor(difference / 360) * 360;
    if (difference > 180) difference -= 360;
    if (-maxDelta < difference && difference < maxDelta) return target;
    return current + (difference >= 0 ? maxDelta : -maxDelta);
}

Host::Vector3 Clamp(Host::Vector3 value, Host::Vector3 min, Host::Vector3 max) {
    return {Clamp(value.x, min.x, max.x), Clamp(value.y, min.y, max.y), Clamp(value.z, min.z, max.z)};
}

int32_t Random(int32_t min, int32_t max) { return Host::Random::Range(min, max); }
float Random(float min, float max) { return Host::Random::Range(min, max); }

Host::Color RandomColor() {
    Host::Color color;
    // The float literals matter, as the integer overload would leave out 1 and give only 0.
    for (float* channel : {&color.r, &color.g, &color.b}) *channel = Random(0.0F, 1.0F);
    return color;
}

int32_t GetLine(int32_t count, int32_t lineCount) {
    if (lineCount != 0) return CeilToInt(static_cast<float>(count) / static_cast<float>(lineCount));
    VLog::LogError(Core::Format("VaskMath.GetLine({0},{1}) error.", count, lineCount));
    return 0;
}

float GetFloat1(float value) { return Cut(value, 10); }
float GetFloat2(float value) { return Cut(value, 100); }
float GetFloat3(float value) { return Cut(value, 1000); }

std::string GetTime3String(int64_t seconds) {
    return Core::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string GetTime2String(int64_t seconds) { return Core::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60); }

}  // namespace Framework::Logic::Utility::Math
