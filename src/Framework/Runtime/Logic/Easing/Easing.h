#pragma once

#include <cstdint>

#include "core/Enum.h"
#include "host/math/Geometry.h"

namespace Framework::Logic::Easing {

enum class EaseType : int32_t {
    Linear,
    InOutCubic,
    InOutQuintic,
    InQuintic,
    InQuartic,
    InCubic,
    InQuadratic,
    OutQuintic,
    OutQuartic,
    OutCubic,
    OutInCubic,
    BackInCubic,
    BackInQuartic,
    OutBackCubic,
    OutBackQuartic,
    OutElasticSmall,
    OutElasticBig,
    InElasticSmall,
    InElasticBig,
};
VELKO_ENUM(EaseType, Linear, InOutCubic, InOutQuintic, InQuintic, InQuartic, InCubic, InQuadratic, OutQuintic,
           OutQuartic, OutCubic, OutInCubic, BackInCubic, BackInQuartic, OutBackCubic, OutBackQuartic, OutElasticSmall,
           OutElasticBig, InElasticSmall, InElasticBig)

/// Polynomial curves from 0 to 1. The back and elastic ones leave that range on the way.
class Easing {
public:
    Easing() = delete;

    /// The coefficients of u to the fifth power down to u. A curve is called like a function:
    /// `Easing::OutCubic(time, begion, change, duration)`.
    struct Curve {
        constexpr float operator()(float time, float begion, float change, float duration) const {
            const float u = time / duration;
            return begion + change * (((((u5 * u + u4) * u + u3) * u + u2) * u + u1) * u);
        }

        float u5, u4, u3, u2, u1;
    };

    static constexpr Curve Linear{0, 0, 0, 0, 1};
    static constexpr Curve InOutCubic{0, 0, -2, 3, 0};
    static constexpr Curve InOutQuintic{6, -15, 10, 0, 0};
    static constexpr Curve InQuintic{1, 0, 0, 0, 0};
    static constexpr Curve InQuartic{0, 1, 0, 0, 0};
    static constexpr Curve InCubic{0, 0, 1, 0, 0};
    static constexpr Curve InQuadratic{0, 0, 0, 1, 0};
    static constexpr Curve OutQuintic{1, -5, 10, -10, 5};
    static constexpr Curve OutQuartic{0, -1, 4, -6, 4};
    static constexpr Curve OutCubic{0, 0, 1, -3, 3};
    static constexpr Curve OutInCubic{0, 0, 4, -6, 3};
    static constexpr Curve BackInCubic{0, 0, 4, -3, 0};
    static constexpr Curve BackInQuartic{0, 2, 2, -3, 0};
    static constexpr Curve OutBackCubic{0, 0, 4, -9, 6};
    static constexpr Curve OutBackQuartic{0, -2, 10, -15, 8};
    static constexpr Curve OutElasticSmall{33, -106, 126, -67, 15};
    static constexpr Curve OutElasticBig{56, -175, 200, -100, 20};
    static constexpr Curve InElasticSmall{33, -59, 32, -5, 0};
    static constexpr Curve InElasticBig{56, -105, 60, -10, 0};
    static constexpr Curve OutInQuartic{0, 0, 6, -9, 4};

    /// The value at time `t` of a move that takes `d`. These two overshoot with the curve. A type that is no enumerator
    /// gives `to - from`.
    [[nodiscard]] static float EasingFloat(float t, float from, float to, float d, EaseType type);
    [[nodiscard]] static Host::Vector2 EasingVector2(float t, Host::Vector2 from, Host::Vector2 to, float d,
                                                     EaseType type);

    /// These stay between `from` and `to`.
    [[nodiscard]] static Host::Vector3 EasingVector3(float t, Host::Vector3 from, Host::Vector3 to, float d,
                                                     EaseType type);
    [[nodiscard]] static Host::Color EasingColor(float t, Host::Color from, Host::Color to, float d, EaseType type);
    [[nodiscard]] static Host::Quaternion EasingQuaternion(float t, Host::Quaternion from, Host::Quaternion to, float d,
                                                           EaseType type);

    /// Between Euler angles in degrees.
    [[nodiscard]] static Host::Quaternion EasingQuaternion(float t, Host::Vector3 from, Host::Vector3 to, float d,
                                                           EaseType type);
};

}  // namespace Framework::Logic::Easing
