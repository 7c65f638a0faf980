/*
 * Decides what each request gets, from routes, faults and a record that share `m_lock`. The
 * listener calls `Respond`, which records the request, takes a due fault and picks a route under
 * the lock, then runs the handler without it. Faults that change the content are applied here; the
 * others travel with the response to the code that sends it.
 */
#include "backend/Server.h"

#include <algorithm>
#include <iterator>
#include <random>

#include "core/Console.h"
#include "core/text/Format.h"
#include "core/text/Text.h"

namespace Backend {

// The listener may call `Respond` before this constructor returns, so the members it uses must be
// declared ahead of `m_listener`. Until routes are added, such a request gets 404.
Server::Server(const Options& options)
    : m_secure(options.certificate.has_value()),
      m_records(options.records),
      m_listener(
          options.port, options.certificate, [this](const Request& request) { return Respond(request); },
          options.threads) {}

std::string Server::Url(std::string_view path) const {
    return Core::Format("{0}://127.0.0.1:{1}{2}", m_secure ? "https" : "http", Port(), path);
}

std::string Server::SocketUrl(std::string_view path) const {
    return Core::Format("{0}://127.0.0.1:{1}{2}", m_secure ? "wss" : "ws", Port(), path);
}

void Server::Route(std::string pattern, Handler handler) {
    const std::scoped_lock lock(m_lock);
    m_routes.push_back({.pattern = std::move(pattern), .handler = std::move(handler)});
}

void Server::Answer(std::string pattern, Response response) {
    Route(std::move(pattern), [always = std::move(response)](const Request&) { return always; });
}

void Server::RouteSocket(std::string pattern, SocketHandlers handlers) {
    const std::scoped_lock lock(m_lock);
    m_routes.push_back({.pattern = std::move(pattern), .socket = std::move(handlers)});
}

// For "/cdn/" the path "/cdn/a/b.txt" leaves "a/b.txt", which is checked before it is joined to
// the root. The check works on the unescaped path, the same text that then names the file.
void Server::ServeFolder(const std::string& prefix, Core::Path folder) {
    Route(prefix + "*", [skipped = prefix.size(), root = std::move(folder)](const Request& request) {
        const std::string name = request.path.substr(skipped);
        return Core::IsContainedPath(name) ? Response::FromFile(request, root / name) : Response{.status = 404};
    });
}

void Server::Misbehave(std::string pattern, Fault fault, int times) {
    const std::scoped_lock lock(m_lock);
    m_misbehaviours.push_back({std::move(pattern), fault, times});
}

void Server::Behave() {
    const std::scoped_lock lock(m_lock);
    m_misbehaviours.clear();
}

std::vector<Request> Server::Requests(std::string_view pattern) const {
    const std::scoped_lock lock(m_lock);
    std::vector<Request> matching;
    std::ranges::copy_if(m_requests, std::back_inserter(matching),
                         [&](const Request& request) { return Core::MatchesWildcards(request.path, pattern); });
    return matching;
}

// The caller must hold `m_lock`. At most one fault is taken for a request, the earliest that
// matches and is still due; spent ones stay in the list at 0 and are passed over.
std::optional<Fault> Server::TakeFault(const Request& request) {
    for (Misbehaviour& due : m_misbehaviours) {
        if (due.times <= 0 || !Core::MatchesWildcards(request.path, due.pattern)) continue;
        --due.times;
        return due.fault;
    }
    return std::nullopt;
}

namespace {

/// Applies the faults that spoil what is said rather than how it is sent.
void Spoil(Response& response, const Fault& fault) {
    const uint64_t size = response.file ? response.file->size : response.body.size();
    if (fault.kind == Fault::Kind::Short) {
        // Never more than there is: 100 bytes with `after` at 30 keep 30, with 500 keep 100, and
        // without it none.
        const uint64_t kept = std::min(size, fault.after.value_or(0));
        response.file ? void(response.file->size = kept) : response.body.resize(kept);
    } else {
        // Seeded with the size, so that answers of equal size get the same noise in each run.
        std::minstd_rand noise(static_cast<uint32_t>(size));
        response = {.body = std::string(std::max<uint64_t>(size, 16), '\0')};
        std::ranges::generate(response.body, [&] { return static_cast<char>(noise()); });
    }
}

}  // namespace

Reply Server::Respond(const Request& request) {
    std::unique_lock lock(m_lock);
    if (m_records) m_requests.push_back(request);
    // Taken before a route is sought, so a request that ends in 404 uses up a fault too.
    const std::optional<Fault> fault = TakeFault(request);
    const auto latest = std::find_if(m_routes.rbegin(), m_routes.rend(), [&](const Routed& routed) {
        return Core::MatchesWildcards(request.path, routed.pattern);
    });
    // A copy, because once the lock is released another thread may add a route and move the
    // vector's elements.
    const Routed route = latest == m_routes.rend() ? Routed() : *latest;
    // Handlers run unlocked, so they may call `Route`, `Misbehave` or `Requests` on this server;
    // with the lock held, those calls would deadlock.
    lock.unlock();

    // With a fault due, a socket route does not open its WebSocket: having no handler, it goes on
    // as a 404 that carries or suffers the fault.
    if (route.socket && !fault) return *route.socket;
    // The 500 stands when the handler throws, since the assignment below is then never reached.
    Response response{.status = route.handler ? 500 : 404};
    if (route.handler) Core::Guarded([&] { response = route.handler(request); });
    if (fault && (fault->kind == Fault::Kind::Short || fault->kind == Fault::Kind::Garbage)) {
        Spoil(response, *fault);
    } else if (fault) {
        response.fault = fault;
    }
    return response;
}

}  // namespace Backend
