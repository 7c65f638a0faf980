#pragma once

#include "simulation/engine/System.h"

namespace Simulation {

/// Marks the entities that stand outside the frame's `CullingArea`.
class CullingSystem2D final : public SystemMainThread {
public:
    void Update(SimulationFrame& frame) override;
};

/// Creates the entities of the map as the simulation starts.
class EntityPrototypeSystem final : public SystemBase {
public:
    void OnInit(SimulationFrame& frame) override;
};

}  // namespace Simulation
