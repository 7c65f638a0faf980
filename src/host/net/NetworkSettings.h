#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Host {

/// The settings that every connection reads when it starts. Times follow the system's clock, not the host's.
struct NetworkSettings {
    /// Throws `SettingError` for a malformed value, a time that is not positive or above a day, and a count of bytes
    /// above 2^40 (or 0 for a largest size). For any thread.
    [[nodiscard]] static NetworkSettings Read();

    /// "net.connectSeconds": for resolving, connecting and the handshakes together.
    std::chrono::milliseconds connectTimeout;

    /// "net.stallSeconds": how long a transfer may stand still, and a WebSocket may take to close.
    std::chrono::milliseconds stallTimeout;

    /// "net.lowestBytesPerSecond": what a transfer must move, on average, in each span of `stallTimeout`.
    uint64_t lowestRate;

    /// "net.maxBodyBytes": the largest HTTP body that is kept in memory.
    uint64_t maxBodyBytes;

    /// "net.maxMessageBytes": the largest WebSocket message that is taken.
    uint64_t maxMessageBytes;

    /// "tls.caFile": a PEM file of roots that are trusted beside the system's, or empty.
    std::string caFile;
};

}  // namespace Host
