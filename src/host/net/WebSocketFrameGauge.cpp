/*
 * Measures a server's messages as their bytes stream past, keeping only one frame header and a few
 * counters. `Take` steps through the handshake's head, then headers and payloads in turn, and
 * hands each complete header to `Judge`, which sets how much payload to skip and adds up the
 * message.
 */
#include "host/net/WebSocketFrameGauge.h"

#include <algorithm>
#include <string_view>

namespace Host::Detail {
namespace {

/// How long a header is, once its first two bytes are known.
size_t HeaderSizeOf(uint8_t second) {
    const uint8_t length = second & 0x7FU;
    // At most 14, the size of `m_header`: a masked length of 127 gives 2 + 8 + 4.
    return 2U + (length == 126 ? 2U : length == 127 ? 8U : 0U) + ((second & 0x80U) != 0 ? 4U : 0U);
}

}  // namespace

bool WebSocketFrameGauge::Take(Core::ByteView bytes) {
    constexpr std::string_view headEnd = "\r\n\r\n";
    while (!bytes.empty() && !m_exceeded) {
        if (m_headEnd < headEnd.size()) {
            const auto byte = static_cast<char>(bytes.front());
            // A carriage return that breaks the match may itself begin the next one, so it leaves
            // 1, not 0.
            m_headEnd = byte == headEnd[m_headEnd] ? m_headEnd + 1 : byte == headEnd[0] ? 1 : 0;
            bytes = bytes.subspan(1);
        } else if (m_payloadLeft > 0) {
            const uint64_t skipped = std::min<uint64_t>(m_payloadLeft, bytes.size());
            m_payloadLeft -= skipped;
            bytes = bytes.subspan(static_cast<size_t>(skipped));
        } else {
            m_header[m_headerSize++] = bytes.front();
            bytes = bytes.subspan(1);
            if (m_headerSize >= 2 && m_headerSize == HeaderSizeOf(m_header[1])) Judge();
        }
    }
    return !m_exceeded;
}

void WebSocketFrameGauge::Judge() {
    uint64_t length = m_header[1] & 0x7FU;
    if (length >= 126) {
        const size_t width = length == 126 ? 2 : 8;
        length = 0;
        for (size_t i = 0; i < width; ++i) length = length << 8U | m_header[2 + i];
    }
    m_headerSize = 0;
    m_payloadLeft = length;

    const uint8_t opcode = m_header[0] & 0x0FU;
    if ((opcode & 0x08U) != 0) return;  // A control frame.
    if (opcode != 0) m_message = 0;     // A text or binary frame begins a message; 0 goes on with one.
    // Comparing with what is left avoids a sum that could overflow: with a limit of 10 and 8 so
    // far, a length of 3 exceeds the 2 left.
    m_exceeded = length > m_limit - std::min(m_message, m_limit);
    m_message += length;
}

}  // namespace Host::Detail
