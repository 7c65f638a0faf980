#pragma once

#include <memory>

#include "simulation/engine/GameBase.h"

namespace Simulation {

/// Runs one game locally, a tick for each `Update`. Every tick is final: nothing is predicted or rolled back.
/// A call out of turn is an `InvalidOperationError`. It belongs to one thread, and must outlive its own calls.
class SimulationSession {
public:
    struct Arguments {
        SimulationSessionConfig SessionConfig;
        std::shared_ptr<GameBase> Game;
        PlatformInfo Platform;
        Core::Bytes RuntimeConfig;  ///< The byte form of a `SimulationRuntimeConfig`.
    };

    /// Throws for an update rate out of range, for a game that is missing or has had a session, and when the installed
    /// memory-layout platform disagrees with the engine.
    explicit SimulationSession(Arguments arguments);
    SimulationSession(const SimulationSession&) = delete;
    SimulationSession& operator=(const SimulationSession&) = delete;

    /// Has the game build its frame, then calls `OnInit` of every system and `OnEnabled` of the enabled ones.
    /// Throws `KeyNotFoundError` when the runtime configuration names an asset that the game lacks.
    void Start();

    void Update();

    /// Drops the frame and its systems, without calling any. From inside a tick, it cuts that tick short.
    void Destroy();

    [[nodiscard]] const SimulationSessionConfig& SessionConfig() const { return m_arguments.SessionConfig; }
    [[nodiscard]] const PlatformInfo& Platform() const { return m_arguments.Platform; }

private:
    enum class State { Created, Idle, Busy, Destroyed };

    void Run(void (SimulationFrame::*step)());

    Arguments m_arguments;
    State m_state = State::Created;
};

}  // namespace Simulation
