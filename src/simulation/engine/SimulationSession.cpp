/*
 * Takes a game through its life: checks at construction, frame creation and `Init` at the start,
 * one `Tick` for each update, and the end. `m_state` lets `Start` and `Update` through only in
 * their turn, and `Run` holds it at `Busy` while systems work, so a system cannot start a tick
 * inside a tick.
 */
#include "simulation/engine/SimulationSession.h"

#include "core/ScopeExit.h"
#include "core/text/Format.h"

namespace Simulation {
namespace {

void CheckMemoryLayout() {
    const auto& platform = PlatformHooks::Installed().MemoryLayout;
    if (!platform) return;
    for (const auto& [name, size] : ComponentTypes) {
        if (const size_t theirs = platform->SizeOf(name); theirs != size) {
            throw Core::InvalidOperationError(Core::Format("{0} has {1} bytes, not {2}.", name, size, theirs));
        }
    }
}

}  // namespace

SimulationSession::SimulationSession(Arguments arguments) : m_arguments(std::move(arguments)) {
    const int32_t rate = SessionConfig().UpdateRate;
    if (rate < 1 || rate > FixedPoint::RawOne) throw Core::OutOfRangeError("The update rate is out of range.");
    if (!m_arguments.Game) throw Core::ArgumentNullError("A session needs a game.");
    if (m_arguments.Game->m_isAttached) throw Core::InvalidOperationError("The game has had a session.");
    CheckMemoryLayout();
    // Set last, so that a failed check leaves the game free for another session.
    m_arguments.Game->m_isAttached = true;
}

void SimulationSession::Start() {
    if (m_state != State::Created) throw Core::InvalidOperationError("The session was started before.");
    m_arguments.Game->CreateFrame(SimulationRuntimeConfig::FromByteArray(m_arguments.RuntimeConfig), SessionConfig());
    Run(&SimulationFrame::Init);
}

void SimulationSession::Update() {
    if (m_state != State::Idle) throw Core::InvalidOperationError("The session is not running, or is inside a tick.");
    Draw::Clear();
    Run(&SimulationFrame::Tick);
}

void SimulationSession::Destroy() {
    m_state = State::Destroyed;
    if (const auto frame = std::exchange(m_arguments.Game->m_frame, nullptr)) frame->Halt();
}

void SimulationSession::Run(void (SimulationFrame::*step)()) {
    // This copy keeps the frame alive when a system calls `Destroy` during the step, which drops
    // the game's own pointer.
    const std::shared_ptr<SimulationFrame> pinned = m_arguments.Game->m_frame;
    m_state = State::Busy;
    const Core::ScopeExit done([this] {
        // After a `Destroy` during the step the state is no longer `Busy`, and must stay
        // `Destroyed`.
        if (m_state == State::Busy) m_state = State::Idle;
    });
    (*pinned.*step)();
}

}  // namespace Simulation
