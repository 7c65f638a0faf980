#pragma once

#include <memory>

#include "simulation/bridge/ISimulationBridge.h"

namespace Simulation::SystemSetup {

/// The seven root systems of every simulation: the engine's culling, 2D physics, navigation and prototypes, then the
/// bridge's physics, navigation and logic. A missing bridge is an `ArgumentNullError`.
[[nodiscard]] SystemList CreateSystems(const std::shared_ptr<ISimulationBridge>& bridge,
                                       const SimulationRuntimeConfig& runtimeConfig,
                                       const SimulationConfig& simulationConfig);

}  // namespace Simulation::SystemSetup
