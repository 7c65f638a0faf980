#pragma once

#include <memory>
#include <vector>

namespace Simulation {

class SimulationFrame;

/// A part of a simulation's logic. What a hook or a signal handler throws is logged, and the tick goes on.
/// A system that derives from this directly has no work of its own, and only hears signals.
class SystemBase {
public:
    virtual ~SystemBase() = default;

    virtual void OnInit(SimulationFrame&) {}
    virtual void OnEnabled(SimulationFrame&) {}
    virtual void OnDisabled(SimulationFrame&) {}
};

/// A system with work in every tick, done on the thread that advances the session.
class SystemMainThread : public SystemBase {
public:
    virtual void Update(SimulationFrame& frame) = 0;
};

/// In the order in which they run and hear signals.
using SystemList = std::vector<std::unique_ptr<SystemBase>>;

}  // namespace Simulation
