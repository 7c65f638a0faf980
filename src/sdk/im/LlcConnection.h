#pragma once

#include <string>

#include "host/net/WebSocket.h"
#include "sdk/im/LlcConnectOptions.h"

namespace VelkoSDK::Llc {

/// Hears a connection. Any of these may destroy it.
class LlcConnectionListener {
public:
    virtual ~LlcConnectionListener() = default;

    virtual void OnWebSocketOpen() = 0;
    virtual void OnWebSocketMessage(const std::string& text) = 0;

    /// Any end but a normal closure.
    virtual void OnWebSocketError(int32_t code, const std::string& error) = 0;
    virtual void OnWebSocketClosed(int32_t code, const std::string& message) = 0;
};

/// One WebSocket to the chat service, which begins to connect when it is made and closes normally when it goes.
/// From then on its listener, which must outlive it, hears nothing more.
class LlcConnection {
public:
    LlcConnection(LlcConnectOptions options, LlcConnectionListener& listener);

    void Send(std::string text) { m_socket.Send(std::move(text)); }

    /// Whether the options name another user, address or token than this connection was opened with.
    [[nodiscard]] bool NeedReconnect(const LlcConnectOptions& options) const;

private:
    const LlcConnectOptions m_options;
    Host::WebSocket m_socket;
};

}  // namespace VelkoSDK::Llc
