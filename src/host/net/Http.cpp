#include "host/net/Http.h"

#include <algorithm>
#include <csignal>
#include <list>
#include <thread>
#include <unordered_set>
#include <vector>

#include <curl/curl.h>

#include "core/async/MainThread.h"
#include "host/net/HttpExchange.h"
#include "host/system/Application.h"

namespace Host {
namespace {

using Detail::HttpJob;
using Job = std::shared_ptr<HttpJob>;

/// Runs every exchange on one thread, which starts with the first request.
class Transport {
public:
    static Transport& Instance() {
        static auto& transport = *new Transport;
        return transport;
    }

    void Start(const Job& job);
    void Wake();
    void Stop();

    std::mutex optionsLock;
    Http::ConnectionOptions options;
    std::string proxy;

private:
    struct Running {
        explicit Running(Job given) : job(std::move(given)), exchange(*job) {}

        Job job;
        Detail::HttpExchange exchange;
    };

    void Run();
    bool Admit();
    void Begin(Job job);
    void End(std::list<Running>::iterator running, CURLcode code);
    void PostOutcome(Job job);
    void Deliver(const Job& job);

    std::mutex m_lock;
    std::unordered_set<Job> m_undelivered;  ///< So that the main thread is the one to let go of a job's callbacks.
    std::vector<Job> m_arrivals;
    std::thread m_thread;
    CURLM* m_multi = nullptr;
    bool m_stopped = false;

    std::list<Running> m_running;  ///< The network thread's.
};

// Arranged at load, since the first request may come from any thread.
[[maybe_unused]] const bool stopsWithTheHost =
    Application::RunAtLoad([] { Application::AtShutdown([] { Transport::Instance().Stop(); }); });

void Transport::Start(const Job& job) {
    const std::scoped_lock lock(m_lock);
    if (m_stopped) return;
    if (!m_multi) {
        m_multi = curl_multi_init();
        m_thread = std::thread(&Transport::Run, this);
    }
    m_undelivered.insert(job);
    m_arrivals.push_back(job);
    curl_multi_wakeup(m_multi);
}

void Transport::Wake() {
    const std::scoped_lock lock(m_lock);
    if (m_multi && !m_stopped) curl_multi_wakeup(m_multi);
}

void Transport::Stop() {
    std::unique_lock lock(m_lock);
    m_stopped = true;
    if (!m_multi) return;
    curl_multi_wakeup(m_multi);
    lock.unlock();
    m_thread.join();

    m_arrivals.clear();
    for (const Job& job : std::exchange(m_undelivered, {})) {
        job->onDone = {};
        job->request = {};
        std::exchange(job->waiter, {}).Cancel();
    }
}

void Transport::Run() {
    // TLS writes to a broken connection raise this signal, which would end the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    constexpr int abortCheckMilliseconds = 100;
    constexpr int idleMilliseconds = 60'000;
    while (Admit()) {
        int count = 0;
        curl_multi_perform(m_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            const auto isItsOwn = [&](const Running& held) { return held.exchange.Handle() == message->easy_handle; };
            End(std::ranges::find_if(m_running, isItsOwn), message->data.result);
        }
        for (auto next = m_running.begin(); next != m_running.end();) {
            const auto running = next++;
            if (running->job->aborted) End(running, CURLE_ABORTED_BY_CALLBACK);
        }
        curl_multi_poll(m_multi, nullptr, 0, m_running.empty() ? idleMilliseconds : abortCheckMilliseconds, nullptr);
    }

    for (const Running& running : m_running) curl_multi_remove_handle(m_multi, running.exchange.Handle());
    m_running.clear();
    curl_multi_cleanup(m_multi);
}

/// Begins the jobs that have arrived. False once the transport is stopped.
bool Transport::Admit() {
    std::unique_lock lock(m_lock);
    if (m_stopped) return false;
    std::vector<Job> arrivals = std::exchange(m_arrivals, {});
    lock.unlock();
    for (Job& job : arrivals) Begin(std::move(job));
    return true;
}

void Transport::Begin(Job job) {
    try {
        job->request.Validate();
        job->settings = NetworkSettings::Read();
        if (job->request.connectTimeout.count() <= 0) job->request.connectTimeout = job->settings.connectTimeout;
        curl_multi_add_handle(m_multi, m_running.emplace_back(job).exchange.Handle());
    } catch (...) {
        job->response = {.outcome = HttpOutcome::Error, .error = Core::CurrentFailure().what()};
        PostOutcome(std::move(job));
    }
}

void Transport::End(std::list<Running>::iterator running, CURLcode code) {
    running->exchange.Finish(code);
    curl_multi_remove_handle(m_multi, running->exchange.Handle());
    Job job = running->job;
    m_running.erase(running);
    PostOutcome(std::move(job));
}

void Transport::PostOutcome(Job job) {
    Core::MainThread::Post([this, ended = std::move(job)] { Deliver(ended); });
}

void Transport::Deliver(const Job& job) {
    {
        const std::scoped_lock lock(m_lock);
        if (m_undelivered.erase(job) == 0) return;
    }
    job->request = {};
    job->done = true;
    if (const auto onDone = std::exchange(job->onDone, {})) Core::Guarded([&] { onDone(job->response); });
    std::exchange(job->waiter, {}).Resume();
}

}  // namespace

void HttpTransfer::Abort() const {
    if (!m_job || m_job->done) return;
    {
        const std::scoped_lock lock(m_job->sinkLock);
        m_job->aborted = true;
    }
    Transport::Instance().Wake();
}

HttpProgress HttpTransfer::Progress() const {
    if (!m_job) return {};
    const uint64_t expected = m_job->expected;
    return {m_job->sent, m_job->received, expected > 0 ? std::optional(expected) : std::nullopt};
}

bool HttpTransfer::IsDone() const { return m_job && m_job->done; }

HttpTransfer::Awaited HttpTransfer::ToWaitable() const {
    if (!m_job) throw Core::NullReferenceError("There is no transfer to wait for.");
    return Awaited(m_job);
}

bool HttpTransfer::Awaited::IsDone() const { return m_job->done || Application::IsQuitting(); }

void HttpTransfer::Awaited::Notify(Core::Resumer resumer) const { m_job->waiter = std::move(resumer); }

HttpResponse HttpTransfer::Awaited::Result() const {
    if (!m_job->done) throw Core::Cancelled();
    return std::move(m_job->response);
}

namespace Http {

HttpTransfer Send(HttpRequest request, Callback onDone) {
    const auto job = std::make_shared<HttpJob>();
    job->request = std::move(request);
    job->onDone = std::move(onDone);
    job->options = GetConnectionOptions();
    job->proxy = Proxy();
    Transport::Instance().Start(job);
    return HttpTransfer(job);
}

void SetProxy(std::string proxy) {
    const std::scoped_lock lock(Transport::Instance().optionsLock);
    Transport::Instance().proxy = std::move(proxy);
}

std::string Proxy() {
    const std::scoped_lock lock(Transport::Instance().optionsLock);
    return Transport::Instance().proxy;
}

void SetConnectionOptions(const ConnectionOptions& options) {
    const std::scoped_lock lock(Transport::Instance().optionsLock);
    Transport::Instance().options = options;
}

ConnectionOptions GetConnectionOptions() {
    const std::scoped_lock lock(Transport::Instance().optionsLock);
    return Transport::Instance().options;
}

}  // namespace Http
}  // namespace Host
