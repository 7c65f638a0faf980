#pragma once

#include <climits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/Certificate.h"
#include "backend/Listener.h"
#include "backend/Message.h"

namespace Backend {

/// An HTTP and WebSocket server on 127.0.0.1, for tests and the sample. It listens from construction to destruction.
///
/// A pattern is matched against the path, with "*" for any run of characters. Of the routes that match, the latest
/// answers; without one the answer is 404. Handlers run one at a time on the server's own thread, unless it has
/// several, and one that throws is logged and answers 500. Any thread may script the server and read its record, at any
/// time.
class Server {
public:
    struct Options {
        std::optional<Certificate> certificate;  ///< With one, the server speaks TLS.
        uint16_t port = 0;                       ///< 0 takes a free one.
        bool records = true;                     ///< Whether requests are kept for `Requests`.
        /// With more than one, each connection keeps to one thread, and handlers may run on several at once.
        int threads = 1;
    };
    using Handler = Core::Delegate<Response(const Request& request)>;

    Server() : Server(Options()) {}
    explicit Server(const Options& options);

    [[nodiscard]] uint16_t Port() const { return m_listener.Port(); }

    /// The http or https address of a path that begins with "/", and its ws or wss one.
    [[nodiscard]] std::string Url(std::string_view path = {}) const;
    [[nodiscard]] std::string SocketUrl(std::string_view path = {}) const;

    void Route(std::string pattern, Handler handler);
    void Answer(std::string pattern, Response response);
    void RouteSocket(std::string pattern, SocketHandlers handlers);

    /// Serves the files below the folder, with ranges, at the paths that begin with `prefix`, such as "/cdn/".
    void ServeFolder(const std::string& prefix, Core::Path folder);

    /// Spoils the next `times` answers to matching requests, whatever route gives them. Faults apply in the order
    /// given.
    void Misbehave(std::string pattern, Fault fault, int times = INT_MAX);

    /// Takes back every fault that is still due.
    void Behave();

    /// The matching requests so far, handshakes included, in order of arrival.
    [[nodiscard]] std::vector<Request> Requests(std::string_view pattern = "*") const;

private:
    struct Routed {
        std::string pattern;
        Handler handler;
        std::optional<SocketHandlers> socket;
    };
    struct Misbehaviour {
        std::string pattern;
        Fault fault;
        int times;
    };

    Reply Respond(const Request& request);
    std::optional<Fault> TakeFault(const Request& request);

    const bool m_secure;
    const bool m_records;
    mutable std::mutex m_lock;
    std::vector<Routed> m_routes;
    std::vector<Misbehaviour> m_misbehaviours;
    std::vector<Request> m_requests;
    Listener m_listener;  ///< Last, so that its thread ends first.
};

}  // namespace Backend
