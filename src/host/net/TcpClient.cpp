/*
 * Runs a TCP connection from two sides. Callers work on a block guarded by a lock, which holds the
 * state, the failure text and the inbox; a connection object on the socket thread has the socket,
 * the timers and the outbox to itself and needs no lock for them. Writes, closes and wake-ups are
 * posted to that thread, and state changes to the main thread. The block refers to the connection
 * weakly, so only running steps and pending handlers keep it alive.
 */
#include "host/net/TcpClient.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "core/async/MainThread.h"
#include "host/net/NetworkSettings.h"
#include "host/net/SocketThread.h"
#include "host/system/Application.h"

namespace Host {
namespace {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

// Reading pauses once the inbox reaches this size, but the last chunk may overshoot it: 1,048,575
// stored bytes and a full chunk of 65,536 make 1,114,111.
constexpr size_t InboxLimit = 1 << 20;

}  // namespace

/// What the client's users and the socket thread share.
struct TcpClient::Shared : std::enable_shared_from_this<Shared> {
    /// Does nothing, and answers false, in a final state.
    bool Become(TcpState next, std::string why = {}) {
        const std::scoped_lock held(lock);
        // Relies on the order of the enumerators: those after `Connected` are final. The first
        // ending therefore wins, and a later one changes neither the state nor the failure text.
        if (state > TcpState::Connected) return false;
        state = next;
        failure = std::move(why);
        // Posted with the lock still held, so that notices are posted in the order of the changes.
        // The client alone owns the callback for good, so the weak pointer fails once the client
        // is gone.
        Core::MainThread::Post([weak = onChanged, next] {
            if (const auto alive = weak.lock(); alive && *alive && !Application::IsQuitting()) (*alive)(next);
        });
        return true;
    }

    void Post(Core::Delegate<void(Connection&)> step) {
        Detail::SocketThread::Post([self = shared_from_this(), posted = std::move(step)](asio::io_context&) {
            if (const auto alive = self->connection.lock()) posted(*alive);
        });
    }

    std::weak_ptr<Core::Delegate<void(TcpState)>> onChanged;
    std::weak_ptr<Connection> connection;  ///< Socket thread only.

    std::mutex lock;
    TcpState state = TcpState::Connecting;
    std::string failure;
    std::deque<uint8_t> inbox;
};

/// The socket thread's side.
class TcpClient::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, std::shared_ptr<Shared> shared)
        : m_socket(context), m_resolver(context), m_deadline(context), m_pause(context), m_shared(std::move(shared)) {}

    void Open(const std::string& host, uint16_t port) {
        // One deadline covers both resolving and connecting. Reading the settings may throw, which
        // the constructor's posted step turns into `Failed`.
        m_deadline.expires_after(NetworkSettings::Read().connectTimeout);
        m_deadline.async_wait([this, pin = shared_from_this()](const ErrorCode& cancelled) {
            // The timer's handler may already be queued when the connection succeeds, too late for
            // `cancel` to stop it; hence the look at `m_connected`.
            if (!cancelled && !m_connected) End(TcpState::Failed, "Connecting timed out.");
        });
        m_resolver.async_resolve(host, std::to_string(port), [this, pin = shared_from_this()](auto error, auto found) {
            // A result may be queued before the connection ends and arrive after it. Going on
            // would open the closed socket again, while a second `End` changes no state.
            if (error || m_ended) return End(TcpState::Unresolved, error.message());
            asio::async_connect(m_socket, found, [this, pin](const ErrorCode& refusal, auto) { OnConnected(refusal); });
        });
    }

    void Enqueue(Core::Bytes bytes) {
        m_outbox.push_back(std::move(bytes));
        // A size of 1 means that no write was under way. Otherwise the handler of the running
        // write goes on to these bytes, and before the connection stands `OnConnected` starts
        // them.
        if (m_connected && m_outbox.size() == 1) Write();
    }

    // Cancelling completes the wait in `Read`, whose handler ignores the error and reads on.
    // Without a wait it does nothing.
    void ResumeReading() { m_pause.cancel(); }

    void End(TcpState state, std::string why = {}) {
        // May run more than once. Closing and cancelling complete the pending operations, whose
        // handlers then let go of the connection; those that call `End` again find the state
        // final.
        m_ended = true;
        m_shared->Become(state, std::move(why));
        ErrorCode ignored;
        m_resolver.cancel();
        m_deadline.cancel();
        m_pause.cancel();
        m_socket.close(ignored);
    }

private:
    void OnConnected(ErrorCode error) {
        if (error || m_ended) return End(TcpState::Failed, error.message());
        m_connected = true;
        m_deadline.cancel();
        m_socket.set_option(Tcp::no_delay(true), error);
        m_shared->Become(TcpState::Connected);
        Read();
        Write();
    }

    void Read() {
        // Reached after the end too, when `End` cancels the pause.
        if (m_ended) return;
        m_socket.async_read_some(asio::buffer(m_chunk), [this, pin = shared_from_this()](auto error, size_t size) {
            if (error == asio::error::eof) return End(TcpState::EndOfStream);
            if (error) return End(TcpState::Failed, error.message());
            // After the end a full inbox must not start a wait: `End` has cancelled the timer
            // already, so nothing would wake it, and its handler would hold the connection.
            if (Store(std::span(m_chunk).first(size)) < InboxLimit || m_ended) return Read();
            m_pause.expires_at(asio::steady_timer::time_point::max());
            m_pause.async_wait([this, pin](const ErrorCode&) { Read(); });
        });
    }

    /// Gives the size of the inbox.
    size_t Store(Core::ByteView bytes) {
        const std::scoped_lock lock(m_shared->lock);
        m_shared->inbox.insert(m_shared->inbox.end(), bytes.begin(), bytes.end());
        return m_shared->inbox.size();
    }

    void Write() {
        if (m_outbox.empty()) return;
        // The buffer only points into the front element, so that element stays until the write is
        // done. Adding to the back of a deque does not move it.
        asio::async_write(m_socket, asio::buffer(m_outbox.front()), [this, pin = shared_from_this()](auto error, auto) {
            if (error) return End(TcpState::Failed, error.message());
            m_outbox.pop_front();
            Write();
        });
    }

    Tcp::socket m_socket;
    Tcp::resolver m_resolver;
    asio::steady_timer m_deadline;
    asio::steady_timer m_pause;  ///< Waited on, in place of the socket, while the inbox is full.
    std::shared_ptr<Shared> m_shared;
    std::array<uint8_t, 64 * 1024> m_chunk{};
    std::deque<Core::Bytes> m_outbox;  ///< Once connected, the first is being written.
    bool m_connected = false;
    bool m_ended = false;
};

TcpClient::TcpClient(std::string host, uint16_t port, Core::Delegate<void(TcpState)> onChanged)
    : m_onChanged(std::make_shared<Core::Delegate<void(TcpState)>>(std::move(onChanged))),
      m_shared(std::make_shared<Shared>()) {
    m_shared->onChanged = m_onChanged;
    // The step holds the only lasting reference until `Open` starts an operation. A `Close` right
    // after construction still finds the connection, since its step is posted later.
    Detail::SocketThread::Post([shared = m_shared, name = std::move(host), port](asio::io_context& context) {
        const auto connection = std::make_shared<Connection>(context, shared);
        shared->connection = connection;
        try {
            // To the resolver an empty name is this machine.
            name.empty() ? connection->End(TcpState::Unresolved, "The name is empty.") : connection->Open(name, port);
        } catch (...) {
            connection->End(TcpState::Failed, Core::CurrentFailure().what());
        }
    });
}

TcpState TcpClient::State() const {
    const std::scoped_lock lock(m_shared->lock);
    return m_shared->state;
}

std::string TcpClient::Failure() const {
    const std::scoped_lock lock(m_shared->lock);
    return m_shared->failure;
}

size_t TcpClient::Available() const {
    const std::scoped_lock lock(m_shared->lock);
    return m_shared->inbox.size();
}

size_t TcpClient::Read(std::span<uint8_t> buffer) {
    std::unique_lock lock(m_shared->lock);
    auto& inbox = m_shared->inbox;
    const size_t count = std::min(buffer.size(), inbox.size());
    // Only the call that brings the inbox below the limit wakes the reader. From 1,100,000 bytes,
    // taking 60,000 leaves 1,040,000 and does so; taking 10,000 leaves 1,090,000 and does not.
    const bool makesRoom = inbox.size() >= InboxLimit && inbox.size() - count < InboxLimit;
    const auto end = inbox.begin() + static_cast<std::ptrdiff_t>(count);
    std::copy(inbox.begin(), end, buffer.begin());
    inbox.erase(inbox.begin(), end);
    lock.unlock();

    if (makesRoom) m_shared->Post(&Connection::ResumeReading);
    return count;
}

bool TcpClient::Write(Core::Bytes bytes) {
    // Also lets bytes through while connecting. True means no more than queued, as the connection
    // may end before the step runs.
    if (State() > TcpState::Connected) return false;
    m_shared->Post([queued = std::move(bytes)](Connection& to) mutable { to.Enqueue(std::move(queued)); });
    return true;
}

void TcpClient::Close() {
    // The state changes first, so that the caller sees `Closed` at once and the later `End` cannot
    // replace it.
    if (m_shared->Become(TcpState::Closed)) m_shared->Post([](Connection& ended) { ended.End(TcpState::Closed); });
}

}  // namespace Host
