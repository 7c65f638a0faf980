#pragma once

#include "simulation/engine/Signals.h"
#include "simulation/engine/SimulationFrame.h"

// The parts of the battle code's bridge. Every operation is abstract, unlike the engine's signal interfaces that they
// derive from: battle code states what it does with each, even if that is nothing.
namespace Simulation {

class ISimulationUserLogic {
public:
    virtual ~ISimulationUserLogic() = default;

    /// Once in each tick, after the tick's physics and navigation.
    virtual void Update(SimulationFrame& frame) = 0;

    /// Once, after the map's entities were created.
    virtual void OnInit(SimulationFrame& frame) = 0;
    virtual void OnEnabled(SimulationFrame& frame) = 0;
    virtual void OnDisabled(SimulationFrame& frame) = 0;
};

class ISimulationUserNavigation : public INavigationSignals {
public:
    void OnNavMeshWaypointReached(SimulationFrame& frame, EntityHandle agent, FixedVector3 waypoint,
                                  WaypointFlags flags, bool& resetAgent) override = 0;
    void OnNavMeshSearchFailed(SimulationFrame& frame, EntityHandle agent, bool& resetAgent) override = 0;
    void OnNavMeshMoveAgent(SimulationFrame& frame, EntityHandle agent, FixedVector2 desiredDirection) override = 0;
};

class ISimulationUserPhysics3D : public IPhysics3DSignals {
public:
    void OnCollision3D(SimulationFrame& frame, CollisionInfo3D info) override = 0;
    void OnCollisionEnter3D(SimulationFrame& frame, CollisionInfo3D info) override = 0;
    void OnCollisionExit3D(SimulationFrame& frame, ExitInfo3D info) override = 0;
    void OnTrigger3D(SimulationFrame& frame, TriggerInfo3D info) override = 0;
    void OnTriggerEnter3D(SimulationFrame& frame, TriggerInfo3D info) override = 0;
    void OnTriggerExit3D(SimulationFrame& frame, ExitInfo3D info) override = 0;
};

class ISimulationUserPhysics2D : public IPhysics2DSignals {
public:
    void OnCollision2D(SimulationFrame& frame, CollisionInfo2D info) override = 0;
    void OnCollisionEnter2D(SimulationFrame& frame, CollisionInfo2D info) override = 0;
    void OnCollisionExit2D(SimulationFrame& frame, ExitInfo2D info) override = 0;
    void OnTrigger2D(SimulationFrame& frame, TriggerInfo2D info) override = 0;
    void OnTriggerEnter2D(SimulationFrame& frame, TriggerInfo2D info) override = 0;
    void OnTriggerExit2D(SimulationFrame& frame, ExitInfo2D info) override = 0;
};

class ISimulationUserPhysics : public ISimulationUserPhysics3D, public ISimulationUserPhysics2D {};

/// The battle code's one object, through which every tick and every signal reaches it. What it throws is logged, and
/// the tick goes on.
class ISimulationBridge : public ISimulationUserLogic,
                          public ISimulationUserNavigation,
                          public ISimulationUserPhysics {};

}  // namespace Simulation
