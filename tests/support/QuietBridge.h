/*
 * Overrides the simulation bridge's callbacks with empty bodies, so that a test's own bridge can
 * derive from it and override just those that it watches.
 */
#pragma once

#include "simulation/bridge/ISimulationBridge.h"

/// A bridge that does nothing with any call, for tests that care about a few.
struct QuietBridge : Simulation::ISimulationBridge {
    using Frame = Simulation::SimulationFrame;

    void Update(Frame&) override {}
    void OnInit(Frame&) override {}
    void OnEnabled(Frame&) override {}
    void OnDisabled(Frame&) override {}

    // Leaves the bool& as the caller set it, so the caller's own default decides; a test that
    // wants another outcome overrides this and writes to it.
    void OnNavMeshWaypointReached(Frame&, Simulation::EntityHandle, Simulation::FixedVector3, Simulation::WaypointFlags,
                                  bool&) override {}
    void OnNavMeshSearchFailed(Frame&, Simulation::EntityHandle, bool&) override {}
    void OnNavMeshMoveAgent(Frame&, Simulation::EntityHandle, Simulation::FixedVector2) override {}

    // An override must repeat these parameter types exactly: exits take ExitInfo3D, not
    // CollisionInfo3D.
    void OnCollision3D(Frame&, Simulation::CollisionInfo3D) override {}
    void OnCollisionEnter3D(Frame&, Simulation::CollisionInfo3D) override {}
    void OnCollisionExit3D(Frame&, Simulation::ExitInfo3D) override {}
    void OnTrigger3D(Frame&, Simulation::TriggerInfo3D) override {}
    void OnTriggerEnter3D(Frame&, Simulation::TriggerInfo3D) override {}
    void OnTriggerExit3D(Frame&, Simulation::ExitInfo3D) override {}

    void OnCollision2D(Frame&, Simulation::CollisionInfo2D) override {}
    void OnCollisionEnter2D(Frame&, Simulation::CollisionInfo2D) override {}
    void OnCollisionExit2D(Frame&, Simulation::ExitInfo2D) override {}
    void OnTrigger2D(Frame&, Simulation::TriggerInfo2D) override {}
    void OnTriggerEnter2D(Frame&, Simulation::TriggerInfo2D) override {}
    void OnTriggerExit2D(Frame&, Simulation::ExitInfo2D) override {}
};
