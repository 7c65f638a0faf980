#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/net/HttpMessage.h"

namespace Host {

/// One WebSocket connection for text messages; binary ones are ignored. Main thread only.
///
/// Events arrive in later frames, never inside a call, in this order: `onOpen`, any number of `onMessage`, and one
/// `onClosed`. Every failure, also that to connect, is an `onClosed` with a code other than `NormalClosure`. None
/// arrives once this object is gone, which a handler may bring about, or the host has shut down.
/// TLS always verifies the chain and the host name. `NetworkSettings` has the limits and the added roots.
class WebSocket {
public:
    // Codes that a close frame carries (RFC 6455 §7.4): these, 1001 to 1003, 1007 to 1014, and 3000 to 4999.
    static constexpr uint16_t NormalClosure = 1000;
    static constexpr uint16_t ProtocolError = 1002;
    static constexpr uint16_t MessageTooBig = 1009;

    // Codes that only `onClosed` reports: no close frame may carry them.
    static constexpr uint16_t NoStatus = 1005;         ///< The server's close frame had no code.
    static constexpr uint16_t AbnormalClosure = 1006;  ///< A failure; the reason says which.

    /// Whether a close frame may carry the code.
    [[nodiscard]] static bool IsSendable(uint16_t code);

    /// Each may be empty.
    struct Events {
        Core::Action onOpen;
        Core::Delegate<void(const std::string& text)> onMessage;
        Core::Delegate<void(uint16_t code, const std::string& reason)> onClosed;
    };

    /// Begins to connect to a ws or wss address, with `headers` in the handshake.
    WebSocket(std::string url, HttpHeaders headers, Events events);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// Closes normally, in the background.
    ~WebSocket() { Close(); }

    /// From `onOpen` until `Close` or `onClosed`.
    [[nodiscard]] bool IsOpen() const;

    /// Messages go out in order, once the connection is open. After `Close` or `onClosed` they are dropped.
    /// Throws `ArgumentError` for a text that is not well-formed UTF-8, which a peer would fail the connection for.
    void Send(std::string text);

    /// Closes after what was sent before, or at once while still connecting. Only `onClosed` follows.
    /// A reason of more than 123 bytes is left out. Throws `ArgumentError` for a code that is not `IsSendable`.
    void Close(uint16_t code = NormalClosure, std::string reason = {});

private:
    struct Listener;
    struct Link;
    class Connection;
    template <class Stream>
    class ConnectionOver;

    std::shared_ptr<Listener> m_listener;
    std::shared_ptr<Link> m_link;
};

}  // namespace Host
