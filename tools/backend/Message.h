#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Delegate.h"
#include "core/io/File.h"

namespace Backend {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
    /// The first value of that name, in any letter case.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;

    /// The unescaped value of a key in the query.
    [[nodiscard]] std::optional<std::string> Query(std::string_view key) const;

    std::string method;
    std::string target;  ///< As sent.
    std::string path;    ///< The target without its query, unescaped.
    Headers headers;
    std::string body;
    int connection = 0;  ///< Which of the server's connections it came on, counted from 1.
};

/// A way to misbehave while answering.
struct Fault {
    enum class Kind {
        Stall,  ///< Says nothing more, and keeps the connection open.
        Cut,    ///< Closes the connection.
        Reset,
        Short,     ///< Announces and sends only the first `after` bytes of the body (0 without), as if that were all.
        Garbage,   ///< Answers 200 with as many bytes of noise as the body holds (16 for an empty one).
        Trickle,   ///< Sends the head, the first `after` bytes of the body (0 without), then one byte every `pause`.
        Trailers,  ///< Sends the body as one chunk, then `after` trailer lines of 1 KB (without end when none), one
                   ///< every `pause`.
    };

    Kind kind = Kind::Stall;
    std::optional<uint64_t> after{};  ///< How many bytes of the body go out first. None: not even the head does.
    std::chrono::milliseconds pause{1000};

    /// Parses KIND[@AFTER][/PAUSE], with the kind in lower case and the pause of a trickle in milliseconds, such as
    /// "cut@100" or "trickle@0/250"; none for anything else.
    [[nodiscard]] static std::optional<Fault> Parse(std::string_view text);
};

struct Response {
    /// The file, or the part that the request's "Range" asks for; 404 when it is missing. It is read while it is sent.
    [[nodiscard]] static Response FromFile(const Request& request, const Core::Path& file);

    struct FilePart {
        Core::Path path;
        uint64_t offset = 0;
        uint64_t size = 0;
    };

    int status = 200;
    Headers headers;
    std::string body;
    std::optional<FilePart> file;  ///< Sent in place of `body`.
    bool announcesLength = true;   ///< Otherwise the body ends with the connection.
    std::optional<Fault> fault;
};

/// The server's end of a WebSocket. For any thread, while the server stands; does nothing once the connection has
/// ended.
class Peer {
public:
    virtual ~Peer() = default;

    [[nodiscard]] virtual const Request& Handshake() const = 0;
    virtual void Send(std::string text) = 0;

    /// After what was sent before.
    virtual void Close(uint16_t code, std::string reason = {}) = 0;

    /// Ends the connection at once, without a close frame.
    virtual void Drop() = 0;

    /// Writes the bytes as they stand, after what was sent before: frames that no good server sends.
    virtual void SendRaw(std::string bytes) = 0;
};

/// What happens on a WebSocket route. Each may be empty.
struct SocketHandlers {
    Core::Delegate<void(const std::shared_ptr<Peer>& peer)> onOpen;
    Core::Delegate<void(const std::shared_ptr<Peer>& peer, const std::string& text)> onMessage;
    Core::Delegate<void(const std::shared_ptr<Peer>& peer, uint16_t code)> onClosed;  ///< 1006 without a close frame.
    bool deaf = false;  ///< Reads nothing after the handshake, and so never answers a close.
};

}  // namespace Backend
