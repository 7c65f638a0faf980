#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "backend/Certificate.h"
#include "backend/Message.h"

namespace Backend {

/// What becomes of a request: it is answered, or its connection turns into a WebSocket.
using Reply = std::variant<Response, SocketHandlers>;
using Responder = Core::Delegate<Reply(const Request& request)>;

/// The port cannot be had, which is most often because another program has it.
struct PortError : Core::IoError {
    using IoError::IoError;
};

/// The sockets and the threads behind a `Server`. Its end closes every connection.
class Listener {
public:
    /// Each connection keeps to one of the threads, which take them in turn.
    Listener(uint16_t port, const std::optional<Certificate>& certificate, Responder responder, int threads = 1);
    ~Listener();

    [[nodiscard]] uint16_t Port() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace Backend
