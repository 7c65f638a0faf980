#pragma once

#include "core/Enum.h"
#include "simulation/engine/EntityHandle.h"
#include "simulation/engine/FixedVector.h"

// A system hears the signals of each of these interfaces that it derives from. It overrides those that it wants.
namespace Simulation {

class SimulationFrame;

/// Two solid colliders overlap. `Entity` has the lower handle.
template <class Vector>
struct CollisionInfo {
    EntityHandle Entity;
    EntityHandle Other;
    Vector Normal;           ///< The way out for `Other`.
    FixedPoint Penetration;  ///< How far it would have to go.
};
using CollisionInfo2D = CollisionInfo<FixedVector2>;
using CollisionInfo3D = CollisionInfo<FixedVector3>;

// `Entity` is the trigger, or else the lower handle. At an exit, either entity may be destroyed already.
// clang-format off
struct TriggerInfo2D { EntityHandle Entity; EntityHandle Other; };
struct TriggerInfo3D { EntityHandle Entity; EntityHandle Other; };
struct ExitInfo2D { EntityHandle Entity; EntityHandle Other; };
struct ExitInfo3D { EntityHandle Entity; EntityHandle Other; };
// clang-format on

/// A pair is reported once: with "Enter" in its first tick, with the plain signal in every tick that it overlaps, the
/// first included, and with "Exit" in the tick after its last.
class IPhysics2DSignals {
public:
    virtual ~IPhysics2DSignals() = default;

    virtual void OnCollision2D(SimulationFrame&, CollisionInfo2D) {}
    virtual void OnCollisionEnter2D(SimulationFrame&, CollisionInfo2D) {}
    virtual void OnCollisionExit2D(SimulationFrame&, ExitInfo2D) {}
    virtual void OnTrigger2D(SimulationFrame&, TriggerInfo2D) {}
    virtual void OnTriggerEnter2D(SimulationFrame&, TriggerInfo2D) {}
    virtual void OnTriggerExit2D(SimulationFrame&, ExitInfo2D) {}
};

/// No built-in system raises these.
class IPhysics3DSignals {
public:
    virtual ~IPhysics3DSignals() = default;

    virtual void OnCollision3D(SimulationFrame&, CollisionInfo3D) {}
    virtual void OnCollisionEnter3D(SimulationFrame&, CollisionInfo3D) {}
    virtual void OnCollisionExit3D(SimulationFrame&, ExitInfo3D) {}
    virtual void OnTrigger3D(SimulationFrame&, TriggerInfo3D) {}
    virtual void OnTriggerEnter3D(SimulationFrame&, TriggerInfo3D) {}
    virtual void OnTriggerExit3D(SimulationFrame&, ExitInfo3D) {}
};

enum class WaypointFlags : int32_t { None, Target };
VELKO_ENUM(WaypointFlags, None, Target)

/// An agent is stopped when `resetAgent` is true after the signal, so a handler that sets a new target clears it.
class INavigationSignals {
public:
    virtual ~INavigationSignals() = default;

    /// `resetAgent` starts as true at the target, and as false on the way there.
    virtual void OnNavMeshWaypointReached(SimulationFrame&, EntityHandle /*agent*/, FixedVector3 /*waypoint*/,
                                          WaypointFlags, bool& /*resetAgent*/) {}

    /// `resetAgent` starts as true. An agent that is not reset searches again in the next tick.
    virtual void OnNavMeshSearchFailed(SimulationFrame&, EntityHandle /*agent*/, bool& /*resetAgent*/) {}

    /// In every tick in which an agent wants to move, before it does. The direction is a unit vector.
    virtual void OnNavMeshMoveAgent(SimulationFrame&, EntityHandle /*agent*/, FixedVector2 /*desiredDirection*/) {}
};

}  // namespace Simulation
