#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/async/Task.h"
#include "host/net/HttpMessage.h"

namespace Host {

namespace Detail {
struct HttpJob;
}

struct HttpProgress {
    uint64_t sent = 0;
    uint64_t received = 0;             ///< Of this response's body, so without a part that was resumed.
    std::optional<uint64_t> expected;  ///< Likewise, once the server has said.
};

/// A handle to a request under way. The request goes on whether or not a handle is kept.
///
/// One coroutine may await it, and takes the response. When that coroutine is called off, the request is aborted.
///
///     const Host::HttpResponse response = co_await Host::Http::Send({.url = address});
class HttpTransfer {
public:
    /// No transfer at all: aborting does nothing.
    HttpTransfer() = default;
    explicit HttpTransfer(std::shared_ptr<Detail::HttpJob> job) : m_job(std::move(job)) {}

    explicit operator bool() const { return m_job != nullptr; }

    /// The outcome still arrives, in a later frame: `Aborted`, unless the transfer had ended already. For any thread.
    void Abort() const;

    /// For any thread.
    [[nodiscard]] HttpProgress Progress() const;

    /// Whether the outcome has arrived on the main thread.
    [[nodiscard]] bool IsDone() const;

    /// What `co_await` makes of a transfer.
    class Awaited {
    public:
        explicit Awaited(std::shared_ptr<Detail::HttpJob> job) : m_job(std::move(job)) {}
        Awaited(Awaited&&) = default;
        ~Awaited() { HttpTransfer(m_job).Abort(); }

        [[nodiscard]] bool IsDone() const;
        void Notify(Core::Resumer resumer) const;
        [[nodiscard]] HttpResponse Result() const;

    private:
        std::shared_ptr<Detail::HttpJob> m_job;
    };
    [[nodiscard]] Awaited ToWaitable() const;

private:
    std::shared_ptr<Detail::HttpJob> m_job;
};

/// The one HTTP transport. All transfers share one thread and one pool of connections. For any thread.
///
/// Redirects are followed, but never from https to http. TLS always verifies the chain and the host name.
/// `NetworkSettings` has the limits and the added roots.
namespace Http {

using Callback = Core::Delegate<void(const HttpResponse& response)>;

/// The outcome arrives once, on the main thread, in a later frame; that of an invalid request is an `Error`.
/// When the host shuts down first nothing is called, and an awaiting coroutine is cancelled.
HttpTransfer Send(HttpRequest request, Callback onDone = {});

/// For the requests sent from now on: "host:port" or the proxy's address. Empty, as at first, means none.
void SetProxy(std::string proxy);
[[nodiscard]] std::string Proxy();

struct ConnectionOptions {
    bool reuse = true;
    std::chrono::seconds maxIdle{120};
    bool http2 = true;  ///< Offered to https servers.
};

/// For the requests sent from now on, to every host.
void SetConnectionOptions(const ConnectionOptions& options);
[[nodiscard]] ConnectionOptions GetConnectionOptions();

}  // namespace Http
}  // namespace Host
