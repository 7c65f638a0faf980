#include "host/math/Geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/Bytes.h"
#include "core/Numbers.h"

namespace Host {

VELKO_DESCRIBE(Color) {
    VELKO_FIELDS(r, g, b, a);
    type.ReadFromText();
}

VELKO_DESCRIBE(Color32) {
    VELKO_FIELDS(r, g, b, a);
    type.ReadFromText();
}

VELKO_DESCRIBE(Rect) { VELKO_FIELDS(x, y, width, height); }
VELKO_DESCRIBE(Bounds) { VELKO_FIELDS(center, extents); }

Quaternion FromEulerAngles(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-axes[2].y, -1.0F, 1.0F);
    Vector3 angles(std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, y and z turn about the same axis, so y takes the whole turn.
    if (std::abs(sinX) > 0.999999F) angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
    return glm::mod(glm::degrees(angles) + 360.0F, 360.0F);
}

Color Color::Parse(std::string_view text) { return Color32::Parse(text).ToColor(); }

Color32 Color32::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        throw Core::FormatError("A colour is written \"#RRGGBB\" or \"#RRGGBBAA\".");
    }
    const Core::Bytes channels = Core::FromHex(text.substr(1));
    return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : uint8_t{255}};
}

Color32 Color32::From(const Color& color) {
    const auto channel = [](float value) { return Core::RoundToEven<uint8_t>(value * 255); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color Color32::ToColor() const {
    const auto channel = [](uint8_t value) { return static_cast<float>(value) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

}  // namespace Host

namespace Core {

void DescribeType(TypeBuilder<Host::Vector2>& type) { VELKO_FIELDS(x, y); }
void DescribeType(TypeBuilder<Host::Vector3>& type) { VELKO_FIELDS(x, y, z); }
void DescribeType(TypeBuilder<Host::Vector4>& type) { VELKO_FIELDS(x, y, z, w); }
void DescribeType(TypeBuilder<Host::Quaternion>& type) { VELKO_FIELDS(x, y, z, w); }
void DescribeType(TypeBuilder<Host::Matrix>&) {}

VELKO_REGISTER(Host::Vector2);
VELKO_REGISTER(Host::Vector3);
VELKO_REGISTER(Host::Vector4);
VELKO_REGISTER(Host::Quaternion);
VELKO_REGISTER(Host::Matrix);

}  // namespace Core
