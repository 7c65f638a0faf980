/*
 * Drives one battle session through its life, calling the session first and the derived class's
 * hook afterwards. `InitPlatform` fills the process-wide hooks, `Start` builds the game and then
 * the session from the stored parameters, `Update` advances the session, and `Destroy` drops both.
 */
#include "FrameworkLockStep/Runtime/Simulator/LockStepSimulator.h"

#include "core/Error.h"

namespace FrameworkLockStep::Runtime {

using namespace Simulation;

void LockStepSimulator::InitPlatform(ISimulatorPlatform& simulatorPlatform) {
    PlatformHooks& hooks = PlatformHooks::Installed();
    hooks.MemoryLayout = simulatorPlatform.Platform();
    hooks.Utility = simulatorPlatform.PlatformUtility();
    simulatorPlatform.LoadLookupTables();
    hooks.DebugDraw = {
        .Ray = simulatorPlatform.DebugDrawRay(),
        .Line = simulatorPlatform.DebugDrawLine(),
        .Circle = simulatorPlatform.DebugDrawCircle(),
        .Sphere = simulatorPlatform.DebugDrawSphere(),
        .Rectangle = simulatorPlatform.DebugDrawRectangle(),
        .Box = simulatorPlatform.DebugDrawBox(),
        .Clear = simulatorPlatform.DebugDrawClear(),
    };
}

void LockStepSimulator::Start(StartParameters parameters) {
    // Copied before the move below empties `parameters`; from then on only the stored `Parameters`
    // is read.
    Id = parameters.simulatorId;
    Parameters = std::move(parameters);
    Game = std::make_shared<SimulationGame>(SimulationGame::StartParameters{
        .ResourceManager = Parameters.resourceManager,
        .AssetSerializer = Parameters.assetSerializer,
        .HeapExtraCount = Parameters.heapExtraCount,
        .InitialDynamicAssets = Parameters.initialDynamicAssets,
        .SimulationBridge = Parameters.simulationBridge,
    });

    // The session config goes to bytes and back, so the session gets an object separate from the
    // caller's.
    SimulationSession::Arguments arguments{
        .SessionConfig = SimulationSessionConfig::FromByteArray(Parameters.deterministicConfig.ToByteArray()),
        .Game = Game,
        .Platform = Parameters.platformInfo,
        .RuntimeConfig = Parameters.runtimeConfig.ToByteArray(),
    };
    try {
        Session = std::make_shared<SimulationSession>(std::move(arguments));
    } catch (...) {
        static_cast<void>(Core::CurrentFailure());
        return;
    }
    // This local share keeps the session alive until its call returns, even if `Destroy` clears
    // `Session` meanwhile; `Update` does the same.
    const auto pinned = Session;
    pinned->Start();
    OnStart();
}

void LockStepSimulator::Update() {
    const auto pinned = Session;
    if (!pinned) throw Core::InvalidOperationError("The simulator has no session.");
    pinned->Update();
    OnUpdate();
}

void LockStepSimulator::Destroy() {
    if (Session) Session->Destroy();
    // The bridge may be what owns this simulator.
    const StartParameters pinned = std::exchange(Parameters, {});
    // The pinned parameters are released only after `OnDestroy`, so letting go of the bridge
    // cannot end this object in mid-call.
    Game = nullptr;
    Session = nullptr;
    OnDestroy();
}

}  // namespace FrameworkLockStep::Runtime
