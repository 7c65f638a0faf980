#pragma once

#include <memory>

#include "simulation/bridge/ISimulationBridge.h"

// The three systems that hand the engine's calls to the bridge, unchanged. Each needs a bridge.
namespace Simulation {

class UserPhysicsSystem final : public SystemBase, public IPhysics3DSignals, public IPhysics2DSignals {
public:
    explicit UserPhysicsSystem(std::shared_ptr<ISimulationUserPhysics> bridge) : m_bridge(std::move(bridge)) {}

    void OnCollision3D(SimulationFrame& frame, CollisionInfo3D info) override { m_bridge->OnCollision3D(frame, info); }
    void OnCollisionEnter3D(SimulationFrame& frame, CollisionInfo3D info) override {
        m_bridge->OnCollisionEnter3D(frame, info);
    }
    void OnCollisionExit3D(SimulationFrame& frame, ExitInfo3D info) override {
        m_bridge->OnCollisionExit3D(frame, info);
    }
    void OnTrigger3D(SimulationFrame& frame, TriggerInfo3D info) override { m_bridge->OnTrigger3D(frame, info); }
    void OnTriggerEnter3D(SimulationFrame& frame, TriggerInfo3D info) override {
        m_bridge->OnTriggerEnter3D(frame, info);
    }
    void OnTriggerExit3D(SimulationFrame& frame, ExitInfo3D info) override { m_bridge->OnTriggerExit3D(frame, info); }

    void OnCollision2D(SimulationFrame& frame, CollisionInfo2D info) override { m_bridge->OnCollision2D(frame, info); }
    void OnCollisionEnter2D(SimulationFrame& frame, CollisionInfo2D info) override {
        m_bridge->OnCollisionEnter2D(frame, info);
    }
    void OnCollisionExit2D(SimulationFrame& frame, ExitInfo2D info) override {
        m_bridge->OnCollisionExit2D(frame, info);
    }
    void OnTrigger2D(SimulationFrame& frame, TriggerInfo2D info) override { m_bridge->OnTrigger2D(frame, info); }
    void OnTriggerEnter2D(SimulationFrame& frame, TriggerInfo2D info) override {
        m_bridge->OnTriggerEnter2D(frame, info);
    }
    void OnTriggerExit2D(SimulationFrame& frame, ExitInfo2D info) override { m_bridge->OnTriggerExit2D(frame, info); }

private:
    std::shared_ptr<ISimulationUserPhysics> m_bridge;
};

class UserNavigationSystem final : public SystemBase, public INavigationSignals {
public:
    explicit UserNavigationSystem(std::shared_ptr<ISimulationUserNavigation> bridge) : m_bridge(std::move(bridge)) {}

    void OnNavMeshWaypointReached(SimulationFrame& frame, EntityHandle agent, FixedVector3 waypoint,
                                  WaypointFlags flags, bool& resetAgent) override {
        m_bridge->OnNavMeshWaypointReached(frame, agent, waypoint, flags, resetAgent);
    }
    void OnNavMeshSearchFailed(SimulationFrame& frame, EntityHandle agent, bool& resetAgent) override {
        m_bridge->OnNavMeshSearchFailed(frame, agent, resetAgent);
    }
    void OnNavMeshMoveAgent(SimulationFrame& frame, EntityHandle agent, FixedVector2 desiredDirection) override {
        m_bridge->OnNavMeshMoveAgent(frame, agent, desiredDirection);
    }

private:
    std::shared_ptr<ISimulationUserNavigation> m_bridge;
};

class UserLogicSystem final : public SystemMainThread {
public:
    explicit UserLogicSystem(std::shared_ptr<ISimulationUserLogic> bridge) : m_bridge(std::move(bridge)) {}

    void Update(SimulationFrame& frame) override { m_bridge->Update(frame); }
    void OnInit(SimulationFrame& frame) override { m_bridge->OnInit(frame); }
    void OnEnabled(SimulationFrame& frame) override { m_bridge->OnEnabled(frame); }
    void OnDisabled(SimulationFrame& frame) override { m_bridge->OnDisabled(frame); }

private:
    std::shared_ptr<ISimulationUserLogic> m_bridge;
};

}  // namespace Simulation
