#pragma once

#include "sdk/tool/Event/VelkoEventDispatch.h"

namespace Velko::Mail {

namespace VelkoMailNoticeType {
inline constexpr const char* velkomail_init = "velkomail_init";
}

/// The mail client's way to the SDK's events and signals.
namespace VelkoMailEventDispatch {

using Dispatch = CustomEvent::VelkoEventDispatch;

inline void Send(std::string key, Core::Value data = {}) { Dispatch::Send(std::move(key), std::move(data)); }

inline void Register(const std::string& key, CustomEvent::EventListener listener, bool once = false) {
    Dispatch::Register(key, std::move(listener), once);
}

inline void WaitSignal(const std::string& signal, Dispatch::SignalCallback callback) {
    Dispatch::WaitingSignal(signal, std::move(callback));
}

/// Waits until the game has no changes left that its own server has yet to hear of.
inline void WaitMetaGameClear(Dispatch::SignalCallback callback) {
    WaitSignal(CustomEvent::VelkoSDKSignalKey::velkoSignal_MetaGameActionClear, std::move(callback));
}

}  // namespace VelkoMailEventDispatch
}  // namespace Velko::Mail
