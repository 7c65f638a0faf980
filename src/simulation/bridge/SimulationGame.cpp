#include "simulation/bridge/SimulationGame.h"

#include "simulation/bridge/SystemSetup.h"

namespace Simulation {

SimulationGame::SimulationGame(StartParameters parameters) : SimulationBridge(std::move(parameters.SimulationBridge)) {
    ResourceManager = std::move(parameters.ResourceManager);
    AssetSerializer = std::move(parameters.AssetSerializer);
    HeapExtraCount = parameters.HeapExtraCount;
    if (parameters.InitialDynamicAssets) InitialDynamicAssets = *parameters.InitialDynamicAssets;
}

SystemList SimulationGame::CreateSystems(const SimulationRuntimeConfig& runtimeConfig,
                                         const SimulationConfig& simulationConfig) {
    return SystemSetup::CreateSystems(SimulationBridge, runtimeConfig, simulationConfig);
}

}  // namespace Simulation
