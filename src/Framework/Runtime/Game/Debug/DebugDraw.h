#pragma once

#include "host/math/Geometry.h"

/// Boxes of twelve debug lines: the bottom face, the top face, then the uprights. Durations are in seconds.
namespace DebugDraw {

/// In colours that tell its edges apart.
void DrawBounds(const Host::Bounds& bounds, float duration = 0);

/// A unit cube about the origin, scaled, turned and moved.
void DrawBox(Host::Vector3 position, Host::Quaternion rotation, Host::Vector3 scale, Host::Color color,
             float duration = 0);

}  // namespace DebugDraw
