/*
 * Carries text messages over a WebSocket, on plain TCP or TLS, with Beast. The main thread's side
 * holds the callbacks and the state that callers see; a connection on the socket thread holds the
 * stream, one deadline and the outbox. A link that refers to both weakly passes sends and closes
 * one way and events the other. Opening goes through resolving, connecting, the TLS handshake for
 * wss and the upgrade. From then on a loop of reads and a chain of writes run side by side until
 * the first call of `End` reports the close.
 */
#include "host/net/WebSocket.h"

#include <deque>
#include <variant>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "core/async/MainThread.h"
#include "core/text/Format.h"
#include "core/text/Unicode.h"
#include "host/net/NetworkSettings.h"
#include "host/net/SocketThread.h"
#include "host/net/Url.h"
#include "host/net/WebSocketFrameGauge.h"
#include "host/system/Application.h"

namespace Host {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using Failure = boost::system::error_code;
using Tcp = asio::ip::tcp;
using SecureSocket = asio::ssl::stream<Tcp::socket>;

constexpr size_t PieceBytes = 16 * 1024;
constexpr const char* TooLarge = "A message is too large.";
constexpr const char* Unsendable = "The server closed with a code that no close frame may carry.";

/// A text message, or the close frame that ends them.
using Outgoing = std::variant<std::string, websocket::close_reason>;

/// Where a connection goes, and under which limits.
struct Destination {
    Destination(const std::string& address, HttpHeaders given) : url(Url::Parse(address)), headers(std::move(given)) {
        // Built on the socket thread, inside the `try` of the posted step, so a bad address or
        // header reaches the user through `onClosed` and not as an exception from the constructor.
        if (url.scheme != "ws" && !IsSecure()) throw Core::ArgumentError("Only ws and wss addresses are opened.");
        for (const auto& [name, value] : headers) ValidateHeader(name, value);
    }

    [[nodiscard]] bool IsSecure() const { return url.scheme == "wss"; }
    [[nodiscard]] std::string Name() const {
        // Takes the brackets off an IPv6 address, "[::1]" to "::1", as the resolver and the
        // certificate check expect it.
        return url.host.starts_with('[') ? url.host.substr(1, url.host.size() - 2) : url.host;
    }
    // A port in the address wins; without one, wss gives "443" and ws "80".
    [[nodiscard]] std::string Service() const { return std::to_string(url.port ? url.port : IsSecure() ? 443 : 80); }
    // For the Host header, which keeps the brackets and names a port only if the address does:
    // "[::1]:8080".
    [[nodiscard]] std::string Authority() const { return url.port ? url.host + ':' + Service() : url.host; }

    Url url;
    HttpHeaders headers;
    // Read once for each connection, so that a changed setting counts from the next connection on.
    NetworkSettings settings = NetworkSettings::Read();
};

/// The transport under Beast, which reads the frame headers as the bytes arrive. Beast refuses a message that is too
/// large at its header, and tells the server, but then waits for the server to end the connection, and the end of TLS
/// can take the place of its verdict: so the connection bounds every such wait, and takes the verdict from the gauge.
template <class Stream>
class Gauged {
public:
    using executor_type = typename Stream::executor_type;
    using next_layer_type = Stream;
    using lowest_layer_type = typename Stream::lowest_layer_type;

    explicit Gauged(Stream stream) : m_stream(std::move(stream)) {}

    executor_type get_executor() { return m_stream.get_executor(); }
    Stream& next_layer() { return m_stream; }
    lowest_layer_type& lowest_layer() { return m_stream.lowest_layer(); }

    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler) {
        // The operation is entered twice. The first entry starts the read with itself as the
        // handler; the second, told apart by `started`, is the completion and shows the new bytes
        // to the gauge.
        return asio::async_compose<Handler, void(Failure, size_t)>(
            [this, buffers, started = false](auto& self, Failure failure = {}, size_t size = 0) mutable {
                if (!std::exchange(started, true)) return m_stream.async_read_some(buffers, std::move(self));
                // Only the bytes that arrived count, not the room offered: 300 bytes in two
                // buffers of 256 reach the gauge as 256 and 44.
                size_t left = failure ? 0 : size;
                for (auto next = asio::buffer_sequence_begin(buffers); left > 0; ++next) {
                    const asio::mutable_buffer piece = *next;
                    const size_t taken = std::min(left, piece.size());
                    gauge.Take({static_cast<const uint8_t*>(piece.data()), taken});
                    left -= taken;
                }
                // Comes after the gauge has seen the bytes, so that its verdict stands by the time
                // Beast acts on them.
                self.complete(failure, size);
            },
            handler, m_stream);
    }

    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler) {
        return m_stream.async_write_some(buffers, std::forward<Handler>(handler));
    }

    // A placeholder until `Upgrade` sets the real limit. Nothing is read through this layer before
    // that, because the TLS handshake goes to the stream beneath it.
    Detail::WebSocketFrameGauge gauge{0};
    Core::Action onTeardown;  ///< When Beast begins to wait for the end of the connection, whoever closed.

private:
    Stream m_stream;
};

/// Found by Beast for its own stream.
template <class Stream, class Handler>
void async_teardown(boost::beast::role_type role, Gauged<Stream>& stream, Handler&& handler) {
    // Called before the wait begins, so that the wait is already bounded when it starts.
    if (stream.onTeardown) stream.onTeardown();
    using websocket::async_teardown;
    // Unqualified, so that overload resolution finds the teardown that fits the wrapped stream,
    // TCP or TLS.
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

// Prepares a TLS socket whose handshake succeeds only if the certificate leads to a known root and
// names the host of the address. Throws when the name cannot be set for that check.
SecureSocket VerifyingSocket(asio::io_context& context, const Destination& to) {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.set_verify_mode(asio::ssl::verify_peer);
    tls.set_default_verify_paths();
    if (!to.settings.caFile.empty()) tls.load_verify_file(to.settings.caFile);

    SecureSocket socket(context, tls);  // Takes a share of the library's context.
    SSL* session = socket.native_handle();
    const std::string name = to.Name();
    // Succeeds for an address literal alone, which is then compared with the addresses in the
    // certificate. No server name is sent for it, as that TLS extension carries only host names.
    const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), name.c_str()) == 1;
    // An empty name has to be caught here: OpenSSL takes it as a wish for no name check and
    // reports success. Other names are set twice, once for the check and once for the server to
    // choose its certificate by.
    if (!isAddress &&
        (name.empty() || !SSL_set1_host(session, name.c_str()) || !SSL_set_tlsext_host_name(session, name.c_str()))) {
        throw Core::ArgumentError("The host name cannot be verified.");
    }
    // RFC 9525 §6.3: never the subject's common name, which OpenSSL falls back to without alternative names.
    SSL_set_hostflags(session, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);
    return socket;
}

}  // namespace

/// The main thread's side, which goes with the `WebSocket`.
struct WebSocket::Listener {
    // `Closing` also stands for closed: nothing leads out of it.
    enum class State { Connecting, Open, Closing };

    void Opened() {
        // If the user closed while the connection was opening, the notice may still be on its way,
        // and `onOpen` must not follow the close.
        if (state != State::Connecting) return;
        state = State::Open;
        if (events.onOpen) events.onOpen();
    }

    void Received(const std::string& text) const {
        // Messages that were posted before a local `Close` but arrive after it are dropped.
        if (state == State::Open && events.onMessage) events.onMessage(text);
    }

    void Closed(uint16_t code, const std::string& reason) {
        state = State::Closing;
        // Emptying `events` first makes a second call find no callback. `last` keeps the running
        // callback alive, and what the callbacks captured is released afterwards.
        if (const Events last = std::exchange(events, {}); last.onClosed) last.onClosed(code, reason);
    }

    Events events;
    State state = State::Connecting;
};

/// The socket thread's side.
class WebSocket::Connection {
public:
    virtual ~Connection() = default;
    virtual void Open() = 0;
    virtual void Enqueue(Outgoing outgoing) = 0;
};

/// Joins the two sides, and keeps neither alive.
struct WebSocket::Link : std::enable_shared_from_this<Link> {
    void Tell(Core::Delegate<void(Listener&)> event) const {
        // An event for a `WebSocket` that is gone by then is dropped, as only the `WebSocket`
        // keeps the listener for good.
        Core::MainThread::Post([weak = listener, told = std::move(event)] {
            if (const auto alive = weak.lock(); alive && !Application::IsQuitting()) told(*alive);
        });
    }

    void TellClosed(uint16_t code, const std::string& reason) const {
        Tell([code, reason](Listener& told) { told.Closed(code, reason); });
    }

    void Enqueue(Outgoing outgoing) {
        // Runs after the constructor's step, since steps keep their order. If the connection
        // cannot be locked by then, it has ended or never came to be, and the item is dropped.
        Detail::SocketThread::Post([link = shared_from_this(), queued = std::move(outgoing)](auto&) mutable {
            if (const auto alive = link->connection.lock()) alive->Enqueue(std::move(queued));
        });
    }

    std::weak_ptr<Listener> listener;
    std::weak_ptr<Connection> connection;  ///< Socket thread only.
};

// Takes one connection from resolving to the report of its end, over a plain or a TLS socket.
// Pending handlers hold it; `End` cancels or closes what they wait for, so that they run out and
// release it.
template <class Stream>
class WebSocket::ConnectionOver final : public Connection, public std::enable_shared_from_this<ConnectionOver<Stream>> {
public:
    ConnectionOver(Stream stream, Destination destination, std::shared_ptr<Link> link)
        : m_socket(std::move(stream)),
          m_resolver(m_socket.get_executor()),
          m_deadline(m_socket.get_executor()),
          m_to(std::move(destination)),
          m_link(std::move(link)) {}

    void Open() override {
        // This one deadline covers resolving, connecting and both handshakes. It holds until the
        // first `Write` after the upgrade replaces it.
        Allow(m_to.settings.connectTimeout, "Opening the connection timed out.");
        m_resolver.async_resolve(m_to.Name(), m_to.Service(), Then([this](const Tcp::resolver::results_type& found) {
                                     asio::async_connect(Lowest(), found, Then([this](const auto&) { Secure(); }));
                                 }));
    }

    void Enqueue(Outgoing outgoing) override {
        // Before the upgrade there is no way to send a close frame, so the connection ends at once
        // with the code asked for, and texts queued so far are lost.
        if (const auto* close = std::get_if<websocket::close_reason>(&outgoing); close && !m_open)
            return End(close->code, close->reason.c_str());
        m_outbox.push_back(std::move(outgoing));
        // Before opening, texts only gather here. Once open, a size of 1 means that no write is
        // running; otherwise the running one goes on to this item. A close thus follows the
        // messages queued before it.
        if (m_open && !m_ended && m_outbox.size() == 1) Write();
    }

private:
    static constexpr bool IsSecure = std::is_same_v<Stream, SecureSocket>;

    auto& Lowest() { return m_socket.next_layer().lowest_layer(); }

    /// A completion handler that goes on with `next`, unless the operation failed or the connection has ended.
    template <class Next>
    auto Then(Next next) {
        // `self` keeps the connection alive for `next`, which captures a bare `this`.
        return [self = this->shared_from_this(), next](const Failure& failure, const auto&... results) {
            if (!self->m_ended) failure ? self->Fail(failure) : next(results...);
        };
    }

    /// Ends the connection after that long, unless the deadline is set again or cancelled.
    void Allow(std::chrono::milliseconds time, const char* complaint) {
        // Setting a new expiry cancels the wait that was there, so one deadline is in force at a
        // time.
        m_deadline.expires_after(time);
        m_deadline.async_wait([self = this->shared_from_this(), complaint](const Failure& cancelled) {
            // A handler that was already queued when the deadline moved gets no error. The expiry
            // then lies in the future, which shows that the handler is out of date.
            if (!cancelled && self->m_deadline.expiry() <= std::chrono::steady_clock::now()) self->Abandon(complaint);
        });
    }

    void Secure() {
        Failure ignored;
        Lowest().set_option(Tcp::no_delay(true), ignored);
        if constexpr (IsSecure) {
            m_socket.next_layer().next_layer().async_handshake(Stream::client, Then([this] { Upgrade(); }));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        Gauged<Stream>& transport = m_socket.next_layer();
        // The same limit as Beast gets below, so that both judge a message alike.
        transport.gauge = Detail::WebSocketFrameGauge(m_to.settings.maxMessageBytes);
        // A bare `this` is enough, since the transport is a member; a shared pointer would make
        // the connection own itself and never go.
        transport.onTeardown = [this] {
            if (!m_ended) Allow(m_to.settings.stallTimeout, "Closing the connection timed out.");
        };
        m_socket.read_message_max(m_to.settings.maxMessageBytes);
        // Each message goes out as a single frame.
        m_socket.auto_fragment(false);
        m_socket.set_option(websocket::stream_base::decorator([this](websocket::request_type& handshake) {
            handshake.set("User-Agent", "Velko");
            // Set after the default, so that a given "User-Agent" replaces it.
            for (const auto& [name, value] : m_to.headers) handshake.set(name, value);
        }));
        m_socket.control_callback([this](websocket::frame_type kind, auto) {
            if (kind != websocket::frame_type::close) return;
            // From here on `Write` starts nothing more, and `Abandon` no longer treats the end as
            // abnormal.
            m_serverClosed = true;
            Allow(m_to.settings.stallTimeout, "Closing the connection timed out.");
            // Beast would answer with the same code, which no close frame may carry: the connection ends here.
            if (const uint16_t code = m_socket.reason().code; code != websocket::close_code::none && !IsSendable(code))
                End(ProtocolError, Unsendable);
        });
        m_socket.async_handshake(m_to.Authority(), m_to.url.target, Then([this] {
                                     // Set before `Write`, which sends what was queued during
                                     // opening. `Opened` is posted before the first read starts,
                                     // so that it is posted ahead of the messages.
                                     m_open = true;
                                     m_link->Tell(&Listener::Opened);
                                     Read();
                                     Write();
                                 }));
    }

    void Read() {
        // Adds at most one piece to the buffer, so a long message takes several rounds. `Then`
        // would not do here: while a local close is under way, a failed read must leave the report
        // to `async_close`.
        m_socket.async_read_some(m_buffer, PieceBytes, [this, pin = this->shared_from_this()](Failure failure, size_t) {
            if (m_ended || m_closing) return;  // The close tells how it went.
            if (failure) return Fail(failure);
            if (m_socket.is_message_done()) TakeMessage();
            Read();
        });
    }

    void TakeMessage() {
        std::string text(m_buffer.size(), '\0');
        asio::buffer_copy(asio::buffer(text), m_buffer.data());
        m_buffer.clear();
        // Other messages are read to their end and dropped; only text is passed on.
        if (m_socket.got_text()) m_link->Tell([message = std::move(text)](Listener& told) { told.Received(message); });
    }

    void Write() {
        // Must come before the deadline is touched, which now bounds the server's closing.
        if (m_serverClosed) return;
        // With nothing to send the connection may idle without limit. This also lifts the deadline
        // for opening when the outbox is empty after the upgrade.
        if (m_outbox.empty()) return void(m_deadline.expires_at(asio::steady_timer::time_point::max()));

        if (const auto* close = std::get_if<websocket::close_reason>(&m_outbox.front())) {
            m_closing = true;
            Allow(m_to.settings.stallTimeout, "Closing the connection timed out.");
            // The close frame stays at the front, so `close` remains valid until completion, and
            // later items never find the size at 1 and are not written.
            return m_socket.async_close(*close, Then([this, close] { End(close->code, close->reason.c_str()); }));
        }
        // Bounds the whole message, not each part of it; the next one starts the time anew.
        Allow(m_to.settings.stallTimeout, "Sending a message timed out.");
        const auto message = asio::buffer(std::get<std::string>(m_outbox.front()));
        m_socket.async_write(message, [this, pin = this->shared_from_this()](const Failure& failure, size_t) {
            // The pending read reports a failure, after the messages and the close frame that came before it.
            if (m_ended || failure) return;
            m_outbox.pop_front();
            Write();
        });
    }

    void Fail(const Failure& failure) {
        if constexpr (IsSecure) {
            SSL* session = m_socket.next_layer().next_layer().native_handle();
            // A refused certificate explains a failed handshake better than the general error
            // does. Once the check has passed, the verdict is `X509_V_OK` and the failure's own
            // text is used.
            if (const long verdict = SSL_get_verify_result(session); verdict != X509_V_OK)
                return Abandon(
                    Core::Format("The certificate is refused: {0}.", X509_verify_cert_error_string(verdict)));
        }
        Abandon(failure.message());
    }

    /// Once the server's close frame is here, what it says counts, however the transport ends.
    /// A message that was too large keeps its code, and Beast has told the server.
    void Abandon(const std::string& complaint) {
        // The order decides what is reported: the size limit first, then the server's code, then a
        // close frame without a code, and only then the complaint.
        if (m_socket.next_layer().gauge.Exceeded()) return End(MessageTooBig, TooLarge);
        const websocket::close_reason& said = m_socket.reason();
        if (said.code != websocket::close_code::none) return End(said.code, said.reason.c_str());
        m_serverClosed ? End(NoStatus, {}) : End(AbnormalClosure, complaint);
    }

    void End(uint16_t code, const std::string& reason) {
        // Timeouts, failures and closes can all arrive here, and only the first is told. The flag
        // is set before the socket closes, so that the handlers this completes do nothing more.
        if (std::exchange(m_ended, true)) return;
        Failure ignored;
        m_resolver.cancel();
        m_deadline.cancel();
        Lowest().close(ignored);
        m_link->TellClosed(code, reason);
    }

    websocket::stream<Gauged<Stream>, false> m_socket;
    Tcp::resolver m_resolver;
    asio::steady_timer m_deadline;
    Destination m_to;
    std::shared_ptr<Link> m_link;
    boost::beast::flat_buffer m_buffer;
    std::deque<Outgoing> m_outbox;  ///< While the connection is open, the first is being written.
    bool m_open = false;
    bool m_closing = false;
    bool m_serverClosed = false;
    bool m_ended = false;
};

WebSocket::WebSocket(std::string url, HttpHeaders headers, Events events)
    : m_listener(std::make_shared<Listener>(std::move(events))), m_link(std::make_shared<Link>()) {
    m_link->listener = m_listener;
    Detail::SocketThread::Post([link = m_link, url, headers](asio::io_context& context) {
        try {
            const Destination to(url, headers);
            std::shared_ptr<Connection> connection;
            if (to.IsSecure()) {
                connection = std::make_shared<ConnectionOver<SecureSocket>>(VerifyingSocket(context, to), to, link);
            } else {
                connection = std::make_shared<ConnectionOver<Tcp::socket>>(Tcp::socket(context), to, link);
            }
            // The link holds it weakly, so after this step the operations that `Open` started are
            // what keeps it alive.
            link->connection = connection;
            connection->Open();
        } catch (...) {
            // Also reports what goes wrong before a connection exists, such as a malformed setting
            // or a CA file that does not load.
            link->TellClosed(AbnormalClosure, Core::CurrentFailure().what());
        }
    });
}

bool WebSocket::IsSendable(uint16_t code) {
    // The gaps matter: 1005, 1006 and 1015 are codes for reporting an end locally, and so are
    // refused.
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

bool WebSocket::IsOpen() const { return m_listener->state == Listener::State::Open; }

void WebSocket::Send(std::string text) {
    if (Core::ToValidUtf8(text) != text) throw Core::ArgumentError("A text message must be well-formed UTF-8.");
    // While connecting, the text waits in the outbox until the upgrade is done. After a close by
    // either side it is dropped silently.
    if (m_listener->state != Listener::State::Closing) m_link->Enqueue(std::move(text));
}

void WebSocket::Close(uint16_t code, std::string reason) {
    if (!IsSendable(code)) throw Core::ArgumentError(Core::Format("No close frame may carry the code {0}.", code));
    if (Core::ToValidUtf8(reason) != reason) throw Core::ArgumentError("A close reason must be well-formed UTF-8.");
    // The arguments are checked before this, so a bad code throws even on a closed connection.
    // Only the first close goes on, and none does after the server's end was reported.
    if (std::exchange(m_listener->state, Listener::State::Closing) == Listener::State::Closing) return;
    // A control frame carries 125 bytes, and the code takes 2, which leaves 123. A longer reason
    // is dropped whole, as cutting it could split a character.
    if (reason.size() > websocket::reason_string().max_size()) reason.clear();
    m_link->Enqueue(websocket::close_reason(static_cast<websocket::close_code>(code), reason));
}

}  // namespace Host
