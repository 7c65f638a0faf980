#include "backend/Listener.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "core/Console.h"
#include "core/text/Format.h"
#include "core/text/Text.h"
#include "host/net/Url.h"

namespace Backend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using Failure = boost::system::error_code;
using Socket = asio::ip::tcp::socket;
using SecureSocket = asio::ssl::stream<Socket>;
using Message = http::request<http::string_body>;

constexpr uint64_t MaxRequestBytes = 64 << 20;
constexpr uint32_t MaxHeadBytes = 64 << 10;
constexpr uint64_t ChunkBytes = 256 << 10;

Request ToRequest(Message& message, int connection) {
    Request request{.method = std::string(message.method_string()),
                    .target = std::string(message.target()),
                    .body = std::move(message.body()),
                    .connection = connection};
    request.path = Host::Url::Unescape(Core::Replace(request.target.substr(0, request.target.find('?')), "+", "%2B"));
    for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
    return request;
}

std::string HeadOf(const Response& response, uint64_t size) {
    const std::string_view reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(response.status)));
    std::string head = Core::Format("HTTP/1.1 {0} {1}\r\n", response.status, reason);
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    return head + (response.announcesLength ? Core::Format("Content-Length: {0}", size) : "Connection: close") +
           "\r\n\r\n";
}

/// One WebSocket. Only its pending operations keep it alive, so that it never outlives the server.
template <class Stream>
class SocketSession : public std::enable_shared_from_this<SocketSession<Stream>> {
public:
    SocketSession(Stream stream, SocketHandlers handlers)
        : m_socket(std::move(stream)), m_handlers(std::move(handlers)) {}

    void Accept(const Message& message, Request handshake) {
        m_peer = std::make_shared<Handle>(*this, std::move(handshake));
        m_socket.async_accept(message, [this, pin = this->shared_from_this()](Failure failure) {
            if (failure) return;
            if (m_handlers.onOpen) Core::Guarded([&] { m_handlers.onOpen(m_peer); });
            m_handlers.deaf ? Lowest().async_wait(Socket::wait_error, [pin](Failure) {}) : Read();
        });
    }

private:
    struct Raw {
        std::string bytes;
    };
    using Outgoing = std::variant<std::string, websocket::close_reason, Raw>;

    class Handle : public Peer {
    public:
        Handle(SocketSession& session, Request handshake)
            : m_session(session.weak_from_this()),
              m_context(static_cast<asio::io_context&>(session.m_socket.get_executor().context())),
              m_handshake(std::move(handshake)) {}

        const Request& Handshake() const override { return m_handshake; }
        void Send(std::string text) override { Enqueue(std::move(text)); }
        void Close(uint16_t code, std::string reason) override {
            Enqueue(websocket::close_reason(static_cast<websocket::close_code>(code), reason));
        }
        void Drop() override {
            Post([](SocketSession& session) { session.Lowest().close(); });
        }
        void SendRaw(std::string bytes) override { Enqueue(Raw{std::move(bytes)}); }

    private:
        void Enqueue(Outgoing outgoing) {
            Post([queued = std::move(outgoing)](SocketSession& session) {
                session.m_outbox.push_back(queued);
                if (session.m_outbox.size() == 1) session.Write();
            });
        }

        void Post(Core::Delegate<void(SocketSession&)> step) {
            if (m_session.expired()) return;
            asio::post(m_context, [weak = m_session, step] {
                if (const auto session = weak.lock()) step(*session);
            });
        }

        std::weak_ptr<SocketSession> m_session;
        asio::io_context& m_context;
        Request m_handshake;
    };

    auto& Lowest() { return m_socket.next_layer().lowest_layer(); }

    void Read() {
        m_socket.async_read(m_buffer, [this, pin = this->shared_from_this()](Failure failure, size_t size) {
            if (failure) {
                const uint16_t code = failure == websocket::error::closed ? m_socket.reason().code : 1006;
                if (m_handlers.onClosed) Core::Guarded([&] { m_handlers.onClosed(m_peer, code); });
                return;
            }
            const std::string text(static_cast<const char*>(m_buffer.data().data()), size);
            m_buffer.clear();
            if (m_handlers.onMessage) Core::Guarded([&] { m_handlers.onMessage(m_peer, text); });
            Read();
        });
    }

    /// A close, and a message that fails, stay at the front of the outbox: nothing follows them.
    void Write() {
        const auto pin = this->shared_from_this();
        if (const auto* reason = std::get_if<websocket::close_reason>(&m_outbox.front()))
            return m_socket.async_close(*reason, [pin](Failure) {});
        const auto next = [this, pin](Failure failure, size_t) {
            if (failure) return;
            m_outbox.pop_front();
            if (!m_outbox.empty()) Write();
        };
        if (const auto* raw = std::get_if<Raw>(&m_outbox.front()))
            return asio::async_write(m_socket.next_layer(), asio::buffer(raw->bytes), next);
        m_socket.async_write(asio::buffer(std::get<std::string>(m_outbox.front())), next);
    }

    websocket::stream<Stream, false> m_socket;
    SocketHandlers m_handlers;
    std::shared_ptr<Peer> m_peer;
    boost::beast::flat_buffer m_buffer;
    std::deque<Outgoing> m_outbox;
};

/// One HTTP connection, which closes when no operation is pending. Answers are written by hand, so that they can break
/// off anywhere.
template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    HttpSession(Stream stream, int number, Responder responder)
        : m_stream(std::move(stream)), m_number(number), m_responder(std::move(responder)) {}

    void Start() {
        if constexpr (std::is_same_v<Stream, SecureSocket>) {
            m_stream.async_handshake(Stream::server, [this, pin = this->shared_from_this()](Failure failure) {
                if (!failure) Read();
            });
        } else {
            Read();
        }
    }

private:
    void Read() {
        m_parser.emplace();
        m_parser->body_limit(MaxRequestBytes);
        m_parser->header_limit(MaxHeadBytes);
        m_buffer.reserve(MaxHeadBytes);
        http::async_read(m_stream, m_buffer, *m_parser,
                         [this, pin = this->shared_from_this()](Failure failure, size_t) {
                             if (!failure) Answer(m_parser->get());
                         });
    }

    void Answer(Message& message) {
        Request request = ToRequest(message, m_number);
        Reply reply = m_responder(request);
        if (auto* handlers = std::get_if<SocketHandlers>(&reply)) {
            const auto socket = std::make_shared<SocketSession<Stream>>(std::move(m_stream), std::move(*handlers));
            return socket->Accept(message, std::move(request));
        }

        m_response = std::move(std::get<Response>(reply));
        const uint64_t size = m_response.file ? m_response.file->size : m_response.body.size();
        m_keepAlive = message.keep_alive() && m_response.announcesLength;
        m_position = 0;
        m_end = request.method == "HEAD" ? 0 : size;
        if (m_response.fault && !Trickles() && !Floods()) {
            if (!m_response.fault->after) return Finish();
            m_end = std::min(m_end, *m_response.fault->after);
        }
        if (m_response.file) {
            m_file = std::ifstream(m_response.file->path, std::ios::binary);
            m_file.seekg(static_cast<std::streamoff>(m_response.file->offset));
        }
        if (Floods()) return SendTrailers(size);
        m_chunk = HeadOf(m_response, size);
        Write();
    }

    [[nodiscard]] bool Floods() const { return m_response.fault && m_response.fault->kind == Fault::Kind::Trailers; }

    [[nodiscard]] bool Trickles() const { return m_response.fault && m_response.fault->kind == Fault::Kind::Trickle; }

    /// Where a trickle begins: from there on, each byte goes out on its own after the pause.
    [[nodiscard]] uint64_t TrickleStart() const { return Trickles() ? m_response.fault->after.value_or(0) : m_end; }

    void Write() {
        asio::async_write(m_stream, asio::buffer(m_chunk),
                          [this, pin = this->shared_from_this()](Failure failure, size_t) {
                              if (failure) return;
                              if (m_position == m_end) return Finish();
                              if (m_position < TrickleStart()) return LoadChunk() ? Write() : void();
                              m_pause.expires_after(m_response.fault->pause);
                              m_pause.async_wait([this, pin](Failure waited) {
                                  if (!waited && LoadChunk()) Write();
                              });
                          });
    }

    /// The whole body as one chunk, and then the fault's trailer lines.
    void SendTrailers(uint64_t size) {
        std::string body = m_response.body;
        if (m_response.file) {
            body.resize(size);
            m_file.read(body.data(), static_cast<std::streamsize>(size));
        }
        Response head = m_response;
        head.headers.emplace_back("Transfer-Encoding", "chunked");
        head.announcesLength = false;
        m_keepAlive = false;
        m_chunk = HeadOf(head, size) + (size ? Core::ToText(size, "x") + "\r\n" + body + "\r\n" : "") + "0\r\n";
        WriteTrailers(m_response.fault->after.value_or(UINT64_MAX));
    }

    void WriteTrailers(uint64_t left) {
        asio::async_write(
            m_stream, asio::buffer(m_chunk), [this, left, pin = this->shared_from_this()](Failure failure, size_t) {
                if (failure || m_chunk == "\r\n") return;
                m_chunk = left == 0 ? "\r\n" : Core::Format("X-Trailer-{0}: {1}\r\n", left, std::string(1000, 'x'));
                m_pause.expires_after(m_response.fault->pause);
                m_pause.async_wait([this, left, pin](Failure waited) {
                    if (!waited) WriteTrailers(left == 0 ? 0 : left - 1);
                });
            });
    }

    bool LoadChunk() {
        const uint64_t start = TrickleStart();
        const uint64_t size = m_position < start ? std::min({ChunkBytes, m_end - m_position, start - m_position})
                                                 : std::min<uint64_t>(1, m_end - m_position);
        const uint64_t position = std::exchange(m_position, m_position + size);
        if (!m_response.file) {
            m_chunk.assign(m_response.body, position, size);
            return true;
        }
        m_chunk.resize(size);
        return m_file.read(m_chunk.data(), static_cast<std::streamsize>(size)).good();
    }

    void Finish() {
        auto& socket = m_stream.lowest_layer();
        if (!m_response.fault || Trickles()) {
            if (m_keepAlive) return Read();
            if constexpr (std::is_same_v<Stream, SecureSocket>)
                m_stream.async_shutdown([pin = this->shared_from_this()](Failure) {});
        } else if (m_response.fault->kind == Fault::Kind::Stall) {
            socket.async_wait(Socket::wait_read, [pin = this->shared_from_this()](Failure) {});
        } else if (m_response.fault->kind == Fault::Kind::Reset) {
            socket.set_option(Socket::linger(true, 0));
            socket.close();
        }
    }

    Stream m_stream;
    asio::steady_timer m_pause{m_stream.get_executor()};
    int m_number;
    Responder m_responder;
    boost::beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;

    Response m_response;
    std::ifstream m_file;
    std::string m_chunk;
    uint64_t m_position = 0;
    uint64_t m_end = 0;
    bool m_keepAlive = false;
};

}  // namespace

struct Listener::State {
    explicit State(int threads) : contexts(static_cast<size_t>(std::max(threads, 1))) {
        for (auto& context : contexts) running.push_back(asio::make_work_guard(context.emplace(1)));
    }

    /// Each connection keeps to one thread, taken in turn.
    void Accept() {
        asio::io_context& next = *contexts[static_cast<size_t>(connections) % contexts.size()];
        acceptor->async_accept(next, [this](Failure failure, Socket socket) {
            if (!failure) socket.set_option(asio::ip::tcp::no_delay(true), failure);
            if (!failure) tls ? Serve(SecureSocket(std::move(socket), *tls)) : Serve(std::move(socket));
            Accept();
        });
    }

    template <class Stream>
    void Serve(Stream stream) {
        std::make_shared<HttpSession<Stream>>(std::move(stream), ++connections, responder)->Start();
    }

    Responder responder;
    std::optional<asio::ssl::context> tls;
    std::vector<std::optional<asio::io_context>> contexts;  ///< The first one's thread also accepts.
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> running;
    std::optional<asio::ip::tcp::acceptor> acceptor;
    uint16_t port = 0;
    int connections = 0;
    std::vector<std::thread> threads;
};

Listener::Listener(uint16_t port, const std::optional<Certificate>& certificate, Responder responder, int threads)
    : m_state(std::make_unique<State>(threads)) {
    State& state = *m_state;
    state.responder = std::move(responder);
    if (certificate) {
        state.tls.emplace(asio::ssl::context::tls_server);
        state.tls->use_certificate_chain(asio::buffer(certificate->pem));
        state.tls->use_private_key(asio::buffer(certificate->keyPem), asio::ssl::context::pem);
    }
    try {
        state.acceptor.emplace(*state.contexts.front(),
                               asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port));
    } catch (const boost::system::system_error& failure) {
        throw PortError(
            Core::Format("Cannot listen on port {0} of the loopback address: {1}.", port, failure.code().message()));
    }
    state.port = state.acceptor->local_endpoint().port();
    state.Accept();
    for (auto& context : state.contexts) {
        state.threads.emplace_back([&context = *context] {
            while (!Core::Guarded([&] { context.run(); })) {
            }
        });
    }
}

Listener::~Listener() {
    for (auto& context : m_state->contexts) context->stop();
    for (std::thread& thread : m_state->threads) thread.join();
}

uint16_t Listener::Port() const { return m_state->port; }

}  // namespace Backend
