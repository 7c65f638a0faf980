#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Bytes.h"
#include "core/Delegate.h"
#include "core/Enum.h"

namespace Host {

enum class TcpState : int32_t {
    Connecting,
    Connected,
    Unresolved,  ///< The name has no address.
    Failed,      ///< Refused, timed out ("net.connectSeconds") or broken.
    EndOfStream,
    Closed,  ///< By `Close`.
};
VELKO_ENUM(TcpState, Connecting, Connected, Unresolved, Failed, EndOfStream, Closed)

/// One TCP connection. No call blocks, and any thread may make any of them, so that a worker can poll it as well as a
/// frame can. What has arrived waits in a buffer, which holds the peer back when it is full, and stays readable after
/// the connection has ended.
class TcpClient {
public:
    /// Resolves the name, and connects to the first of its addresses that answers. `onChanged` hears of each new state
    /// on the main thread, in a later frame, unless this object is gone or the host has shut down.
    TcpClient(std::string host, uint16_t port, Core::Delegate<void(TcpState state)> onChanged = {});
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    ~TcpClient() { Close(); }

    /// The states after `Connected` are final.
    [[nodiscard]] TcpState State() const;

    /// Why it is `Unresolved` or has `Failed`.
    [[nodiscard]] std::string Failure() const;

    [[nodiscard]] size_t Available() const;

    /// Takes what has arrived, as far as it fits, and gives the count.
    size_t Read(std::span<uint8_t> buffer);

    /// Queues the bytes, which go out in one piece and in the order of the calls. False once the connection has ended.
    bool Write(Core::Bytes bytes);

    /// Ends the connection at once. Bytes that the system has not taken yet are lost.
    void Close();

private:
    struct Shared;
    class Connection;

    std::shared_ptr<Core::Delegate<void(TcpState)>> m_onChanged;
    std::shared_ptr<Shared> m_shared;
};

}  // namespace Host
