/*
 * Tests the chat client's protocol with the test in the role of the server: it takes the client's
 * frames one by one and decides how to answer, when to drop the line and how much time passes. A
 * connection opens with a "$default" frame, is greeted with "connected" and then has to log in;
 * GreetAndGetLogin and LogIn play these steps. Frames reach the test through Wire, which is
 * guarded by a lock, while the events that the client reports are gathered by Recorder. Several
 * helpers empty that record as they check it, so each expectation starts afresh.
 */
#include <deque>

#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/system/Settings.h"
#include "sdk/im/LlcMgr.h"
#include "sdk/im/LlcTimer.h"

#include "support/NetworkTest.h"

namespace {

using namespace VelkoSDK::Llc;
using Core::Value;
using testing::ElementsAre;
using testing::HasSubstr;

// Drops the prefix of connection events, so that tests can write "closed" or "authorised". The
// event is stored before react is called: a reaction that throws or calls back into the client
// cannot lose it.
struct Recorder : ILlcActionListener {
    void Notify(const LlcResponse& response) override {
        heard.push_back(Core::Replace(response.subModule, "connectionState_", ""));
        last = response;
        if (react) react(heard.back());
    }

    std::vector<std::string> heard;
    LlcResponse last;
    Core::Delegate<void(std::string)> react;
};

/// The test itself plays the server, frame by frame.
class ChatTest : public NetworkTest {
protected:
    // Shared by the server's handler and the test; peer and frames may be touched only with the
    // lock held. The weak pointer keeps the test from holding a lost connection alive.
    struct Wire {
        std::mutex lock;
        std::weak_ptr<Backend::Peer> peer;
        std::deque<std::string> frames;
    };

    ChatTest() {
        // The handler holds its own share of the Wire instead of a pointer to the fixture, so late
        // messages still find it in place.
        secureServer.RouteSocket("/", {.onMessage = [shared = wire](const auto& peer, const std::string& text) {
                                     const std::scoped_lock lock(shared->lock);
                                     shared->peer = peer;
                                     shared->frames.push_back(text);
                                 }});
        chat->SubscribeAction(std::vector<std::string>{"connectionState", "im", "notification"}, listener);
    }

    /// The client's next frame, which must have this action.
    Value Next(std::string_view action) {
        // The lock is released between two looks, or the handler could not add the frame being
        // waited for.
        RunUntil([&] {
            const std::scoped_lock lock(wire->lock);
            return !wire->frames.empty();
        });
        const std::scoped_lock lock(wire->lock);
        Value frame = Core::Json::Parse(wire->frames.front());
        wire->frames.pop_front();
        EXPECT_EQ(frame["action"].ToString(), action);
        return frame;
    }

    std::shared_ptr<Backend::Peer> Peer() {
        const std::scoped_lock lock(wire->lock);
        return wire->peer.lock();
    }

    // Sends the client's own frame back with a code and data added. It thus keeps its request id,
    // by which the client can tell which call is answered.
    void Answer(const Value& frame, int code = 0, std::string_view data = "{}") {
        Value::Map answer = frame.As<Value::Map>();
        answer.Set("errorCode", code);
        answer.Set("data", Core::Json::Parse(data));
        Peer()->Send(Core::Json::Write(answer));
    }

    void Hear(const std::string& subModule) {
        RunUntil([&] { return std::ranges::count(listener->heard, subModule) > 0; });
    }

    /// Waits until the client has dealt with all that the server has sent, and gives what the listener heard of it.
    std::vector<std::string> Settle() {
        // Messages arrive in order, so once the mark is heard, everything sent before it has been
        // handled.
        Peer()->Send(R"({"action":"notification","subModule":"mark"})");
        Hear("mark");
        // Takes the mark itself off again, as the last thing heard.
        listener->heard.pop_back();
        return std::exchange(listener->heard, {});
    }

    Value GreetAndGetLogin() {
        Next("$default");
        Peer()->Send(R"({"action":"connected","data":{"connectionId":"c1"}})");
        return Next("login");
    }

    void LogIn(std::string_view data = "{}") {
        Answer(GreetAndGetLogin(), 0, data);
        // Earlier events of the connection may be in the list as well, so one is looked for;
        // Settle has emptied the list for the test that follows.
        EXPECT_THAT(Settle(), testing::Contains("authorised"));
        EXPECT_TRUE(chat->IsConnected());
    }

    // Counts frames of one second. The condition is looked at before each frame, so one that
    // already holds gives 0, and 100 means that it was not met in time.
    int SecondsUntil(const Core::Delegate<bool()>& condition) {
        int seconds = 0;
        for (; !condition() && seconds < 100; ++seconds) RunFrame(1s);
        return seconds;
    }

    // Waits for the loss to be noticed before counting, then checks the whole list of events, so
    // an extra or missing one fails too.
    int SecondsUntilReconnect() {
        Hear("disconnected");
        const int seconds = SecondsUntil([&] { return listener->heard.back() == "reconnecting"; });
        EXPECT_THAT(std::exchange(listener->heard, {}), ElementsAre("closed", "disconnected", "reconnecting"));
        return seconds;
    }

    ILlc::ResultCallback Note() {
        return [this](bool, int32_t code) { codes.push_back(code); };
    }

    std::shared_ptr<Wire> wire = std::make_shared<Wire>();
    std::shared_ptr<ILlc> chat = LlcMgr::Instance();
    std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
    LlcConnectOptions options{.RequestUrl = secureServer.SocketUrl("/"),
                              .HttpRequestUrl = secureServer.Url(),
                              .UserId = "1",
                              .Token = "secret-1"};
    std::vector<int32_t> codes;
};

TEST_F(ChatTest, JoinsSendsReceivesAndAcknowledges) {
    std::string tracked;
    chat->SetTrackEventDelegate(
        [&](const LlcTrackEventData& event) { tracked += event.Step + event.Message + event.ConnectionId; });
    chat->Init(options);
    // There is no connection yet, so the message fails at once with -1 and is not sent later. The
    // join below also reports -1, but is remembered and sent after the login.
    chat->SendChat("g", "too early", {}, Note());
    chat->JoinGroup("g", Note());
    LogIn(R"({"blackList":["9"]})");
    EXPECT_EQ(Peer()->Handshake().Header("Token"), "secret-1");
    EXPECT_THAT(*Peer()->Handshake().Header("Client-Version-Info"),
                HasSubstr(R"({"Client-Version":"1.0.0","Os-Version")"));

    // Answers the remembered join, whose callback is now called a second time, with 0.
    Answer(Next("im"));
    chat->SendChat("g", "hi", {}, Note());
    const Value sent = Next("im");
    EXPECT_EQ(sent["subModule"].ToString(), "im_sendGroupMessage");
    EXPECT_EQ(sent["data"].ToString(), R"({"groupId":"g","msgContent":{"chatText":"hi","customData":null}})");
    // The refusal goes to the callback as its code, and this one is also reported to listeners as
    // "chatban".
    Answer(sent, 191009, R"({"until":5})");
    EXPECT_THAT(Settle(), ElementsAre("im_groupJoin", "chatban"));
    EXPECT_TRUE(chat->HasJoinedBroadcastGroup());

    // User 9 is on the blacklist given at login. Both messages must be acknowledged, each with its
    // own id, m9 and m2, but only the one from user 2 reaches the listener.
    for (const std::string sender : {"9", "2"}) {
        Peer()->Send(Core::Replace(
            R"({"requestId":"m#","action":"im","subModule":"im_groupMessage_v2","ackRequired":true,"data":{"msgSender":"#"}})",
            "#", sender));
        const Value ack = Next("im");
        EXPECT_EQ(ack["subModule"].ToString() + ack["requestId"].ToString() + ack["data"].ToString(),
                  "im_messageAckm" + sender + "{}");
    }
    EXPECT_EQ(listener->heard.size(), 1U);
    EXPECT_EQ(listener->last.Payload<LlcImRecvData>()->msgSender, "2");

    // A refused quit leaves the client in the group; the accepted one takes it out.
    for (const int code : {191008, 0}) {
        chat->QuitGroup("g", Note());
        Answer(Next("im"), code);
        Settle();
        EXPECT_EQ(chat->HasJoinedBroadcastGroup(), code != 0);
    }
    // In order: the early message, the join without a connection, the join after login, the banned
    // message and the two quits.
    EXPECT_THAT(codes, ElementsAre(-1, -1, 0, 191009, 191008, 0));
    // Tracking events do carry the user's id, but the token must appear neither there nor in the
    // log.
    EXPECT_THAT(tracked, testing::AllOf(HasSubstr("CallBackc1"), HasSubstr(R"("userId":"1")"),
                                        testing::Not(HasSubstr("secret"))));
    EXPECT_THAT(Logged("secret"), testing::IsEmpty());
}

TEST_F(ChatTest, BeatsEveryThirtySecondsAndSendsOneQueuedFrameInAFrame) {
    chat->Init(options);
    LogIn();
    int sent = 0;
    chat->SetTrackEventDelegate([&](const LlcTrackEventData& event) { sent += event.Step == "Send"; });
    for (const int beat : {1, 2}) {
        EXPECT_EQ(SecondsUntil([&] { return sent == beat; }), 30);
        Next("heartbeat");
    }
    // Two beats have been counted. The three messages go out one per frame, so a count of 5 is
    // reached after three frames and not after one.
    for (int i = 0; i < 3; ++i) chat->SendChat("g", "hi", {}, {});
    EXPECT_EQ(SecondsUntil([&] { return sent == 5; }), 3);
}

TEST_F(ChatTest, BacksOffAfterLossesUntilAConnectionStands) {
    chat->Init(options);
    // The wait is 4 seconds plus a power of two that doubles with each loss: 4+2, 4+4, 4+8, 4+16,
    // 4+32. The next would be 68 and is held at 60.
    for (const int wait : {6, 8, 12, 20, 36, 60, 60}) {
        Next("$default");
        // An orderly close counts as a loss just like a dropped line.
        wait == 8 ? Peer()->Close(1000) : Peer()->Drop();
        EXPECT_EQ(SecondsUntilReconnect(), wait);
    }
    // It takes a completed login to bring the wait back to 6; the connections above were opened
    // too, but without one.
    LogIn();
    Peer()->Drop();
    EXPECT_EQ(SecondsUntilReconnect(), 6);

    LogIn();
    Host::Settings::Set("net.reachability", "none");
    // Without a network no attempt is made, however long it lasts; the attempt comes 5 seconds
    // after the network is back.
    RunFrames(100, 1s);
    Host::Settings::Set("net.reachability", "lan");
    EXPECT_EQ(SecondsUntil([&] { return listener->heard.back() == "reconnecting"; }), 5);

    LlcTimer timer;
    // After a hundred losses the wait must still be 60; a number doubled that often would have
    // overflowed.
    for (int i = 0; i < 100; ++i) timer.ResetAndCount();
    EXPECT_EQ(timer.Interval(), 60);
}

TEST_F(ChatTest, EverySendIsAnsweredOrFailedOnceWhenItsConnectionIsLost) {
    chat->Init(options);
    LogIn();
    constexpr int Sends = 6;
    for (int i = 0; i < Sends; ++i) chat->SendChat("g", Core::ToText(i), {}, Note());
    Answer(Next("im"));
    Settle();
    // The five unanswered messages must have reached the server before the line is cut, so that
    // they are lost while waiting for an answer and not while queued.
    RunUntil([&] {
        const std::scoped_lock lock(wire->lock);
        return wire->frames.size() == Sends - 1;
    });
    Peer()->Drop();
    EXPECT_EQ(SecondsUntilReconnect(), 6);
    {
        const std::scoped_lock lock(wire->lock);
        // Removes the lost connection's frames, or the next login would take one of them for the
        // new connection's first frame.
        wire->frames.clear();
    }
    std::vector<int32_t> expected(Sends, LlcLocalFailure);
    expected.front() = 0;
    EXPECT_EQ(codes, expected);

    LogIn();
    chat->SendChat("g", "again", {}, Note());
    Answer(Next("im"));
    Settle();
    Peer()->Drop();
    SecondsUntilReconnect();
    // The answered message adds its 0 and nothing else: losing the connection afterwards must not
    // fail it again.
    expected.push_back(0);
    EXPECT_EQ(codes, expected);
}

TEST_F(ChatTest, TheServerSetsTheWaitWhenItDisconnects) {
    chat->Init(options);
    // The server's own wait of 17 seconds replaces the usual 6. If the data names none, the client
    // tries again after 1 second.
    for (const auto& [data, wait] : {std::pair(R"({"reason":"bye","retryTimeSec":17})", 17), {"null", 1}}) {
        LogIn();
        Answer(Value::Map{{"action", "disconnect"}}, 0, data);
        EXPECT_EQ(SecondsUntilReconnect(), wait);
    }
}

TEST_F(ChatTest, RefreshesARefusedTokenOnceAndIsKickedForTheSecond) {
    ExpectError("provider broke");
    int asked = 0;
    // The provider throws the first time, reports an error code the second time and gives a token
    // the third time, so both kinds of failure have to lead to another try.
    options.TokenDelgate = [&](const LlcTokenCallback& complete) {
        if (++asked == 1) throw Core::Error("provider broke");
        complete(asked == 2 ? 5 : 0, "fresh", "");
    };
    chat->Init(options);
    Answer(GreetAndGetLogin(), 191002);
    Settle();
    // The tries come after 1, 2 and 4 seconds, each wait counted from the try before.
    for (const int attempt : {1, 2, 3}) EXPECT_EQ(SecondsUntil([&] { return asked == attempt; }), 1 << (attempt - 1));
    // The new token is sent over the connection that is still open; no "$default" frame comes
    // first.
    const Value login = Next("login");
    EXPECT_EQ(login["data"].ToString(), R"({"token":"fresh","userId":"1","clientInfo":null})");

    chat->ReportMessage("g", 1, "2", "text", Note());
    RunUntil([&] { return !codes.empty(); });
    // Requests over HTTP must use the fresh token as well, not the one from the options.
    EXPECT_EQ(secureServer.Requests().back().Header("Authorization"), "Bearer fresh");
    // A second refusal, now of the refreshed token, ends in a kick without asking the provider
    // again.
    Answer(login, 191002);
    Hear("kicked");
    EXPECT_THAT(listener->heard, ElementsAre("tokenRefreshed", "closed", "kicked"));
}

TEST_F(ChatTest, ANewTokenIsTriedAtOnceWhenThereIsNoProvider) {
    chat->Init(options);
    Answer(GreetAndGetLogin(), 191002);
    Settle();
    // The token that was just refused is offered again and must not be sent. If it were, its login
    // would be the first frame taken below and show secret-1.
    chat->Authenticate("1", "secret-1", {});
    RunFrames(5, 1s);
    chat->Authenticate("1", "secret-2", {});
    const Value login = Next("login");
    EXPECT_EQ(login["data"]["token"].ToString(), "secret-2");
    Answer(login);
    EXPECT_THAT(Settle(), ElementsAre("authorised"));
}

TEST_F(ChatTest, OnlyInitComesBackFromAKickOrDeinit) {
    chat->Init(options);
    LogIn();
    EXPECT_FALSE(chat->Init(options));
    Peer()->Send(R"({"action":"kickOut"})");
    Hear("kicked");
    // Long enough for any retry wait to pass. Neither "disconnected" nor "reconnecting" may follow
    // a kick.
    RunFrames(100, 1s);
    EXPECT_THAT(listener->heard, ElementsAre("closed", "kicked"));

    // The first round comes back from the kick, the second from the Deinit of the round before.
    for (int life = 0; life < 2; ++life) {
        EXPECT_TRUE(chat->Init(options));
        LogIn();
        chat->Deinit();
        EXPECT_FALSE(chat->IsConnected());
    }
}

TEST_F(ChatTest, UsersAreNeverMixed) {
    // Keeps the first user's token callback, so that it can be answered after the user has
    // changed.
    LlcTokenCallback late;
    options.TokenDelgate = [&](const LlcTokenCallback& complete) { late = complete; };
    chat->JoinGroup("anybody's", Note(), true);
    chat->Init(options);
    chat->JoinGroup("first user's", Note(), true);
    Answer(GreetAndGetLogin(), 191002);
    // Frames of a second, because the provider is asked only after a wait.
    RunUntil([&] { return static_cast<bool>(late); }, 1s);

    chat->Authenticate("2", "secret-2", {});
    // The late token belongs to a user who has left. The login that follows must carry secret-2.
    late(0, "first user's", "");
    const Value inFlight = GreetAndGetLogin();
    EXPECT_EQ(inFlight["data"]["token"].ToString(), "secret-2");
    Answer(inFlight);

    // The user changes again before the client has dealt with the answer to the second login,
    // which must not count for user 3.
    chat->Authenticate("3", "secret-3", {});
    chat->JoinGroup("third user's", Note(), true);
    LogIn();
    EXPECT_EQ(Peer()->Handshake().Header("User-Id"), "3");
    // A join queued before any user was set goes to whoever logs in. The first user's join is not
    // sent; it failed with -1 when the user changed, and that is the one code expected below.
    EXPECT_EQ(Next("im")["data"]["groupId"].ToString(), "anybody's");
    EXPECT_EQ(Next("im")["data"]["groupId"].ToString(), "third user's");
    EXPECT_THAT(codes, ElementsAre(-1));
}

TEST_F(ChatTest, SurvivesGarbageAndListenersThatThrowOrCallBack) {
    ExpectError("invalidAction");
    ExpectError("game broke");
    chat->Init(options);
    LogIn();
    // Throws for every event, the mark included. Settle still works because Recorder has stored
    // the event by then.
    listener->react = [](const std::string&) { throw Core::Error("game broke"); };
    // None of these may close the connection, not even the "kickOut" that carries an error code.
    // Only the last is reported to the listener, although its msgSeq has the wrong type.
    for (const char* garbage : {"", "null", "{", "[1]", "7", R"({"action":[]})", R"({"action":"im","errorCode":"x"})",
                                R"({"action":"im","errorCode":191001})", R"({"action":"kickOut","errorCode":1})",
                                R"({"action":"im","subModule":"im_privateMessage","data":{"msgSeq":{}}})"}) {
        Peer()->Send(garbage);
    }
    EXPECT_THAT(Settle(), ElementsAre("im_privateMessage"));
    EXPECT_TRUE(chat->IsConnected());

    listener->react = [&](const std::string& heard) {
        // Calls Init from within the report of the loss, so the client must be ready to start over
        // in the middle of closing.
        if (heard == "closed") chat->Init(options);
    };
    Peer()->Drop();
    LogIn();
    // Deinit now runs inside every event, also inside the "closed" that it causes itself, so it
    // has to bear being called again from within.
    listener->react = [&](const std::string&) { chat->Deinit(); };
    Peer()->Send(R"({"action":"connected"})");
    Hear("closed");
    EXPECT_FALSE(chat->IsConnected());
}

}  // namespace
