#pragma once

#include <array>
#include <cstdint>

#include "core/Bytes.h"

namespace Host::Detail {

/// Follows what a server sends on a WebSocket, in pieces of any size, far enough to learn each message's length from
/// its frame headers (RFC 6455 §5.2): a message is its data frames, and control frames between them do not count. The
/// first bytes are the head of the handshake's answer, up to its empty line. It judges no other rule of the protocol.
/// Constant memory, and work in proportion to the headers, not to the payloads.
class WebSocketFrameGauge {
public:
    explicit WebSocketFrameGauge(uint64_t limit) : m_limit(limit) {}

    /// False once a header has made a message longer than the limit, a length with its top bit set included: from
    /// then on it reads nothing more.
    bool Take(Core::ByteView bytes);

    [[nodiscard]] bool Exceeded() const { return m_exceeded; }

private:
    void Judge();

    uint64_t m_limit;
    uint64_t m_message = 0;  ///< Of the data frames of the message so far.
    uint64_t m_payloadLeft = 0;
    std::array<uint8_t, 14> m_header{};
    size_t m_headerSize = 0;
    size_t m_headEnd = 0;  ///< How much of the empty line that ends the handshake's head has come; 4 once it has.
    bool m_exceeded = false;
};

}  // namespace Host::Detail
