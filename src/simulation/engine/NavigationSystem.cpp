/*
 * Moves each agent by at most one waypoint per tick: it finds a path if none is left, announces
 * the direction, then steps towards the waypoint or lands on it. Handlers run in between and may
 * change the entity, so its components are looked up again after a signal.
 */
#include "simulation/engine/NavigationSystem.h"

#include "simulation/engine/Signals.h"
#include "simulation/engine/SimulationFrame.h"

namespace Simulation {
namespace {

/// Asked anew after every signal, whose handlers may have done anything to the entity.
NavMeshAgent* WalkingAgent(SimulationFrame& frame, EntityHandle entity) {
    const auto* transform = frame.TryGet<Transform2D>(entity);
    auto* agent = frame.TryGet<NavMeshAgent>(entity);
    return transform && !transform->IsCulled && agent && agent->Target ? agent : nullptr;
}

template <class Signal, class... Args>
void RaiseAndReset(SimulationFrame& frame, EntityHandle entity, bool resetAgent, Signal signal, Args... arguments) {
    frame.Raise(signal, entity, arguments..., resetAgent);
    // The handlers may have removed the agent, so it is looked up anew, and the flag is read only
    // after they ran.
    if (auto* agent = frame.TryGet<NavMeshAgent>(entity); agent && resetAgent) agent->Stop();
}

void Walk(SimulationFrame& frame, EntityHandle entity) {
    NavMeshAgent* agent = WalkingAgent(frame, entity);
    if (!agent) return;
    // Fetched at each use, so that no reference is held across a signal.
    const auto position = [&]() -> FixedVector2& { return frame.Get<Transform2D>(entity).Position; };
    // A path is searched only when no waypoints are left; until then the old one is followed.
    if (agent->Waypoints.empty()) agent->Waypoints = frame.CurrentMap().Walkable.FindPath(position(), *agent->Target);
    if (agent->Waypoints.empty()) return RaiseAndReset(frame, entity, true, &INavigationSignals::OnNavMeshSearchFailed);

    const FixedVector2 waypoint = agent->Waypoints.front();
    const FixedVector2 ahead = waypoint - position();
    // An agent already on its waypoint has no direction to announce.
    if (ahead != FixedVector2()) {
        frame.Raise(&INavigationSignals::OnNavMeshMoveAgent, entity, ahead.Normalized());
        agent = WalkingAgent(frame, entity);
        // A handler may have stopped the agent or given it another path, and then this waypoint no
        // longer counts.
        if (!agent || agent->Waypoints.empty() || agent->Waypoints.front() != waypoint) return;
    }

    const FixedPoint step = agent->Speed * frame.DeltaTime();
    // Measured again, as a handler may have moved the entity. With `MovesByCallback` that is its
    // only way forward until it is within a step.
    if (const FixedVector2 rest = waypoint - position(); rest.Magnitude() > step) {
        if (!agent->MovesByCallback) position() += rest.Normalized() * step;
        return;
    }
    position() = waypoint;
    // Removed before the signal, so handlers see just the waypoints still ahead. The last one is
    // the target, which resets the agent.
    agent->Waypoints.erase(agent->Waypoints.begin());
    const bool isTarget = agent->Waypoints.empty();
    RaiseAndReset(frame, entity, isTarget, &INavigationSignals::OnNavMeshWaypointReached,
                  FixedVector3::OnGround(waypoint), isTarget ? WaypointFlags::Target : WaypointFlags::None);
}

}  // namespace

void NavigationSystem::Update(SimulationFrame& frame) {
    for (const EntityHandle entity : frame.Entities()) Walk(frame, entity);
}

}  // namespace Simulation
