#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "host/net/Http.h"
#include "host/net/NetworkSettings.h"

struct curl_mime;
struct curl_slist;

// The inside of the HTTP transport.
namespace Host::Detail {

/// What a transfer's handles, the network thread and the main thread share.
struct HttpJob {
    // The network thread's from `Send` until the job is posted back, and the main thread's from then on.
    HttpRequest request;
    HttpResponse response;
    NetworkSettings settings{};
    Http::ConnectionOptions options;
    std::string proxy;

    // The main thread's.
    Http::Callback onDone;
    Core::Resumer waiter;

    std::atomic<bool> done = false;
    std::atomic<bool> aborted = false;
    std::recursive_mutex sinkLock;  ///< Held to set `aborted`, and from testing it to the end of a call of the sink.

    std::atomic<uint64_t> sent = 0;
    std::atomic<uint64_t> received = 0;
    std::atomic<uint64_t> expected = 0;  ///< 0 while unknown.
};

/// Adds one of the header lines that libcurl hands over to the fields. A line that begins with a space or a tab goes on
/// the one before it, which RFC 9112 asks a client to unfold. `size` counts the bytes of the lines kept, across calls.
/// Throws `IoError` beyond the limits of count and size.
void AddField(HttpFields& fields, std::string_view line, size_t& size);

/// Throws `IoError` when the Content-Length headers of a head name more than one length, or one that is not a number,
/// unless a Transfer-Encoding header frames the body: RFC 9112 §6.3 makes that framing invalid. "Content-Length: 7, 7"
/// names one.
void RequireOneLength(const HttpFields& headers);

/// One job as libcurl runs it, redirects included. Network thread only.
class HttpExchange {
public:
    explicit HttpExchange(HttpJob& job);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    [[nodiscard]] void* Handle() const { return m_handle.get(); }

    /// Completes the job's response from libcurl's result code.
    void Finish(int code);

private:
    template <class Value>
    void Set(int option, Value value);
    void SetConnection();
    void SetLowestRate();
    void SetBody();
    void SetHeaders();
    void SetCallbacks();

    /// Runs a step for libcurl, through which nothing may be thrown. A failure is kept, and ends the exchange.
    template <class Step>
    bool Attempt(Step step);

    void OnConnected();
    void OnHeaderLine(std::string_view line);
    void EndHead();
    void OnBody(Core::ByteView bytes);
    void BeginBody();
    [[nodiscard]] bool UsesSink() const { return m_job.request.sink && m_job.response.status / 100 == 2; }
    [[nodiscard]] HttpOutcome OutcomeOf(int code) const;

    HttpJob& m_job;
    std::string m_message;  ///< libcurl's error buffer.
    std::string m_failure;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headers;
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> m_form;
    std::unique_ptr<void, void (*)(void*)> m_handle;

    size_t m_fieldBytes = 0;  ///< Of the header lines kept.
    uint64_t m_size = 0;      ///< Of the resource so far.
    uint64_t m_sizeLimit = 0;
    bool m_connected = false;
    bool m_awaitsAnswer = false;  ///< Since the request last went out.
    bool m_wasSecure = false;
    bool m_bodyBegan = false;
};

}  // namespace Host::Detail
