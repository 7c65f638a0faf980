/*
 * Draws wireframe boxes. Both public functions hand a centre, half sizes, a rotation and colours
 * to one helper, which makes the lines.
 */
#include "Framework/Runtime/Game/Debug/DebugDraw.h"

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "Log/Runtime/VLog.h"

namespace DebugDraw {
namespace {

using Colors = std::array<Host::Color, 4>;

void DrawEdges(const Host::Bounds& box, Host::Quaternion rotation, const Colors& faces, const Colors& uprights,
               float duration) {
    // Scales a corner of the -1 to 1 cube by the half sizes, turns it about the centre, then moves
    // it. The index wraps, so edge 3 runs from corner 3 to corner 4, which is corner 0 again.
    const auto corner = [&](size_t index, float y) {
        const std::array<Host::Vector3, 4> round{{{-1, y, -1}, {1, y, -1}, {1, y, 1}, {-1, y, 1}}};
        return box.center + rotation * (round[index % 4] * box.extents);
    };
    for (const float y : {-1.0F, 1.0F}) {
        for (size_t edge = 0; edge < 4; ++edge)
            VLog::DrawLine(corner(edge, y), corner(edge + 1, y), faces[edge], duration);
    }
    for (size_t edge = 0; edge < 4; ++edge) VLog::DrawLine(corner(edge, -1), corner(edge, 1), uprights[edge], duration);
}

}  // namespace

void DrawBounds(const Host::Bounds& bounds, float duration) {
    constexpr Colors BlueRedYellowMagenta{{{0, 0, 1}, {1, 0, 0}, {1, 0.92156863F, 0.015686275F}, {1, 0, 1}}};
    constexpr Colors WhiteGreyGreenCyan{{{1, 1, 1}, {0.5F, 0.5F, 0.5F}, {0, 1, 0}, {0, 1, 1}}};
    // The identity rotation, w first, as bounds lie along the axes.
    DrawEdges(bounds, {1, 0, 0, 0}, BlueRedYellowMagenta, WhiteGreyGreenCyan, duration);
}

void DrawBox(Host::Vector3 position, Host::Quaternion rotation, Host::Vector3 scale, Host::Color color,
             float duration) {
    const Colors plain{color, color, color, color};
    // Extents are half sizes: a scale of 2 puts the faces 1 away from the position.
    DrawEdges({position, scale / 2.0F}, rotation, plain, plain, duration);
}

}  // namespace DebugDraw
