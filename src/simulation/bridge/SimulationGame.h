#pragma once

#include <memory>

#include "simulation/bridge/ISimulationBridge.h"
#include "simulation/engine/GameBase.h"

namespace Simulation {

/// The game that carries the bridge, and runs the systems of `SystemSetup`.
class SimulationGame : public GameBase {
public:
    struct StartParameters {
        std::shared_ptr<const IResourceManager> ResourceManager;
        std::shared_ptr<const IAssetSerializer> AssetSerializer;
        int32_t HeapExtraCount = 0;
        std::shared_ptr<const DynamicAssetDatabase> InitialDynamicAssets;  ///< The game takes a copy.
        std::shared_ptr<ISimulationBridge> SimulationBridge;
    };

    explicit SimulationGame(StartParameters parameters);

    std::shared_ptr<ISimulationBridge> SimulationBridge;

protected:
    SystemList CreateSystems(const SimulationRuntimeConfig& runtimeConfig,
                             const SimulationConfig& simulationConfig) override;
};

}  // namespace Simulation
