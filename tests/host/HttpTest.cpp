/*
 * Runs the HTTP client against local servers that answer, stall, cut connections or send malformed
 * replies on request, and checks both what the caller gets and what the server saw. Tests go from
 * plain requests through timeouts, certificates, redirects, resuming and size limits to sending
 * from other threads and shutting down. Callbacks arrive while frames run, so tests that send
 * without waiting have to run frames until the result is there. Settings and connection options
 * are set inside a test before the requests they should affect.
 */
#include <cerrno>
#include <thread>

#include "core/text/Text.h"
#include "host/net/Url.h"
#include "host/system/Settings.h"

#include "support/NetworkTest.h"

namespace Host {
namespace {

using Backend::Fault;
using testing::HasSubstr;
using testing::IsEmpty;
using enum Fault::Kind;

// Records what a transfer hands to its sink. An empty offset means that Begin was not called, and
// ended tells a complete body from one that broke off.
struct RecordingSink : HttpSink {
    void Begin(uint64_t at) override { offset = at; }
    void Write(Core::ByteView bytes) override { text += Core::AsText(bytes); }
    void End() override { ended = true; }

    std::optional<uint64_t> offset;
    std::string text;
    bool ended = false;
};

// The body "moved" must not turn up in the final response when a redirect is followed.
Backend::Response RedirectTo(std::string url, int status = 302) {
    return {.status = status, .headers = {{"Location", std::move(url)}}, .body = "moved"};
}

class HttpTest : public NetworkTest {
protected:
    HttpTest() {
        // These ten bytes are the basis for the lengths, ranges and limits in the tests below.
        for (Backend::Server* each : {&server, &secureServer}) each->Answer("/ok", {.body = "0123456789"});
    }
};

TEST_F(HttpTest, EveryMethodCarriesItsHeadersAndBodyOverOneConnection) {
    secureServer.Answer("/echo", {.status = 201, .headers = {{"X-Twice", "a"}, {"X-Twice", "b"}}, .body = "made"});
    for (const std::string method : {"GET", "POST", "PUT", "DELETE", "HEAD", "PATCH", "OPTIONS"}) {
        SCOPED_TRACE(method);
        // The explicit length keeps the zero byte; built from the literal alone, the string would
        // end after the "a".
        const std::string body = method == "GET" || method == "HEAD" ? "" : std::string("a\0b", 3);
        const HttpResponse response = Fetch({.url = secureServer.Url("/echo?q=" + Url::Escape("a b&é")),
                                             .method = method,
                                             .headers = {{"Token", "t"}, {"Empty", ""}},
                                             .body = Core::ToBytes(body)});
        EXPECT_TRUE(response.Succeeded()) << response.error;
        EXPECT_EQ(response.Text(), method == "HEAD" ? "" : "made");
        EXPECT_EQ(response.Header("x-twice"), "a");

        const Backend::Request seen = secureServer.Requests().back();
        // The connection number stays 1 through the whole loop, which shows that the methods share
        // one kept connection.
        EXPECT_EQ(std::tie(seen.method, seen.body, seen.connection), std::tuple(method, body, 1));
        EXPECT_EQ(seen.target, "/echo?q=a%20b%26%C3%A9");
        EXPECT_EQ(seen.Query("q"), "a b&é");
        EXPECT_EQ(seen.Header("Token"), "t");
        EXPECT_EQ(seen.Header("Empty"), "");
        // No content type may be made up for a body whose request names none.
        EXPECT_EQ(seen.Header("Content-Type"), std::nullopt);
    }

    Http::SetConnectionOptions({.reuse = false});
    EXPECT_EQ(Fetch({.url = secureServer.Url("/missing")}).status, 404);
    EXPECT_EQ(secureServer.Requests().back().connection, 2);
}

TEST_F(HttpTest, EachMisbehaviourHasItsOutcome) {
    // A new connection for each case keeps a fault from landing on a kept one, where the request
    // might be sent again.
    Http::SetConnectionOptions({.reuse = false});
    const struct {
        Fault fault;
        std::chrono::milliseconds timeout;
        HttpOutcome outcome;
        int socketError = 0;
    } cases[] = {
        {{Cut}, 0ms, HttpOutcome::Error},
        {{Cut, 4}, 0ms, HttpOutcome::Error},
        {{Reset}, 0ms, HttpOutcome::Error, ECONNRESET},
        {{Stall}, 200ms, HttpOutcome::TimedOut},
        {{Stall}, 0ms, HttpOutcome::TimedOut},
        {{Stall, 4}, 0ms, HttpOutcome::TimedOut},
    };
    for (const auto& [fault, timeout, outcome, socketError] : cases) {
        // With no timeout of its own, a stalled request has to be ended by the short stall limit.
        // In the other cases that limit is far away, so the request's timeout or the fault itself
        // decides.
        Settings::Set("net.stallSeconds", fault.kind == Stall && timeout == 0ms ? 0.1 : 100);
        server.Behave();
        server.Misbehave("/ok", fault);
        const HttpResponse response = Fetch({.url = server.Url("/ok"), .timeout = timeout});
        EXPECT_EQ(std::tie(response.outcome, response.socketError), std::tie(outcome, socketError)) << response.error;
        // Even the 4 bytes that arrived before a fault are withheld from the caller.
        EXPECT_THAT(response.body, IsEmpty());
    }

    EXPECT_EQ(Fetch({.url = DeadPort(DeadPort::Kind::Refusing).Url()}).socketError, ECONNREFUSED);
    const DeadPort silent(DeadPort::Kind::Silent);
    // The request's own timeout runs out during connecting and counts as TimedOut. Only when the
    // separate connect limit set below ends the wait is the outcome ConnectTimedOut.
    EXPECT_EQ(Fetch({.url = silent.Url("https"), .timeout = 100ms}).outcome, HttpOutcome::TimedOut);
    Settings::Set("net.connectSeconds", 0.1);
    EXPECT_EQ(Fetch({.url = silent.Url("https")}).outcome, HttpOutcome::ConnectTimedOut);
}

TEST_F(HttpTest, ATrickleEndsBelowTheLowestRateWhileASlowLinkFinishes) {
    // Below 20 bytes a second for a whole second ends a transfer. The rates are far from it on either side, so that no
    // load of the machine moves a case across.
    Settings::Set("net.stallSeconds", 1);
    Settings::Set("net.lowestBytesPerSecond", 20);
    // At one byte per millisecond or slower, 2000 bytes take at least two seconds, so the case
    // that finishes does outlast the one-second window.
    const std::string body(2000, 'x');
    secureServer.Answer("/long", {.body = body});
    const struct {
        Fault fault;
        bool finishes;
    } cases[] = {
        {{.kind = Trickle, .after = 0, .pause = 500ms}, false},     // 2 bytes a second, never standing still
        {{.kind = Trickle, .after = 1000, .pause = 500ms}, false},  // a good start does not carry it
        {{.kind = Stall, .after = 10}, false},
        {{.kind = Trickle, .after = 0, .pause = 1ms}, true},  // up to 1000 bytes a second
    };
    for (const auto& [fault, finishes] : cases) {
        // The fault applies to one request, so it does not reach the following case.
        secureServer.Misbehave("/long", fault, 1);
        const HttpResponse response = Fetch({.url = secureServer.Url("/long")});
        if (finishes) {
            EXPECT_EQ(Core::AsText(response.body), body) << response.error;
        } else {
            EXPECT_EQ(response.outcome, HttpOutcome::TimedOut);
            EXPECT_THAT(response.error, HasSubstr("Less than 20 bytes/sec transferred the last 1 seconds"));
        }
    }
}

TEST_F(HttpTest, ShowsProgressAndReportsAnAbortInALaterFrame) {
    // The server stops after 4 of 10 bytes, which holds the transfer open long enough to watch its
    // progress and abort it.
    server.Misbehave("/ok", {Stall, 4});
    std::vector<HttpOutcome> outcomes;
    const HttpTransfer transfer = Http::Send({.url = server.Url("/ok"), .method = "PUT", .body = {1, 2, 3}},
                                             [&](const HttpResponse& ended) { outcomes.push_back(ended.outcome); });
    RunUntil([&] { return transfer.Progress().received == 4 && transfer.Progress().sent == 3; });
    EXPECT_EQ(transfer.Progress().expected, 10);

    transfer.Abort();
    // Abort does not call back from inside itself; the callback comes with a later frame.
    EXPECT_THAT(outcomes, IsEmpty());
    RunUntil([&] { return transfer.IsDone(); });
    EXPECT_EQ(outcomes, std::vector{HttpOutcome::Aborted});
}

TEST_F(HttpTest, RefusesUntrustedMisnamedAndUnpinnedCertificatesBeforeSending) {
    const auto misnamed = Backend::Certificate::Make("DNS:elsewhere.invalid");
    Backend::Server impostor({.certificate = misnamed});
    EXPECT_THAT(Fetch({.url = impostor.Url("/")}).error, HasSubstr("certificate problem"));

    const auto pinnedTo = [&](const Core::Bytes& pin) {
        // The pin is captured by value, so the check does not depend on the caller's bytes staying
        // alive.
        const auto matches = [pin](Core::ByteView seen) { return std::ranges::equal(seen, pin); };
        return Fetch({.url = secureServer.Url("/ok"), .checkCertificate = matches});
    };
    EXPECT_TRUE(pinnedTo(certificate.der).Succeeded());
    EXPECT_TRUE(pinnedTo(certificate.der).Succeeded()) << "on the reused connection";
    // A kept connection that suited another pin must not be used here. The server's count of 2
    // shows that the request was refused before it was sent.
    EXPECT_THAT(pinnedTo(misnamed.der).error, HasSubstr("not one that the request accepts"));
    EXPECT_EQ(secureServer.Requests().size(), 2);

    // Once the certificate is trusted, its name is the one thing left wrong. A check that accepts
    // everything adds to the name check and does not replace it.
    Trust(misnamed);
    const auto anything = [](Core::ByteView) { return true; };
    EXPECT_THAT(Fetch({.url = impostor.Url("/"), .checkCertificate = anything}).error, HasSubstr("subject name"));
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(HttpTest, NamesComeFromACertificatesAlternativeNamesAlone) {
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        // The host stands in the common name alone, with no alternative names. The certificate is
        // trusted, so the refusal can come from the names and nothing else.
        const auto commonNameOnly = Backend::Certificate::Make("", host);
        Backend::Server impostor({.certificate = commonNameOnly});
        Trust(commonNameOnly);
        // The server's address is swapped for the host under test, which covers a host name as
        // well as a numeric address.
        const std::string url = Core::Replace(impostor.Url("/"), "127.0.0.1", host);
        EXPECT_THAT(Fetch({.url = url}).error, HasSubstr("alternative names")) << host;
        EXPECT_THAT(impostor.Requests(), IsEmpty());
    }
}

TEST_F(HttpTest, RefusesOtherSchemesDowngradesAndInjectedHeaders) {
    // The file really exists, so a refusal cannot be mistaken for a missing file.
    const std::string file = "file://" + folder.Write("secret", "secret").string();
    server.Answer("/file", RedirectTo(file));
    // Going up to the secure server is followed; its redirect back to plain HTTP is what must
    // fail, whether reached through this path or directly.
    server.Answer("/up", RedirectTo(secureServer.Url("/down")));
    server.Answer("/loop", RedirectTo("/loop"));
    secureServer.Answer("/down", RedirectTo(server.Url("/ok")));
    const std::string ok = server.Url("/ok");
    const HttpRequest refused[] = {
        {.url = file},
        {.url = ""},
        {.url = ok.substr(std::size("http://") - 1)},
        {.url = server.Url("/file")},
        {.url = server.Url("/up")},
        {.url = server.Url("/loop")},
        {.url = secureServer.Url("/down")},
        {.url = ok, .method = "GET /ok HTTP/1.1\r\nA:"},
        {.url = ok, .headers = {{"A", "1\r\nB: 2"}}},
        {.url = ok, .headers = {{"A\n", "1"}}},
        {.url = ok, .headers = {{"A", std::string(1, '\0')}}},
        {.url = ok, .method = "POST", .form = {{.name = "a", .contentType = "x\r\nB: 2"}}},
    };
    for (const HttpRequest& request : refused) EXPECT_EQ(Fetch(request).outcome, HttpOutcome::Error) << request.url;
    // No refused request may have reached the server, not even with its offending part removed.
    EXPECT_THAT(server.Requests("/ok"), IsEmpty());
}

TEST_F(HttpTest, ARedirectKeepsMethodAndBodyTogetherOrDropsBoth) {
    // 302 and 307 repeat the PUT with its body, while 303 turns it into a GET without one. A GET
    // with the old body, or a PUT without it, would be wrong.
    for (const auto& [status, method, body] : {std::tuple(302, "PUT", "x"), {307, "PUT", "x"}, {303, "GET", ""}}) {
        server.Answer("/old", RedirectTo(secureServer.Url("/ok"), status));
        const HttpResponse response = Fetch({.url = server.Url("/old"), .method = "PUT", .body = {'x'}});
        EXPECT_EQ(response.Text(), "0123456789");
        // The headers are those of the final answer, not of the redirect.
        EXPECT_EQ(response.Header("Location"), std::nullopt);
        EXPECT_EQ(secureServer.Requests().back().method, method);
        EXPECT_EQ(secureServer.Requests().back().body, body);
    }
}

TEST_F(HttpTest, ASinkResumesAndGetsOnlyTheBytesAskedFor) {
    folder.Write("cdn/a b", "0123456789");
    folder.Write("secret", "secret");
    server.ServeFolder("/cdn/", folder / "cdn");
    server.Answer("/wrong", {.status = 206, .headers = {{"Content-Range", "bytes 0-1/10"}}, .body = "01"});
    server.Answer("/gone", {.status = 410, .body = "gone"});
    server.Misbehave("/cdn/*", {Cut, 4}, 1);
    using Seen = std::tuple<int, std::optional<uint64_t>, std::string, bool>;
    // Gathers status, starting offset, received text and completion in one value, so each case
    // below compares the whole course of a transfer.
    const auto stream = [&](std::string_view path, uint64_t from) {
        const auto sink = std::make_shared<RecordingSink>();
        const int status = Fetch({.url = server.Url(path), .sink = sink, .resumeFrom = from}).status;
        return Seen(status, sink->offset, sink->text, sink->ended);
    };
    // The cut leaves 4 bytes in the sink and no End. Resuming from 4 then brings the remaining 6
    // from the server.
    EXPECT_EQ(stream("/cdn/a%20b", 0), Seen(0, 0, "0123", false));
    EXPECT_EQ(stream("/cdn/a%20b", 4), Seen(206, 4, "456789", true));
    // This server path ignores the range and sends everything, so Begin gets 0 and the sink has to
    // start over instead of appending at 4.
    EXPECT_EQ(stream("/ok", 4), Seen(200, 0, "0123456789", true));
    EXPECT_EQ(stream("/cdn/a%20b", 10), Seen(416, {}, "", false));
    // The answer claims bytes 0 to 1 where 4 onwards were asked for, so it fails before the sink
    // sees anything.
    EXPECT_EQ(stream("/wrong", 4), Seen(0, {}, "", false));
    // An error page must not end up in a download, so the sink stays untouched.
    EXPECT_EQ(stream("/gone", 0), Seen(410, {}, "", false));
    EXPECT_EQ(stream("/cdn/..%2Fsecret", 0), Seen(404, {}, "", false));
}

TEST_F(HttpTest, ABodyBeyondItsLimitIsAnErrorWhetherAnnouncedOrNot) {
    server.Answer("/unannounced", {.body = "0123456789", .announcesLength = false});
    Settings::Set("net.maxBodyBytes", 9);
    // The body is one byte over the setting. A request's own sizeLimit takes precedence over it,
    // and a body that goes to a sink is bound by sizeLimit alone.
    for (const std::string& url : {server.Url("/ok"), server.Url("/unannounced")}) {
        EXPECT_THAT(Fetch({.url = url}).error, HasSubstr("limit of 9 bytes"));
        EXPECT_TRUE(Fetch({.url = url, .sizeLimit = 10}).Succeeded());
        EXPECT_TRUE(Fetch({.url = url, .sink = std::make_shared<RecordingSink>()}).Succeeded());
        EXPECT_FALSE(Fetch({.url = url, .sink = std::make_shared<RecordingSink>(), .sizeLimit = 9}).Succeeded());
    }
}

/// The server names the real length, 10, after these.
TEST_F(HttpTest, RefusesAnAnswerThatNamesMoreThanOneLength) {
    const struct {
        std::string named;
        std::string error;
    } cases[] = {
        {"4", "names more than one length"},
        {"10, 4", "names more than one length"},
        {"10x", "is not a number"},
        {"10", ""},
        {"10 , 10", ""},
    };
    // Equal repeated lengths count as one, with or without spaces around the comma. Differing ones
    // are refused, as the end of the body would be ambiguous.
    for (const auto& [named, error] : cases) {
        server.Answer("/twice", {.headers = {{"Content-Length", named}}, .body = "0123456789"});
        const HttpResponse response = Fetch({.url = server.Url("/twice")});
        EXPECT_EQ(response.error, error.empty() ? "" : "The response's Content-Length " + error + ".") << named;
        EXPECT_EQ(response.Text(), error.empty() ? "0123456789" : "") << named;
        EXPECT_TRUE(Fetch({.url = server.Url("/twice"), .method = "HEAD"}).Succeeded()) << "No body, whatever it says";
    }
}

TEST_F(HttpTest, TrailersStayApartFromTheHeadAndCountAgainstTheLimit) {
    server.Answer("/folded", {.headers = {{"X-Folded", "one\r\n\t two"}}, .body = "0123456789"});
    server.Misbehave("/folded", {.kind = Trailers, .after = 2, .pause = 1ms}, 1);
    const HttpResponse response = Fetch({.url = server.Url("/folded")});
    EXPECT_EQ(response.Text(), "0123456789") << response.error;
    // A header value folded over two lines is joined with a single space.
    EXPECT_EQ(response.Header("X-Folded"), "one two");
    // Trailers come after the body and are kept in their own list, so they cannot pass for headers
    // of the response.
    EXPECT_EQ(response.Header("X-Trailer-1"), std::nullopt);
    ASSERT_EQ(response.trailers.size(), 2U);
    EXPECT_EQ(response.trailers[1].first, "X-Trailer-1");
    EXPECT_EQ(response.trailers[1].second.size(), 1000U);

    // The body has just 10 bytes, so only the stream of trailers can reach this limit. Without
    // counting them, a server could send them without end.
    Settings::Set("net.maxBodyBytes", 100000);
    server.Misbehave("/ok", {.kind = Trailers, .pause = 0ms});
    EXPECT_THAT(Fetch({.url = server.Url("/ok")}).error, HasSubstr("limit of 100000 bytes"));
}

TEST_F(HttpTest, AKeptConnectionThatDiedIsSentOnAgainOnlyAsTheLimitAllows) {
    for (const int32_t limit : {0, 1}) {
        SCOPED_TRACE(limit);
        // Leaves a kept connection behind for the failing request to pick up.
        ASSERT_TRUE(Fetch({.url = server.Url("/ok")}).Succeeded());
        const size_t before = server.Requests("/ok").size();
        server.Misbehave("/ok", {Cut}, 1);  // The kept connection closes without an answer.
        const HttpResponse response = Fetch({.url = server.Url("/ok"), .resendLimit = limit});
        EXPECT_EQ(response.Succeeded(), limit == 1) << response.error;
        EXPECT_EQ(response.resends, limit);
        // The server sees the first attempt in both rounds, and one more when a resend is allowed.
        EXPECT_EQ(server.Requests("/ok").size(), before + 1 + static_cast<size_t>(limit));
    }
}

TEST_F(HttpTest, AnyThreadMaySendThroughTheProxyAndTheMainThreadHears) {
    // A proxy is sent the full URL as its target, so the answer is registered under it. The host
    // name cannot be resolved, so a request that bypassed the proxy would fail.
    server.Answer("http://game.invalid/log", {.body = "noted"});
    Http::SetProxy(Core::Format("127.0.0.1:{0}", server.Port()));
    std::vector<std::string> answers;
    // The main thread's id is taken here, before the senders start. All callbacks run on that
    // thread, so answers needs no lock.
    const auto note = [&, main = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        answers.push_back(response.Text());
    };
    // Declared after note and answers, so the threads are joined before the objects they refer to
    // are destroyed.
    std::vector<std::jthread> senders;
    for (int i = 0; i < 8; ++i) senders.emplace_back([&] { Http::Send({.url = "http://game.invalid/log"}, note); });
    RunUntil([&] { return answers.size() == 8; });
    EXPECT_THAT(answers, testing::Each("noted"));
}

TEST_F(HttpTest, ShutdownWithTransfersInFlightCallsNobodyAndUnwindsWaiters) {
    const DeadPort silent(DeadPort::Kind::Silent);
    secureServer.Misbehave("*", {Stall, 4});
    const auto never = [](const HttpResponse&) { ADD_FAILURE() << "Called back."; };
    // The url is taken by value because the coroutine keeps its parameters while suspended; a
    // reference could outlive its string.
    const auto wait = [](std::string url) -> Core::Task<> { co_await Http::Send({.url = url}); };
    const auto file = std::make_shared<HttpFileSink>(folder / "downloads/file");

    const Core::Task<> waiting = wait(silent.Url("https"));
    const HttpTransfer stalled = Http::Send({.url = secureServer.Url("/ok"), .sink = file}, never);
    // Makes sure that this transfer is in the middle of its body when the engine shuts down, while
    // the first is still connecting and the next has just been sent.
    RunUntil([&] { return stalled.Progress().received == 4; });
    Http::Send({.url = server.Url("/ok")}, never);
    engine.Shutdown();

    Http::Send({.url = server.Url("/ok")}, never);
    RunFrames(3);
    // The waiting coroutine is ended with a failure rather than left suspended for good. One
    // started after the shutdown fails at once, without a frame.
    EXPECT_TRUE(waiting.HasFailed());
    EXPECT_TRUE(wait(server.Url("/ok")).HasFailed());
    // The transfer has let go of its sink, even though the handle stalled still exists.
    EXPECT_EQ(file.use_count(), 1);
}

}  // namespace
}  // namespace Host
