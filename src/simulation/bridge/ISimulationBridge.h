#pragma once

#include "simulation/engine/Signals.h"
#include "simulation/engine/SimulationFrame.h"

namespace Simulation {

class ISimulationUserLogic {
public:
    virtual ~ISimulationUserLogic() = default;

    /// Once in each tick, after the tick's physics and navigation.
    virtual void Update(SimulationFrame& frame) = 0;

    /// Once, after the map's entities were created.
    virtual void OnInit(SimulationFrame&) {}
    virtual void OnEnabled(SimulationFrame&) {}
    virtual void OnDisabled(SimulationFrame&) {}
};

class ISimulationUserNavigation : public INavigationSignals {};
class ISimulationUserPhysics3D : public IPhysics3DSignals {};
class ISimulationUserPhysics2D : public IPhysics2DSignals {};
class ISimulationUserPhysics : public ISimulationUserPhysics3D, public ISimulationUserPhysics2D {};

/// The battle code's one object, through which every tick and every signal reaches it. What it throws is logged, and
/// the tick goes on.
class ISimulationBridge : public ISimulationUserLogic,
                          public ISimulationUserNavigation,
                          public ISimulationUserPhysics {};

}  // namespace Simulation
