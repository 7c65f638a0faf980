#pragma once

#include <cstdint>
#include <deque>

#include "core/Delegate.h"
#include "core/Enum.h"

namespace VelkoSDK::Llc {

enum class LlcState : int32_t {
    Uninitialized,
    ReadyForConnect,
    Connecting,
    Connected,
    Authorised,
    Disconnected,
    TokenExpired,
    RefreshingToken,
    Kicked
};
VELKO_ENUM(LlcState, Uninitialized, ReadyForConnect, Connecting, Connected, Authorised, Disconnected, TokenExpired,
           RefreshingToken, Kicked)

enum class LlcTrigger : int32_t {
    Init,
    Connect,
    OnConnOpen,
    OnConnClose,
    OnInvalidToken,
    OnKicked,
    OnLogin,
    OnTokenGot,
    OnTokenFail,
    RefreshToken,
    ReConnect,
    OnChangeUser
};
VELKO_ENUM(LlcTrigger, Init, Connect, OnConnOpen, OnConnClose, OnInvalidToken, OnKicked, OnLogin, OnTokenGot,
           OnTokenFail, RefreshToken, ReConnect, OnChangeUser)

/// The life of the chat connection. Its transitions are one table, and a trigger that has no row there is ignored.
class LlcStateMachine {
public:
    explicit LlcStateMachine(Core::Delegate<void(LlcState entered)> onEntry) : m_onEntry(std::move(onEntry)) {}

    [[nodiscard]] LlcState State() const { return m_state; }

    /// A trigger that is fired during a transition waits for its end. What `onEntry` throws is tracked and logged.
    void ChangeState(LlcTrigger trigger);

private:
    void Take(LlcTrigger trigger);

    Core::Delegate<void(LlcState)> m_onEntry;
    LlcState m_state = LlcState::Uninitialized;
    std::deque<LlcTrigger> m_triggers;  ///< The first is being taken.
};

}  // namespace VelkoSDK::Llc
