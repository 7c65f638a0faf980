#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Bytes.h"
#include "core/Delegate.h"
#include "core/Enum.h"
#include "core/OrderedMap.h"
#include "core/io/File.h"

namespace Host {

using HttpHeaders = Core::OrderedMap<std::string, std::string>;

/// Header lines as they came, a name perhaps more than once.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Throws `ArgumentError` unless the name is a token and the value is free of CR, LF and NUL.
void ValidateHeader(std::string_view name, std::string_view value);

/// Takes the body of a successful (2xx) response as it arrives. It is called on the network thread, and is the caller's
/// again once the outcome has arrived or `Abort` has returned. What it throws ends the transfer as an `Error`.
class HttpSink {
public:
    virtual ~HttpSink() = default;

    /// `offset` is the request's `resumeFrom`, or 0 when the server sends everything all the same.
    virtual void Begin(uint64_t /*offset*/) {}
    virtual void Write(Core::ByteView bytes) = 0;

    /// Called only when the body has arrived whole.
    virtual void End() {}
};

/// Replaces a file with a body that has arrived whole, and otherwise leaves it alone. Makes the folders on the way.
class HttpFileSink : public HttpSink {
public:
    explicit HttpFileSink(Core::Path target) : m_target(std::move(target)) {}

    void Begin(uint64_t offset) override;
    void Write(Core::ByteView bytes) override { m_replacement->Write(bytes); }
    void End() override { m_replacement->Commit(); }

private:
    Core::Path m_target;
    std::optional<Core::FileReplacement> m_replacement;
};

/// One section of a multipart form. It is a file when it has a file name.
struct HttpFormSection {
    std::string name;
    Core::Bytes data;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    /// Throws `ArgumentError` for what would be refused: an address that is not http or https, a bad method or header.
    void Validate() const;

    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    Core::Bytes body;                   ///< Sent with any method but HEAD.
    std::vector<HttpFormSection> form;  ///< Sent in place of `body`.

    /// For the whole request. Without one, a transfer ends when it has moved less than "net.lowestBytesPerSecond" on
    /// average, standing still among it, for "net.stallSeconds".
    std::chrono::milliseconds timeout{};
    std::chrono::milliseconds connectTimeout{};  ///< "net.connectSeconds" when zero.

    std::shared_ptr<HttpSink> sink;  ///< Without one, and for any status but 2xx, the body is kept in memory.
    uint64_t resumeFrom = 0;         ///< Asks for the bytes from this one on.

    /// The size of the whole resource, resumed part included, beyond which the transfer ends as an `Error`.
    /// By default "net.maxBodyBytes" in memory, and unlimited for a sink.
    std::optional<uint64_t> sizeLimit;

    /// How many times the transport may send the request again by itself, on a fresh connection, when the kept-alive
    /// one that it went out on turns out to have died before answering. Past that the transfer ends as an `Error`.
    int32_t resendLimit = 1;

    /// A further condition on the certificate (DER) of each https server, after its chain and name have been verified
    /// and before anything is sent, also on a reused connection. Called on the network thread.
    Core::Delegate<bool(Core::ByteView certificate)> checkCertificate;
};

enum class HttpOutcome : int32_t {
    Response,  ///< A whole response arrived, whatever its status.
    Error,
    Aborted,
    ConnectTimedOut,
    TimedOut,
};
VELKO_ENUM(HttpOutcome, Response, Error, Aborted, ConnectTimedOut, TimedOut)

/// How a request ended. Status, headers and body are those of the last redirect, and empty without a `Response`.
struct HttpResponse {
    /// A response with a status of 2xx.
    [[nodiscard]] bool Succeeded() const { return outcome == HttpOutcome::Response && status / 100 == 2; }

    /// The body without a byte-order mark.
    [[nodiscard]] std::string Text() const;

    /// The first value of that name, in any letter case.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;

    HttpOutcome outcome = HttpOutcome::Error;
    int32_t status = 0;
    HttpFields headers;
    Core::Bytes body;
    HttpFields trailers;  ///< What a chunked body sent after it, apart from the head.

    int32_t resends = 0;      ///< How many times the transport sent the request again, as `resendLimit` allows.
    std::string error;        ///< Why it has not `Succeeded`.
    int32_t socketError = 0;  ///< The system's code, where a socket failed.
};

}  // namespace Host
