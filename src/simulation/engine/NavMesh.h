#pragma once

#include <vector>

#include "simulation/engine/FixedVector.h"

namespace Simulation {

/// Where agents may walk: rectangles, joined where they touch or overlap. Without any, the whole plane is walkable.
struct NavMesh {
    /// The waypoints of a way through the fewest areas, ending with `to`; none when there is no way. Of equal ways the
    /// one through the earlier areas wins. Quadratic in the number of areas.
    [[nodiscard]] std::vector<FixedVector2> FindPath(FixedVector2 from, FixedVector2 to) const;

    std::vector<FixedBounds2> Areas;
};

}  // namespace Simulation
