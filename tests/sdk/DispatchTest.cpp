/*
 * Checks four ways of delivering events: listeners by key, typed events by target, push receivers,
 * and the manager with priorities and counts. The listeners append words to one shared text, and
 * Heard hands it over and empties it, so a single expectation shows who was called, how often and
 * in what order. Several tests have a listener change the list, throw or send again in the middle
 * of a delivery, which is where the rules are least obvious.
 */
#include <thread>

#include "sdk/base/Events/VelkoEventManagerV1.h"
#include "sdk/tool/Event/EventDispatch.h"
#include "sdk/tool/Event/PushEventDispatch.h"
#include "sdk/tool/Event/VelkoEventDispatch.h"

#include "support/HostTest.h"

namespace {

using Core::Value;
using Velko::CustomEvent::EventListener;
using Velko::CustomEvent::VelkoEventDispatch;
using Velko::Events::EventProcessCallback;
using Velko::Events::VelkoEventManagerV1;

// Nothing clears this between tests, so words that one test leaves unread would turn up in the
// first expectation of the next.
std::string heard;

/// What has been heard since the last call.
std::string Heard() { return std::exchange(heard, {}); }

struct Ear : Host::Component, Velko::Push::IPushReceiver {
    void OnEvent(const std::string& /*key*/, const Value& /*data*/) { heard += Name(); }
    void OnText(const std::string& text) { heard += text; }
    void OnPushReceive(const std::string& key, const Velko::Push::PushEventData& /*data*/) override {
        heard += key;
        // The key is recorded before the action runs, so the action acts in the middle of a
        // delivery that has already reached this receiver.
        if (then) then();
    }

    Core::Action then;
};

class DispatchTest : public HostTest {
protected:
    // The word is followed by the data as text: "a" sent with 1 leaves "a1", and a send without
    // data leaves the word alone. It is written before the action, so a listener that throws is
    // still heard.
    static EventListener Says(std::string word, Core::Action then = {}) {
        return [=](const std::string&, const Value& data) {
            heard += word + data.ToString();
            if (then) then();
        };
    }
};

TEST_F(DispatchTest, KeyedListenersRunPermanentFirstAndOnceEach) {
    ExpectError("[Event]: Error: broken");
    const auto ear = Spawn<Ear>();
    VelkoEventDispatch::Register("k", Says("once"), true);
    VelkoEventDispatch::Register("k", Says("a", [] { throw Core::Error("broken"); }));
    // This listener is a plain function pointer, and neither expectation below contains its word:
    // it is not called.
    VelkoEventDispatch::Register("k", +[](const std::string&, const Value&) { heard += "free"; });
    for (int i = 0; i < 2; ++i) VelkoEventDispatch::Register("k", Core::Bind(ear, &Ear::OnEvent));
    VelkoEventDispatch::Send("k", 1);
    // The listener for one call was registered first but comes after the permanent ones. The error
    // from "a" is logged and does not stop the others, and the ear, registered twice, is heard
    // once.
    EXPECT_EQ(Heard(), "a1Earonce1");
    Host::DestroyNow(ear->Owner());
    VelkoEventDispatch::Send("k", 2);
    EXPECT_EQ(Heard(), "a2");
}

TEST_F(DispatchTest, KeyedListenersMayChangeTheirListWhileItIsDelivered) {
    for (const bool once : {false, true}) {
        // Each round has a key of its own, so what the first leaves registered cannot be heard in
        // the second.
        const std::string key = Core::ToText(once);
        const EventListener removed = Says("removed");
        const EventListener added = Says("added");
        VelkoEventDispatch::Register(key,
                                     Says("first",
                                          [=] {
                                              VelkoEventDispatch::UnRegister(key, removed);
                                              VelkoEventDispatch::Register(key, added, once);
                                          }),
                                     once);
        VelkoEventDispatch::Register(key, removed, once);
        VelkoEventDispatch::Send(key);
        // A change made during a delivery acts at once for removal and later for addition:
        // "removed" is no longer called, and "added" waits for the next send. By then the first
        // listener is gone if it was for one call.
        EXPECT_EQ(Heard(), "first");
        VelkoEventDispatch::Send(key);
        EXPECT_EQ(Heard(), once ? "added" : "firstadded");
    }
    VelkoEventDispatch::Register("k", Says("a", [] { VelkoEventDispatch::Send("k", 2); }), true);
    VelkoEventDispatch::Register("k", Says("b"), true);
    VelkoEventDispatch::Send("k", 1);
    // The listeners for one call leave the list before they are run. The send with 2 from inside
    // "a" therefore finds nobody, and "b" still gets the 1.
    EXPECT_EQ(Heard(), "a1b1");
}

TEST_F(DispatchTest, EventsOfOtherThreadsArriveOnTheMainOneInOrder) {
    // A send that nobody listens to creates no instance. Its -1 must not turn up later either, as
    // the listener for "0" expects to start at 0.
    VelkoEventDispatch::Send("0", -1);
    EXPECT_FALSE(VelkoEventDispatch::IsHaveInstance());

    constexpr int each = 2000;
    std::array<int, 4> next{};
    std::vector<std::jthread> senders;
    for (size_t sender = 0; sender < next.size(); ++sender) {
        // Each listener is registered before its thread starts, so no number is lost. The counters
        // need no lock, since they are touched on the main thread alone. The order is checked for
        // each sender, not between senders.
        VelkoEventDispatch::Register(std::to_string(sender), [&, sender](const std::string&, const Value& number) {
            EXPECT_TRUE(VelkoEventDispatch::IsMainThread());
            EXPECT_EQ(number.As<int>(), next[sender]++);
        });
        senders.emplace_back([sender] {
            for (int i = 0; i < each; ++i) VelkoEventDispatch::Send(std::to_string(sender), i);
        });
    }
    // The listeners run as frames pass, so waiting for the threads alone would not be enough. The
    // smallest counter reaches the full number last.
    RunUntil([&] { return std::ranges::min(next) == each; });
}

TEST_F(DispatchTest, ASignalAnswersAllItsWaitersOrTimesOut) {
    const auto wait = [] {
        VelkoEventDispatch::WaitingSignal("s", [](bool result) { heard += Core::ToText(result); });
    };
    // With no signal set there is nothing to wait for, and the answer is true at once.
    wait();
    EXPECT_EQ(Heard(), "True");

    std::vector<VelkoEventDispatch::SignalCallback> completions;
    VelkoEventDispatch::SetSignal("s", [&](auto complete) { completions.push_back(complete); });
    wait();
    // This frame goes past the time limit, yet the answer comes in the frame after it. It then
    // goes to both waiters, although the second joined after the long frame.
    RunFrame(61s);
    wait();
    EXPECT_EQ(Heard(), "");
    RunFrame();
    EXPECT_EQ(Heard(), "FalseFalse");

    wait();
    // Three waits asked the signal twice: the second joined the question still open, and the third
    // came after the timeout. The completion of the question that timed out has no effect any
    // more, and a second answer to the same question is ignored.
    ASSERT_EQ(completions.size(), 2U);
    completions[0](false);
    completions[1](true);
    completions[1](false);
    EXPECT_EQ(Heard(), "True");
}

TEST_F(DispatchTest, TypedEventsHaveOneListenerForEachTarget) {
    using namespace Velko::Event::EventStaticClass;
    struct Won {};
    struct Lost {};
    const auto says = [](std::string word) { return [word](const Value&) { heard += word; }; };
    const auto ear = Spawn<Ear>();
    const auto other = std::make_shared<int>();
    RegEvent<Won>(ear, says("won"));
    // The cast leads to another base of the same ear, but it counts as the same target, so the
    // listener already there stays and this one is not heard.
    RegEvent<Won>(static_cast<Velko::Push::IPushReceiver*>(ear.Get()), says("same target"));
    // Runs before the listener of the other target and removes it in the middle of the delivery,
    // so "removed" must not be heard.
    RegEvent<Lost>(ear, [&](const Value&) { UnRegEvent<Lost>(other); });
    RegEvent<Lost>(other, says("removed"));
    RegEvent<Won>(other, says("too"));

    SendEvent(nullptr, Value::Box(Won()));
    Send<Lost>(nullptr);
    EXPECT_EQ(Heard(), "wontoo");
    UnRegAllEvent(other);
    // One owner is left, the variable itself, so removing the registrations also gave up the
    // references they held.
    EXPECT_EQ(other.use_count(), 1);
    Host::DestroyNow(ear->Owner());
    Send<Won>(nullptr);
    EXPECT_EQ(Heard(), "");
    EXPECT_THROW(RegEvent<Won>(nullptr, says("")), Core::ArgumentNullError);
}

TEST_F(DispatchTest, APushReceiverThatLeavesDoesNotCostTheNextItsTurn) {
    using Velko::Push::PushEventDispatch;
    const auto leaving = Spawn<Ear>();
    const auto staying = Spawn<Ear>();
    leaving->then = [&] { PushEventDispatch::UnRegPush(leaving, "p"); };
    for (const auto& ear : {leaving, staying, staying}) PushEventDispatch::RegPushList(ear, {"p"});
    PushEventDispatch::SendPushImmediate("p", {});
    // One "p" each: registering the staying receiver twice counts once, and the leaving one
    // removes itself during the delivery without making the list skip its neighbour.
    EXPECT_EQ(Heard(), "pp");
    PushEventDispatch::SendPushImmediate("p", {});
    EXPECT_EQ(Heard(), "p");
}

class PrioritisedEventTest : public HostTest {
protected:
    static Core::Action Says(std::string word, Core::Action then = {}) {
        return [=] {
            heard += word;
            if (then) then();
        };
    }

    const Host::Ref<VelkoEventManagerV1> events = VelkoEventManagerV1::Instance();
};

TEST_F(PrioritisedEventTest, HonoursPriorityCountAndInterrupt) {
    EventProcessCallback::OnMissing.Add([](const std::string&) { heard += "missing"; });
    // The arguments after the action are the number of calls, the priority and whether to
    // interrupt. The first dispatch runs C (10) and then B (5), which stops the rest. B is used
    // up, so the second runs C, A and "a"; the third has A's second call left, and the fourth
    // finds nobody. A count of 0 here allows one call, and the error from A does not hold back
    // "a".
    events->AddListener("e", Says("A", [] { throw Core::Error("broken"); }), 2);
    events->AddListener("e", Says("a"), 0);
    events->AddListener("e", Says("B"), 1, 5, true);
    events->AddListener("e", Says("C"), 2, 10);
    for (const char* expected : {"CB", "CAa", "A", "missing"}) {
        events->Dispatch("e");
        EXPECT_EQ(Heard(), expected);
    }
    events->DebugPrint();
    EXPECT_THAT(Logged("### event="), testing::IsEmpty());
    EXPECT_EQ(Logged("---### OnDispatched error eventName=e,msg=Error: broken").size(), 2U);
}

TEST_F(PrioritisedEventTest, PassesOnlyArgumentsOfExactlyTheParametersType) {
    const auto print = [](const std::string& text, int32_t number, Host::Ref<Ear> ear) {
        heard += Core::Format("{0},{1},{2};", text, number, static_cast<bool>(ear));
    };
    events->AddListener("e", print);
    // The values at the end stand in for arguments that do not fit. In the second dispatch the
    // null and the 64-bit 1 are no text and no int32, so this listener prints "none" and 7, while
    // the one above gets an empty text and 0. Arguments beyond the parameters are dropped.
    events->AddListener("e", print, -1, 0, false, {"none", 7});
    events->Dispatch("e", {"a", 1, Spawn<Ear>(), "extra"});
    EXPECT_EQ(Heard(), "a,1,True;a,1,True;");
    events->Dispatch("e", {nullptr, int64_t{1}});
    EXPECT_EQ(Heard(), ",0,False;none,7,False;");
}

TEST_F(PrioritisedEventTest, RemovesTheNewerOfTwoEqualHandlers) {
    const auto ear = Spawn<Ear>();
    const int64_t older = events->AddListener("e", Core::Bind(ear, &Ear::OnText));
    events->AddListener("e", Core::Bind(ear, &Ear::OnText));
    EXPECT_FALSE(events->RemoveListener("e", Core::Bind(Spawn<Ear>(), &Ear::OnText)));
    EXPECT_TRUE(events->RemoveListener("e", Core::Bind(ear, &Ear::OnText)));
    // The older id can still be removed, which shows that removal by handler took the newer of the
    // two. A handler bound to a different ear did not match at all.
    EXPECT_TRUE(events->RemoveLisenerById("e", older));
    EXPECT_FALSE(events->HasEventListenr("e"));
}

TEST_F(PrioritisedEventTest, NeverCallsARemovedHandlerOrItsReusedRecord) {
    const auto replaceAll = [&] {
        events->RemoveAll();
        for (const char* name : {"e", "other"}) events->AddListener(name, Says("reused"));
    };
    // The first handler clears everything and adds new handlers while "e" is being delivered.
    // Neither the removed handler nor the new one for "e" may be called in that delivery.
    events->AddListener("e", Says("first", replaceAll));
    events->AddListener("e", Says("removed"));
    events->Dispatch("e");
    EXPECT_EQ(Heard(), "first");

    // The deferred dispatch is meant for the handlers present now. They are replaced before the
    // frame runs, so it calls nobody, not even the new handlers under the same name.
    events->DispatchWithSafe("e");
    replaceAll();
    RunFrame();
    EXPECT_EQ(Heard(), "");

    // The single call is used up before the handler runs, so neither the dispatch from inside it
    // nor the second deferred one calls it again.
    events->AddListener("last", Says("once", [&] { events->Dispatch("last"); }), 1);
    events->DispatchWithSafe("last");
    events->DispatchWithSafe("last");
    RunFrame();
    EXPECT_EQ(Heard(), "once");
}

TEST_F(PrioritisedEventTest, ADeferredDispatchFromADeferredCallWaitsAFrame) {
    events->AddListener("a", Says("a", [&] { events->DispatchWithSafe("b"); }));
    events->AddListener("b", Says("b"));
    events->DispatchWithSafe("b");
    events->DispatchWithSafe("a");
    // Each text is what was heard before that round's frame. Nothing runs at first, the first
    // frame delivers "b" and "a" in the order they were deferred, and the "b" deferred from inside
    // "a" waits for the second frame.
    for (const char* expected : {"", "ba", "b", ""}) {
        EXPECT_EQ(Heard(), expected);
        RunFrame();
    }
}

}  // namespace
