/*
 * Tests the socket client against a server that the test's own thread plays over loopback. The
 * fixture opens a listener, passes its port to the client through the packaged configuration, and
 * then accepts, reads and writes between frames while the client's worker feeds the codec. What
 * the codec queues reaches the handler that fills texts as frames run. The server's waits
 * therefore go through RunUntil, which keeps frames running.
 */
#include <set>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Framework/Runtime/Basic/SocketNet/NetRecvBuffer.h"
#include "Framework/Runtime/Basic/SocketNet/SocketNet.h"
#include "core/async/Completion.h"
#include "core/io/Binary.h"
#include "socket_messages.pb.h"

#include "support/HostTest.h"

namespace Framework::SocketNet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint16_t TextId = 1;
constexpr uint16_t HeartId = 2;

// The header is two 16-bit fields, the id and the length of the body without the header. A body
// may be at most 65'535 bytes, the most that the length can hold.
std::string Frame(uint16_t id, std::string_view body) {
    Core::BinaryWriter frame;
    frame.Write<uint16_t>(id);
    frame.Write<uint16_t>(static_cast<uint16_t>(body.size()));
    return std::string(Core::AsText(frame.Data())).append(body);
}

Game::Text TextOf(const std::string& text) {
    Game::Text message;
    message.set_text(text);
    return message;
}

std::string TextFrame(const std::string& text) { return Frame(TextId, TextOf(text).SerializeAsString()); }

// Expects startindex at the id, whose 2 bytes it skips to reach the length. Both callers copy the
// view into a string at once.
std::string_view BodyAt(Core::ByteView bytes, int32_t startindex) {
    Core::BinaryReader frame(bytes.subspan(static_cast<size_t>(startindex) + 2));
    return Core::AsText(frame.ReadBytes(frame.Read<uint16_t>()));
}

/// A game's side. The texts "kick", "move" and "bad" are orders to its codec.
struct Protocol : ISocketGameProxy, ISocketMessageHandler {
    explicit Protocol(ISocketNetGame& client) : net(client) {}

    void OnInit() override {}
    void OnUnInit() override {}
    void SetSocketGroup(int32_t, const std::string&) override {}
    void SendHeart() override { net.Send(Game::SocketHeartBeatRequest()); }
    int32_t GetSocketMsgID(const Message& msg) override { return GetMsgID(msg); }
    int32_t GetMsgID(const Message& msg) override { return dynamic_cast<const Game::Text*>(&msg) ? TextId : HeartId; }

    // The login frame is an ordinary text that holds the token, which is what AcceptLogin looks
    // for. With loginHangs the returned task does not finish, so a test can catch the client in
    // the middle of logging in.
    Core::Task<> SendLogin() override {
        net.Send(TextOf(net.UserToken()));
        return loginHangs ? never.GetTask() : Core::CompletedTask();
    }

    Core::Bytes ConvertMessageToByteArray(const Message& msg) override {
        return Core::ToBytes(Frame(static_cast<uint16_t>(GetMsgID(msg)), msg.SerializeAsString()));
    }

    bool HandleByteMessage(Core::ByteView bytes, int32_t startindex) override {
        const auto message = std::make_shared<Game::Text>();
        message->ParseFromString(std::string(BodyAt(bytes, startindex)));
        // Throws before anything is queued, so this text is not delivered. The other two orders go
        // on to the queue, and the tests expect their texts to arrive.
        if (message->text() == "bad") throw Core::Error("bad frame");
        if (message->text() == "kick") net.OnLoginRepeat();
        if (message->text() == "move") net.OnLoginReconnect();
        net.SetMessageToQueue(message);
        return true;
    }

    ISocketNetGame& net;
    bool loginHangs = false;
    Core::Completion<> never;
};

/// Plays the server on the test's own thread, between frames.
class SocketNetTest : public HostTest {
protected:
    SocketNetTest() {
        // No port is given, so the system picks a free one; getsockname reads it back for the
        // configuration, which is packaged before Init.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size) | listen(listener, 64), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        Package("socket_config.asset.json",
                Core::Format(R"({{"Host": "127.0.0.1", "Port": {0}}})", ntohs(address.sin_port)));

        EXPECT_TRUE(net->Init());
        net->IsSocketEnable = true;
        net->SetSocketGameHandler(protocol);
        net->SetSocketMessageHandler(protocol);
        net->AddMessageHandler(
            TextId, [this](const Message& msg) { texts.push_back(static_cast<const Game::Text&>(msg).text()); });
    }

    /// Takes connections until one logs in with the token.
    void AcceptLogin(const std::string& token) {
        const std::string login = TextFrame(token);
        // A connection that the client gave up, or one that logs in with another token, fails the
        // comparison and the next is taken. On the first pass peer is -1 and close merely fails.
        do {
            close(peer);
            RunUntil([&] { return (peer = accept(listener, nullptr, nullptr)) >= 0; }, FrameLength);
        } while (Read(login.size()) != login);
    }

    void LogIn(int64_t user = 1, const std::string& token = "secret") {
        net->SetTokenAfterLogin(user, token);
        AcceptLogin(token);
    }

    /// Less than `count` when the client closes first.
    std::string Read(size_t count) {
        std::string bytes(count, '\0');
        size_t filled = 0;
        // MSG_DONTWAIT is needed because on Linux an accepted socket does not inherit the
        // listener's SOCK_NONBLOCK. EAGAIN means that the wait goes on; 0 bytes or another error
        // ends the read short.
        RunUntil([&] {
            const ssize_t got = recv(peer, bytes.data() + filled, count - filled, MSG_DONTWAIT);
            if (got > 0) filled += static_cast<size_t>(got);
            return filled == count || got == 0 || (got < 0 && errno != EAGAIN);
        });
        return bytes.substr(0, filled);
    }

    void Write(std::string_view bytes) const {
        EXPECT_EQ(send(peer, bytes.data(), bytes.size(), 0), std::ssize(bytes));
    }

    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int peer = -1;
    const std::shared_ptr<SocketNet> net = std::make_shared<SocketNet>();
    const std::shared_ptr<Protocol> protocol = std::make_shared<Protocol>(*net);
    std::vector<std::string> texts;
};

TEST_F(SocketNetTest, FramesArriveWholeWhereverTheStreamIsCutAndPastABadOne) {
    LogIn();
    const std::string pair = TextFrame("ab") + Frame(TextId, "");
    // The pair is 8 + 4 = 12 bytes, so the cuts from 1 to 11 fall in both headers, in the body and
    // between the frames.
    for (size_t cut = 1; cut < pair.size(); ++cut) {
        // The frame in front shows that the first piece has been read before the second is sent.
        texts.clear();
        Write(TextFrame("sync") + pair.substr(0, cut));
        RunUntil([&] { return !texts.empty(); });
        Write(pair.substr(cut));
        RunUntil([&] { return texts.size() == 3; });
        EXPECT_THAT(texts, ElementsAre("sync", "ab", "")) << cut;
    }

    texts.clear();
    // A tag byte and a 3-byte length precede the text, so the body comes to 65'535 bytes, the
    // largest a frame can announce.
    const std::string largest(65'535 - 4, 'x');
    ExpectError("bad frame");
    Write(TextFrame("bad") + TextFrame(largest) + TextFrame("after"));
    RunUntil([&] { return texts.size() == 2; });
    EXPECT_THAT(texts, ElementsAre(largest, "after"));
    EXPECT_THAT(Logged("secret"), IsEmpty());
}

TEST_F(SocketNetTest, HeartbeatsFollowTheLoginAndNeverInterleaveWithOtherThreadsSends) {
    // With no interval a heartbeat would be due at once, so its absence before OnSetLoginSuccess
    // shows that it waits for the login.
    net->SendHeartInterval = 0;
    LogIn();
    Write(TextFrame("ping"));
    RunUntil([&] { return !texts.empty(); });
    EXPECT_EQ(net->LastSendHeartTime(), Core::DateTime());

    net->OnSetLoginSuccess();
    std::vector<std::jthread> senders;
    std::multiset<std::string> expected;
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        const Game::Text message = TextOf(std::string(30'000, letter));
        for (int i = 0; i < 20; ++i) expected.insert(message.SerializeAsString());
        senders.emplace_back([this, message] {
            for (int i = 0; i < 20; ++i) net->Send(message);
        });
    }
    // What is read must be an empty heartbeat or one of the 80 bodies still expected; bytes mixed
    // from two sends would match neither. A short read after a close fails the assertion instead
    // of looping for ever.
    for (int hearts = 0; !expected.empty() || hearts < 2;) {
        const std::string header = Read(4);
        if (header == Frame(HeartId, "")) {
            ++hearts;
        } else {
            ASSERT_FALSE(expected.extract(Read(30'004)).empty());
        }
    }
    EXPECT_THAT(Logged("SocketHeartBeatRequest"), IsEmpty());
    AllowError("网络为连接");  // A heartbeat may meet the shutdown.
}

TEST_F(SocketNetTest, APeersCloseIsSeenAndOnlyACheckReconnects) {
    LogIn();
    net->OnSetLoginSuccess();
    Read(4);
    // The same user with a new token logs in again on the open connection; peer is not replaced
    // here.
    net->SetTokenAfterLogin(1, "renewed");
    EXPECT_EQ(Read(TextFrame("renewed").size()), TextFrame("renewed"));

    ExpectError("Connection closed !!!!");
    ExpectError("网络为连接，无法发送数据！");
    // The second frame stops 2 bytes into its body and is lost with the connection, while the
    // whole frame before it is still delivered.
    Write(TextFrame("last") + TextFrame("cut off").substr(0, 6));
    shutdown(peer, SHUT_WR);
    RunUntil([&] { return !Logged("已停止！").empty() && !texts.empty(); });
    EXPECT_FALSE(net->Connected());
    net->Send(TextOf("lost"));

    // Regaining focus sets off the check that reconnects.
    engine.SetFocus(false);
    engine.SetFocus(true);
    AcceptLogin("renewed");
    EXPECT_FALSE(net->LoginSuccess());
    Write(TextFrame("fresh"));
    RunUntil([&] { return texts.size() == 2; });
    EXPECT_THAT(texts, ElementsAre("last", "fresh"));
}

TEST_F(SocketNetTest, TheCodecMayReconnectOrStopTheClientFromTheWorker) {
    LogIn();
    // What follows the order belongs to a connection already given up and must not reach texts,
    // even if both frames are read together.
    Write(TextFrame("move") + TextFrame("of the old connection"));
    AcceptLogin("secret");
    net->OnSetLoginSuccess();
    Read(4);
    Write(TextFrame("kick"));
    EXPECT_EQ(Read(1), "");
    RunUntil([&] { return texts.size() == 2; });
    EXPECT_THAT(texts, testing::UnorderedElementsAre("move", "kick"));
    EXPECT_FALSE(net->Connected() || net->LoginSuccess());
    AllowError("Connection");  // The peer has hung up on the old connection, which may have seen that first.
}

TEST_F(SocketNetTest, AChangeAtAnyStageOfAConnectEndsConnectedAsTheLatestUserOrNotAtAll) {
    AllowError("Connection");
    protocol->loginHangs = true;
    const Core::Action stages[] = {
        [] {},                                                             // waiting to start
        [&] { RunFrame(); },                                               // connecting
        [&] { RunUntil([&] { return net->Connected(); }, FrameLength); },  // logging in
    };
    int64_t user = 0;
    // At each stage the attempt is disturbed in three ways: by another user's login, by a
    // reconnect and by a shutdown.
    for (const Core::Action& reachStage : stages) {
        const auto begin = [&] {
            ++user;
            // Gives three digits, as long as "new", so that AcceptLogin compares whole login
            // frames.
            net->SetTokenAfterLogin(user, std::to_string(100 + user));
            reachStage();
        };
        begin();
        LogIn(++user, "new");

        begin();
        net->OnLoginReconnect();
        AcceptLogin(net->UserToken());

        begin();
        net->DeInit();
        RunFrames(3);
        // An attempt under way may outlast DeInit; it has to be over before Init begins the next
        // round.
        RunUntil([&] { return !net->mIsConnecting(); });
        EXPECT_FALSE(net->Connected());
        net->Init();
        net->SetSocketGameHandler(protocol);
    }
}

using NetRecvBufferTest = LogTest;

TEST_F(NetRecvBufferTest, WhatIsStaleOrStuckBehindAnIdOfZeroIsDropped) {
    NetRecvBuffer buffer;
    std::vector<std::string> bodies;
    // Takes the time as an argument, so that ages are tested without waiting.
    const auto receive = [&](std::string_view bytes, std::chrono::milliseconds at) {
        const NetRecvBuffer::Clock::time_point now(at);
        std::ranges::copy(bytes, buffer.Room(now).begin());
        buffer.OnRecvData(bytes.size(), now, [&](Core::ByteView held, int32_t start) {
            return bodies.emplace_back(BodyAt(held, start)), true;
        });
    };
    ExpectError("放弃部分脏数据");
    // The first piece is the header and "s"; it is completed after exactly 4 s and kept. The next
    // piece is 4001 ms old when more arrives and is dropped, so that "next" is read from its own
    // start.
    receive(Frame(1, "slow").substr(0, 5), 0s);
    receive("low" + Frame(1, "stale").substr(0, 5), 4s);
    receive(Frame(1, "next"), 8001ms);
    receive(std::string(65'536, '\0'), 9s);
    receive(Frame(1, "last"), 9s);
    EXPECT_THAT(bodies, ElementsAre("slow", "next", "last"));
    EXPECT_EQ(Logged("放弃部分脏数据").size(), 2U);

    // A frame longer than the buffer grows it to where the frame ends, counted from where it began.
    receive(Frame(1, "ok") + Frame(1, std::string(65'535, 'x')).substr(0, 10), 10s);
    EXPECT_EQ(buffer.Length(), 6U + 4U + 65'535U);
}

}  // namespace
}  // namespace Framework::SocketNet
