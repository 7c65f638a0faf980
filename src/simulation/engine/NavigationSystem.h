#pragma once

#include "simulation/engine/System.h"

namespace Simulation {

/// Walks each agent that has a target along its waypoints, in the order of their handles, and raises
/// `INavigationSignals`. An agent that is within one step of a waypoint is put on it, and goes on in the next tick.
class NavigationSystem final : public SystemMainThread {
public:
    void Update(SimulationFrame& frame) override;
};

}  // namespace Simulation
