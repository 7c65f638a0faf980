/*
 * Searches the areas as a graph whose edges are their non-empty intersections, then walks the
 * predecessors back to build the waypoints.
 */
#include "simulation/engine/NavMesh.h"

#include <algorithm>
#include <optional>

namespace Simulation {

std::vector<FixedVector2> NavMesh::FindPath(FixedVector2 from, FixedVector2 to) const {
    if (Areas.empty()) return {to};

    // Breadth first. An area that holds the start is its own predecessor.
    std::vector<std::optional<size_t>> cameFrom(Areas.size());
    std::vector<size_t> queue;
    for (size_t area = 0; area < Areas.size(); ++area) {
        // Every area with the start in it is a root. If none has it, the queue stays empty and no
        // path is found.
        if (Areas[area].Contains(from)) cameFrom[area] = queue.emplace_back(area);
    }
    for (size_t head = 0; head < queue.size(); ++head) {
        size_t area = queue[head];
        if (Areas[area].Contains(to)) {
            std::vector<FixedVector2> path{to};
            // Runs from the target's area back to a root, adding the middle of each crossing,
            // hence the reversal below. Start and target in one area give just `to`.
            for (; cameFrom[area] != area; area = *cameFrom[area]) {
                path.push_back(Areas[area].Intersection(Areas[*cameFrom[area]]).Center());
            }
            std::ranges::reverse(path);
            return path;
        }
        for (size_t next = 0; next < Areas.size(); ++next) {
            if (cameFrom[next] || Areas[area].Intersection(Areas[next]).IsEmpty()) continue;
            cameFrom[next] = area;
            queue.push_back(next);
        }
    }
    return {};
}

}  // namespace Simulation
