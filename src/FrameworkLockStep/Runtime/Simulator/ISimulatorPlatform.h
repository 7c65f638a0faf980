#pragma once

#include <memory>
#include <string_view>

#include "simulation/engine/Platform.h"

namespace FrameworkLockStep::Runtime {

/// What the battle code gives the engine, through `LockStepSimulator::InitPlatform`. Any getter may answer none, which
/// leaves the engine its default. The profiler's operations are for the battle code's own use.
class ISimulatorPlatform {
public:
    virtual ~ISimulatorPlatform() = default;

    virtual std::shared_ptr<const Simulation::IMemoryLayoutPlatform> Platform() = 0;
    virtual std::shared_ptr<Simulation::NativeUtility> PlatformUtility() = 0;

    virtual void ProfilerBeginSample(std::string_view name) = 0;
    virtual void ProfilerEndSample() = 0;
    virtual void ProfilerBeginThreadProfiling(std::string_view threadGroupName, std::string_view threadName) = 0;
    virtual void ProfilerEndThreadProfiling() = 0;

    virtual Core::Delegate<void(Simulation::DebugRay)> DebugDrawRay() = 0;
    virtual Core::Delegate<void(Simulation::DebugLine)> DebugDrawLine() = 0;
    virtual Core::Delegate<void(Simulation::DebugCircle)> DebugDrawCircle() = 0;
    virtual Core::Delegate<void(Simulation::DebugSphere)> DebugDrawSphere() = 0;
    virtual Core::Delegate<void(Simulation::DebugRectangle)> DebugDrawRectangle() = 0;
    virtual Core::Delegate<void(Simulation::DebugBox)> DebugDrawBox() = 0;
    virtual Core::Action DebugDrawClear() = 0;

    /// For tables of the battle's own: the engine computes without any.
    virtual void LoadLookupTables() = 0;
};

}  // namespace FrameworkLockStep::Runtime
