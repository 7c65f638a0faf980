#pragma once

#include <optional>
#include <vector>

#include "simulation/engine/FixedVector.h"

// The components that the built-in systems work on. A battle keeps its own data in containers keyed by entity.
namespace Simulation {

struct Transform2D {
    FixedVector2 Position;
    bool IsCulled = false;  ///< Kept by `CullingSystem2D`. A culled entity neither touches nor walks.
};

/// A circle, or a box along the axes, around the entity's position.
struct Collider2D {
    enum class Kind : int32_t { Circle, Box };

    [[nodiscard]] static constexpr Collider2D Circle(FixedPoint radius, bool isTrigger = false) {
        return {Kind::Circle, {radius, radius}, isTrigger};
    }
    [[nodiscard]] static constexpr Collider2D Box(FixedVector2 extents, bool isTrigger = false) {
        return {Kind::Box, extents, isTrigger};
    }

    Kind Shape = Kind::Circle;
    FixedVector2 Extents;  ///< Half the size.
    bool IsTrigger = false;
};

/// Walks its entity to a target, from waypoint to waypoint.
struct NavMeshAgent {
    /// The way is searched in the next run of `NavigationSystem`.
    void SetTarget(FixedVector2 target) {
        Target = target;
        Waypoints.clear();
    }
    void Stop() {
        Target.reset();
        Waypoints.clear();
    }

    FixedPoint Speed = 1_fp;       ///< In units per second.
    bool MovesByCallback = false;  ///< Leaves the moving to whoever handles `OnNavMeshMoveAgent`.
    std::optional<FixedVector2> Target;
    std::vector<FixedVector2> Waypoints;  ///< Those still ahead, the next one first. The last is the target.
};

/// The components of an entity, or those that a new one starts with.
struct EntityPrototype {
    std::optional<Transform2D> Transform{};
    std::optional<Collider2D> Collider{};
    std::optional<NavMeshAgent> Agent{};
};

}  // namespace Simulation
