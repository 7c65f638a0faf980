/*
 * Moves the chat connection from state to state by a table of triggers. ChangeState queues a
 * trigger and, unless a transition is already running, takes the queued ones in order. Take looks
 * up the trigger's row, checks the current state against it, and calls the entry handler, which
 * may fire further triggers.
 */
#include "sdk/im/LlcStateMachine.h"

#include <algorithm>

#include "core/Console.h"
#include "core/ScopeExit.h"
#include "sdk/im/LlcEventTracker.h"
#include "sdk/tool/VelkoLog.h"

namespace VelkoSDK::Llc {
namespace {

using enum LlcState;
using enum LlcTrigger;
using Velko::VelkoLog;

template <class... States>
constexpr uint32_t AnyOf(States... states) {
    // One bit stands for each state: AnyOf(Connecting, Connected) is 1 << 2 | 1 << 3, which is 12.
    return ((1U << static_cast<uint32_t>(states)) | ...);
}

constexpr uint32_t WithSocket = AnyOf(Connecting, Connected, Authorised, TokenExpired, RefreshingToken);

struct Transition {
    LlcTrigger trigger;
    uint32_t from;
    LlcState to;
};

// clang-format off
constexpr Transition Transitions[] = {
    {Init,           WithSocket | AnyOf(Uninitialized, Disconnected, Kicked), ReadyForConnect},
    {Connect,        AnyOf(ReadyForConnect),                                  Connecting},
    {OnConnOpen,     AnyOf(Connecting),                                       Connected},
    {OnConnClose,    WithSocket,                                              Disconnected},
    {OnInvalidToken, AnyOf(Connected),                                        TokenExpired},
    {OnKicked,       WithSocket | AnyOf(ReadyForConnect, Disconnected),       Kicked},
    {OnLogin,        AnyOf(Connected),                                        Authorised},
    {OnTokenGot,     AnyOf(TokenExpired, RefreshingToken),                    Connected},
    {OnTokenFail,    AnyOf(RefreshingToken),                                  TokenExpired},
    {RefreshToken,   AnyOf(Connected, TokenExpired),                          RefreshingToken},
    {ReConnect,      AnyOf(Disconnected),                                     ReadyForConnect},
    {OnChangeUser,   AnyOf(Authorised),                                       ReadyForConnect},
};
// clang-format on

}  // namespace

void LlcStateMachine::ChangeState(LlcTrigger trigger) {
    m_triggers.push_back(trigger);
    // A longer queue means that a call further up the stack is in the loop below, and it will take
    // this trigger too.
    if (m_triggers.size() > 1) return;
    // If something escapes from the loop, a trigger left in the queue would make every later call
    // return above. Clearing it prevents that.
    const Core::ScopeExit done([this] { m_triggers.clear(); });
    for (; !m_triggers.empty(); m_triggers.pop_front()) Take(m_triggers.front());
}

void LlcStateMachine::Take(LlcTrigger trigger) {
    // The result is used unchecked, so each trigger needs its one row in the table.
    const auto* row = std::ranges::find(Transitions, trigger, &Transition::trigger);
    // OnLogin while Disconnected tests 8 & 32, which is 0, so nothing happens.
    if ((row->from & AnyOf(m_state)) == 0) return;
    VelkoLog::LogFormat(VelkoLog::Tagged(LlcLogTag), "TransitionStarted: {0} -> {1}, event: {2}", m_state, row->to,
                        trigger);
    // The state changes before the handler runs, and stays changed if the handler throws.
    m_state = row->to;
    Core::Guarded([&] { m_onEntry(m_state); },
                  [&](const std::exception& failure) {
                      const std::string what = Core::Format("ChangeState Exception: {0}", trigger);
                      EventTracker().TrackInternalError(what + '\n' + failure.what());
                      VelkoLog::LogException(LlcLogTag, what, failure);
                  });
}

}  // namespace VelkoSDK::Llc
