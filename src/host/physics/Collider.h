#pragma once

#include "host/math/Geometry.h"
#include "host/scene/Component.h"

namespace Host {

/// The solid part of an object in three dimensions, switched on and off with `SetEnabled`. It is state for the game to
/// read: the host simulates nothing.
class Collider : public Component {
    VELKO_CLASS(Collider);

public:
    Bounds bounds{.extents = {0.5F, 0.5F, 0.5F}};  ///< In the space of its object.
};

}  // namespace Host
