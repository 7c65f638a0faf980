/*
 * Opens a WebSocket with the user's credentials as handshake headers, and passes its events to the
 * listener.
 */
#include "sdk/im/LlcConnection.h"

namespace VelkoSDK::Llc {
namespace {

Host::HttpHeaders HandshakeOf(const LlcConnectOptions& options) {
    return {{LlcRequestKey::UserId, options.UserId},
            {LlcRequestKey::Token, options.Token},
            {LlcRequestKey::ClientVersionInfo, options.ClientVersionInfo}};
}

Host::WebSocket::Events EventsFor(LlcConnectionListener& listener) {
    const auto onClosed = [&listener](uint16_t code, const std::string& reason) {
        // The listener may destroy the connection during the call, so nothing here is touched
        // afterwards.
        if (code == Host::WebSocket::NormalClosure) return listener.OnWebSocketClosed(code, reason);
        listener.OnWebSocketError(code, reason);
    };
    return {.onOpen = [&listener] { listener.OnWebSocketOpen(); },
            .onMessage = [&listener](const std::string& text) { listener.OnWebSocketMessage(text); },
            .onClosed = onClosed};
}

}  // namespace

// The socket is built from `m_options`, since `options` has been moved from. `m_options` must
// therefore stay declared before `m_socket`.
LlcConnection::LlcConnection(LlcConnectOptions options, LlcConnectionListener& listener)
    : m_options(std::move(options)), m_socket(m_options.RequestUrl, HandshakeOf(m_options), EventsFor(listener)) {}

bool LlcConnection::NeedReconnect(const LlcConnectOptions& options) const {
    // A change of `HttpRequestUrl` alone, for example, keeps the socket.
    return options.UserId != m_options.UserId || options.RequestUrl != m_options.RequestUrl ||
           options.Token != m_options.Token;
}

}  // namespace VelkoSDK::Llc
