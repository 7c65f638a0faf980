/*
 * Tests WebSocket and TcpClient against local servers, plain and encrypted, and against ports that
 * refuse or never answer. The WebSocket tests record their events as strings in `notes`, while
 * RunUntil and RunFrames drive the frames in which the handlers are called. The servers answer
 * from their own threads, so the close code they hear comes back through a shared atomic. The
 * recurring rule is that a connection ends in one close with its code, or in silence if its owner
 * has destroyed the socket or the engine has shut down.
 */
#include <atomic>
#include <memory>

#include "core/text/Text.h"
#include "host/net/TcpClient.h"
#include "host/net/WebSocket.h"
#include "host/system/Settings.h"

#include "support/NetworkTest.h"

namespace Host {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Peer = std::shared_ptr<Backend::Peer>;

// Lets the client's message choose how the connection ends: without a close, with a private code,
// or normally. Any other text is echoed.
void Obey(const Peer& peer, const std::string& text) {
    if (text == "drop") return peer->Drop();
    if (text == "kick") return peer->Close(4001, "kicked");
    if (text == "bye") return peer->Close(1000, "bye");
    peer->Send(text);
}

class WebSocketTest : public NetworkTest {
protected:
    WebSocketTest() {
        for (Backend::Server* each : {&server, &secureServer}) {
            each->RouteSocket("/echo", {.onMessage = Obey,
                                        .onClosed = [heard = heard](const Peer&, uint16_t code) { *heard = code; }});
            each->RouteSocket("/deaf", {.deaf = true});
        }
    }

    WebSocket::Events Noting() {
        // Making new handlers empties the list that all sockets of a test share. Call this before
        // the events of interest, or they are lost.
        notes.clear();
        return {.onOpen = [this] { notes.emplace_back("open"); },
                .onMessage = [this](const std::string& text) { notes.push_back(text); },
                .onClosed =
                    [this](uint16_t code, const std::string& reason) {
                        notes.push_back(Core::Format("closed {0} {1}", code, reason));
                    }};
    }

    std::string Ending() {
        // An earlier socket's close would satisfy this at once, were the list not emptied by
        // Noting for each new socket.
        RunUntil([this] { return !notes.empty() && notes.back().starts_with("closed"); });
        return notes.back();
    }

    std::string EndingOf(std::string url, std::string message = {}, HttpHeaders headers = {}) {
        WebSocket socket(std::move(url), std::move(headers), Noting());
        // Sent before the connection is open, so the socket has to hold it until then. With no
        // message given, an empty one is sent.
        socket.Send(std::move(message));
        return Ending();
    }

    std::vector<std::string> notes;
    /// The code of the last close that a server heard. The servers' threads outlive this fixture's own members, and a
    /// close can reach them while it goes, so their handler shares this.
    const std::shared_ptr<std::atomic<uint16_t>> heard = std::make_shared<std::atomic<uint16_t>>();
};

TEST_F(WebSocketTest, OpensWithHeadersTalksInOrderAndClosesInALaterFrame) {
    const std::string large(300'000, 'x');
    for (Backend::Server* each : {&server, &secureServer}) {
        const std::string url = Core::Replace(each->SocketUrl("/echo?v=1"), "127.0.0.1", "localhost");
        WebSocket socket(url, {{"User-Id", "7"}}, Noting());
        for (const std::string& text : {"é"s, ""s, large}) socket.Send(text);
        // The opening and three echoes, the empty text included, make four notes.
        RunUntil([&] { return notes.size() == 4; });
        EXPECT_TRUE(socket.IsOpen());
        EXPECT_EQ(each->Requests().at(0).Header("User-Id"), "7");
        EXPECT_EQ(each->Requests().at(0).Query("v"), "1");

        socket.Send("its echo comes too late");
        socket.Close();
        // Close must not call the handler from within itself. The fifth note comes in a later
        // frame, and the echo of the last text is dropped.
        EXPECT_EQ(notes.size(), 4);
        Ending();
        // Compared inside EXPECT_TRUE, so that a failure prints the last note and not the 300,000
        // characters.
        EXPECT_TRUE(notes == (std::vector<std::string>{"open", "é", "", large, "closed 1000 "})) << notes.back();
    }
}

TEST_F(WebSocketTest, EveryEndIsOneCloseWithItsCode) {
    // Nine characters are one byte too many for this limit, while "bye", "kick" and "drop" fit.
    Settings::Set("net.maxMessageBytes", 8);
    for (Backend::Server* each : {&server, &secureServer}) {
        EXPECT_EQ(EndingOf(each->SocketUrl("/echo"), "bye"), "closed 1000 bye");
        EXPECT_EQ(EndingOf(each->SocketUrl("/echo"), "kick"), "closed 4001 kicked");
        EXPECT_THAT(EndingOf(each->SocketUrl("/echo"), "drop"), StartsWith("closed 1006"));
        EXPECT_THAT(EndingOf(each->SocketUrl("/echo"), "123456789"), StartsWith("closed 1009"));
        RunUntil([&] { return *heard == 1009; });  // The server is told.
        EXPECT_THAT(EndingOf(each->SocketUrl("/missing")), StartsWith("closed 1006"));
    }
    // The temporary port lives until the end of the full expression, so it still refuses while the
    // close is awaited.
    EXPECT_THAT(EndingOf(DeadPort(DeadPort::Kind::Refusing).Url("ws")), HasSubstr("1006 Connection refused"));
    EXPECT_THAT(EndingOf(server.Url("/echo")), HasSubstr("1006 Only ws and wss"));
    // A line break in the value would start a header of its own. The refusal arrives as a close,
    // like a failed connection, and not as an exception.
    EXPECT_THAT(EndingOf(server.SocketUrl("/echo"), "", {{"Token", "a\r\nB: 2"}}), HasSubstr("1006 The header"));

    Settings::Set("net.stallSeconds", 0.1);
    WebSocket unheard(server.SocketUrl("/deaf"), {}, Noting());
    RunUntil([&] { return unheard.IsOpen(); });
    // The deaf server never answers the close, so the stall limit has to end the wait.
    unheard.Close();
    EXPECT_EQ(Ending(), "closed 1006 Closing the connection timed out.");

    Settings::Set("net.connectSeconds", 0.1);
    EXPECT_EQ(EndingOf(DeadPort(DeadPort::Kind::Silent).Url("ws")), "closed 1006 Opening the connection timed out.");
    // Further frames must not add a second close, neither from the last socket nor from `unheard`,
    // which is still alive and writes to the same list.
    RunFrames(3);
    EXPECT_EQ(notes.size(), 1);
}

TEST_F(WebSocketTest, SendsOnlyWellFormedTextAndCodesThatACloseFrameMayCarry) {
    WebSocket socket(server.SocketUrl("/echo"), {}, Noting());
    // None of these is well-formed UTF-8. The call itself throws, and the connection is left as it
    // was.
    for (const char* text : {"\xC3", "a\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_THROW(socket.Send(text), Core::ArgumentError) << Core::ToHex(Core::AsBytes(text));
    // The WebSocket standard reserves 1005, 1006 and 1015 for local reports, so they may not be
    // sent; the others lie outside the accepted codes.
    for (const int code : {0, 999, 1004, 1005, 1006, 1015, 2999, 5000, 65535})
        EXPECT_THROW(socket.Close(static_cast<uint16_t>(code)), Core::ArgumentError) << code;
    EXPECT_THROW(socket.Close(WebSocket::NormalClosure, "\xFF"), Core::ArgumentError);
    // The echo shows that the refused calls neither closed the socket nor left anything in its
    // queue.
    socket.Send("still open");
    RunUntil([&] { return notes.size() == 2; });
    EXPECT_TRUE(socket.IsOpen());

    for (const int code : {1001, 1013, 3000, 4999}) {
        WebSocket closing(server.SocketUrl("/echo"), {}, Noting());
        RunUntil([&] { return closing.IsOpen(); });
        closing.Close(static_cast<uint16_t>(code));
        // Waits for the code to reach the server, since a close noted by the client alone would
        // not prove what was sent.
        RunUntil([&] { return *heard == code; });
    }
}

/// A server that sends these frames and then reads nothing, with messages of at most 8 bytes.
TEST_F(WebSocketTest, RefusesAFrameAtItsHeaderAndACloseCodeThatNoneMayCarry) {
    Settings::Set("net.maxMessageBytes", 8);
    Settings::Set("net.stallSeconds", 0.1);
    const std::string tooLarge = "closed 1009 A message is too large.";
    struct Case {
        std::string frames;
        std::vector<std::string> notes;
    };
    // The s suffix keeps zero bytes, at which a plain literal would end. Some literals are joined
    // with + because a hex escape swallows every hex digit after it, such as the a of "abcd". Two
    // pieces of four characters make exactly the 8 bytes allowed and arrive as one message.
    const Case cases[] = {
        {"\x81\x09"s, {"open", tooLarge}},
        {"\x82\x7F\x80"s + std::string(7, '\0'), {"open", tooLarge}},
        {"\x01\x05hello\x89\x00\x80\x04"s, {"open", tooLarge}},  // The ping between does not count.
        {"\x01\x04"s + "abcd\x89\x00\x80\x04"s + "efgh\x88\x02\x03\xE8"s, {"open", "abcdefgh", "closed 1000 "}},
        {"\x88\x02\x13\x88"s, {"open", "closed 1002 The server closed with a code that no close frame may carry."}},
    };
    for (Backend::Server* each : {&server, &secureServer}) {
        for (const auto& [frames, expected] : cases) {
            // Replaces the route for each case. The handler runs on the server's side, so it holds
            // its own copy of the frames.
            each->RouteSocket("/raw", {.onOpen = [frames](const Peer& peer) { peer->SendRaw(frames); }, .deaf = true});
            EndingOf(each->SocketUrl("/raw"));
            EXPECT_EQ(notes, expected) << Core::ToHex(Core::AsBytes(frames));
        }
    }

    // Nor does the client answer with that code.
    server.RouteSocket("/raw", {.onOpen = [](const Peer& peer) { peer->SendRaw("\x88\x02\x13\x88"); },
                                .onClosed = [heard = heard](const Peer&, uint16_t code) { *heard = code; }});
    EXPECT_THAT(EndingOf(server.SocketUrl("/raw")), StartsWith("closed 1002"));
    // The code is still 0 here, because the routes used above in this test have no onClosed. The
    // server then reports 1006, the code for an end without a close frame.
    RunUntil([&] { return *heard != 0; });
    EXPECT_EQ(*heard, 1006);
}

TEST_F(WebSocketTest, RefusesAnUntrustedCertificateAndAWrongName) {
    const auto misnamed = Backend::Certificate::Make("DNS:elsewhere.invalid");
    Backend::Server impostor({.certificate = misnamed});
    const std::string url = impostor.SocketUrl("/");
    EXPECT_THAT(EndingOf(url), HasSubstr("1006 The certificate is refused: self-signed"));
    // Trust has to come after the first attempt, which fails for the unknown issuer. With that
    // settled, only the name is left to refuse, once as an address and once as a host name.
    Trust(misnamed);
    EXPECT_THAT(EndingOf(url), HasSubstr("IP address mismatch"));
    EXPECT_THAT(EndingOf(Core::Replace(url, "127.0.0.1", "localhost")), HasSubstr("hostname mismatch"));
    // The refusal comes during the handshake, before a request is sent.
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(WebSocketTest, NamesComeFromACertificatesAlternativeNamesAlone) {
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        const auto commonNameOnly = Backend::Certificate::Make("", host);
        Backend::Server impostor({.certificate = commonNameOnly});
        // With the certificate trusted, its lack of alternative names is the one reason left to
        // refuse it, though its common name matches the host.
        Trust(commonNameOnly);
        EXPECT_THAT(EndingOf(Core::Replace(impostor.SocketUrl("/"), "127.0.0.1", host)),
                    HasSubstr("1006 The certificate is refused:"))
            << host;
        EXPECT_THAT(impostor.Requests(), IsEmpty());
    }
}

TEST_F(WebSocketTest, ASocketThatGoesInItsOwnHandlerClosesNormallyAndIsSilent) {
    // Hides the fixture's member of the same name; the server's handler shares ownership of this
    // one.
    const auto heard = std::make_shared<std::atomic<int>>();
    server.RouteSocket("/", {.onOpen =
                                 [](const Peer& peer) {
                                     for (int i = 0; i < 3; ++i) peer->Send("hello");
                                 },
                             .onClosed = [heard](const Peer&, uint16_t code) { *heard = code; }});
    std::optional<WebSocket> socket;
    WebSocket::Events events = Noting();
    // Destroys the socket while it is calling this very handler. The three messages may already
    // have arrived by then, but neither they nor the close may be noted.
    events.onOpen = [&] { socket.reset(); };
    socket.emplace(server.SocketUrl("/"), HttpHeaders(), events);
    RunUntil([&] { return *heard != 0; });
    RunFrames(3);
    EXPECT_EQ(*heard, 1000);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(WebSocketTest, ShutdownWithConnectionsInEveryStateCallsNobody) {
    // Declared before the sockets, so it is destroyed after them.
    const DeadPort silent(DeadPort::Kind::Silent);
    WebSocket opening(silent.Url("wss"), {}, Noting());
    WebSocket open(secureServer.SocketUrl("/echo"), {}, Noting());
    WebSocket closing(server.SocketUrl("/deaf"), {}, Noting());
    // Notes "open" at any change of state, so an end reported during the shutdown would show as a
    // fourth entry.
    TcpClient raw("127.0.0.1", silent.Port(), [this](TcpState) { notes.emplace_back("open"); });
    // Three and not four: the silent port accepts the plain connection but never answers the
    // handshake of `opening`.
    RunUntil([&] { return notes.size() == 3; });
    closing.Close();
    open.Send("hello");
    engine.Shutdown();

    // Sending after the shutdown has no effect and does not throw.
    open.Send("after the end");
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("open", "open", "open"));
}

using TcpClientTest = NetworkTest;

TEST_F(TcpClientTest, HoldsAFastPeerBackAndLosesNothing) {
    std::string body;
    // Running numbers make a lost, repeated or swapped piece show in the comparison.
    for (int i = 0; body.size() < 4'000'000; ++i) body += std::to_string(i);
    server.Answer("/", {.body = body, .announcesLength = false});
    std::vector<TcpState> states;
    TcpClient client("localhost", server.Port(), [&](TcpState state) { states.push_back(state); });
    for (const char* piece : {"GET / HT", "TP/1.1\r\n", "\r\n"}) EXPECT_TRUE(client.Write(Core::ToBytes(piece)));
    RunUntil([&] { return client.Available() >= 1 << 20; });
    RunFrames(10);
    // About 4 MB are waiting, but with nobody reading, the client stops between 1 and 2 MiB and
    // leaves the rest to the peer.
    EXPECT_LT(client.Available(), 2 << 20);

    std::string received;
    Core::Bytes buffer(100'000);
    RunUntil([&] {
        received += Core::AsText(std::span(buffer).first(client.Read(buffer)));
        // The end of the stream can be reported while bytes are still buffered, so both conditions
        // are needed.
        return states.size() == 2 && client.Available() == 0;
    });
    EXPECT_TRUE(received.ends_with("\r\n\r\n" + body));
    EXPECT_THAT(states, ElementsAre(TcpState::Connected, TcpState::EndOfStream));
    EXPECT_FALSE(client.Write({1}));
}

TEST_F(TcpClientTest, TellsItsEndsApart) {
    server.Misbehave("*", {Backend::Fault::Kind::Reset});
    const DeadPort refusing(DeadPort::Kind::Refusing);
    TcpClient unresolved("not a name", 80);
    TcpClient refused("127.0.0.1", refusing.Port());
    TcpClient reset("127.0.0.1", server.Port());
    TcpClient closed("127.0.0.1", server.Port());
    reset.Write(Core::ToBytes("GET / HTTP/1.1\r\n\r\n"));
    closed.Close();
    for (const TcpClient* each : {&unresolved, &refused, &reset})
        RunUntil([&] { return each->State() > TcpState::Connected; });

    EXPECT_EQ(unresolved.State(), TcpState::Unresolved);
    EXPECT_EQ(refused.State(), TcpState::Failed);
    EXPECT_THAT(reset.Failure(), HasSubstr("reset"));
    EXPECT_EQ(closed.State(), TcpState::Closed);
}

}  // namespace
}  // namespace Host
