#pragma once

#include <memory>
#include <string>

#include "FrameworkLockStep/Runtime/Simulator/ISimulatorPlatform.h"
#include "simulation/bridge/SimulationGame.h"
#include "simulation/engine/SimulationSession.h"

namespace FrameworkLockStep::Runtime {

/// Owns the game and the session of one battle. The battle code derives from it and calls `Update` at its own pace:
/// each call is one tick, and no clock is read. It belongs to one thread, and may be started again after `Destroy`.
class LockStepSimulator {
public:
    struct StartParameters {
        Simulation::SimulationRuntimeConfig runtimeConfig;
        Simulation::SimulationSessionConfig deterministicConfig;
        std::string simulatorId;
        std::shared_ptr<const Simulation::IResourceManager> resourceManager;
        int32_t heapExtraCount = 0;
        std::shared_ptr<const Simulation::DynamicAssetDatabase> initialDynamicAssets;
        std::shared_ptr<Simulation::ISimulationBridge> simulationBridge;
        std::shared_ptr<const Simulation::IAssetSerializer> assetSerializer;
        Simulation::PlatformInfo platformInfo;
    };

    virtual ~LockStepSimulator() = default;

    /// Installs the hooks for the process. Call it once, before the first `Start`.
    static void InitPlatform(ISimulatorPlatform& simulatorPlatform);

    /// When the engine refuses to build the session, this returns without a word and without `OnStart`: `Game` is set
    /// and `Session` is what it was. Every other failure reaches the caller.
    void Start(StartParameters parameters);

    /// Without a session it is an `InvalidOperationError`.
    void Update();

    /// Clears all but `Id`, also when there is no session. The bridge may call it from inside a tick.
    void Destroy();

    StartParameters Parameters;
    std::shared_ptr<Simulation::SimulationGame> Game;
    std::shared_ptr<Simulation::SimulationSession> Session;
    std::string Id;

protected:
    virtual void OnStart() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnUpdate() = 0;
};

}  // namespace FrameworkLockStep::Runtime
