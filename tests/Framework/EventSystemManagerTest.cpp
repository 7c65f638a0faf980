/*
 * Exercises the event bus and its argument pools through what handlers observe. Most handlers
 * append a note to a shared list, so the order and number of notes show who was reached.
 * DispatchNow delivers during the call, while Dispatch queues until OnUpdate drains the queue.
 * Arguments come from a pool and return to it after a delivery, which clears them. The last two
 * tests use the pools without a bus.
 */
#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"

#include "support/HostTest.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using Args = std::shared_ptr<BaseEventArgs>;

// Clear zeroes the points, so a value of 0 shows that the object has gone back to its pool.
struct ScoreArgs : BaseEventArgs {
    void Clear() override { points = 0; }
    int points = 0;
};

struct Listener : Host::Component {
    void OnEvent(int32_t, const Args&) { ++calls; }
    int calls = 0;
};

class EventBusTest : public HostTest {
protected:
    // The note is captured by value because the handler outlives this call. Copies of one returned
    // handler count as equal when unregistering.
    HandlerEvent Noting(std::string note) {
        return [this, note](int32_t, const Args&) { notes.push_back(note); };
    }

    Host::Ref<EventSystemManager> bus = Spawn<EventSystemManager>();
    std::vector<std::string> notes;
};

TEST_F(EventBusTest, HandlersAreEqualByTargetAndMethodAndLeaveOneAtATime) {
    const auto listener = Spawn<Listener>();
    const auto other = Spawn<Listener>();
    // The listener is registered twice under event 1 and the other once.
    for (const auto& target : {listener, listener, other})
        bus->RegisterEvent(1, Core::Bind(target, &Listener::OnEvent));
    // Built anew from a plain pointer, this handler still equals the registered ones, and one of
    // the two leaves. The next line names event 2, where nothing is registered, so the other keeps
    // its place under event 1.
    bus->UnRegisterEvent(1, Core::Bind(listener.Get(), &Listener::OnEvent));
    bus->UnRegisterEvent(2, Core::Bind(other, &Listener::OnEvent));

    bus->DispatchNow(LocalMessageName::CC_REFRESH_LANGUAGE);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(other->calls, 1);
}

TEST_F(EventBusTest, UnregisteringInAnyOrderKeepsTheOrderOfTheRestAndTakesTheFirstOfEquals) {
    std::vector<HandlerEvent> handlers;
    for (int i = 0; i < 10; ++i) handlers.push_back(Noting(std::to_string(i)));
    // Handler 1 goes in twice, before and after handler 2. Taking out the first leaves 2 ahead of
    // 1, which is how the expected order tells the two apart.
    for (const int i : {0, 1, 2, 1, 3, 4, 5, 6, 7, 8, 9}) bus->RegisterEvent(1, handlers[static_cast<size_t>(i)]);
    // Enough leave for the list to close up its empty slots, and one of the two equal ones goes: the first.
    for (const int i : {9, 1, 0, 7, 5, 3, 8}) bus->UnRegisterEvent(1, handlers[static_cast<size_t>(i)]);
    bus->UnRegisterEvent(1, Noting("never registered"));
    // A handler that was removed earlier joins again at the end, not in its old slot.
    bus->RegisterEvent(1, handlers[0]);

    bus->DispatchNow(1);
    EXPECT_THAT(notes, ElementsAre("2", "1", "4", "6", "0"));
    for (const int i : {2, 1, 4, 6, 0}) bus->UnRegisterEvent(1, handlers[static_cast<size_t>(i)]);
    const auto args = bus->GetEvent<ScoreArgs>();
    args->points = 3;
    bus->DispatchNow(1, args);  // An emptied list delivers nothing and, as one never filled, leaves the argument be.
    EXPECT_EQ(args->points, 3);
}

TEST_F(EventBusTest, ADeliveryReachesExactlyThoseRegisteredWhenItBeganEvenPastAFailure) {
    const HandlerEvent removed = Noting("removed");
    // This handler changes the list while it is being delivered: the removed one still gets this
    // event and the added one does not. Its exception is logged and the delivery continues.
    bus->RegisterEvent(1, [&](int32_t, const Args&) {
        bus->UnRegisterEvent(1, removed);
        bus->RegisterEvent(1, Noting("added"));
        throw Core::Error("broken handler");
    });
    // Something thrown that is no exception object has no message, so it is logged as
    // UnknownError.
    bus->RegisterEvent(1, [](int32_t, const Args&) { throw 7; });
    bus->RegisterEvent(1, removed);

    ExpectError("broken handler");
    ExpectError("UnknownError");
    bus->DispatchNow(1);
    EXPECT_THAT(notes, ElementsAre("removed"));

    // The bus holds the only copy of the second, which must outlive the delivery that forgets it.
    bus->RegisterEvent(2, [&](int32_t, const Args&) { bus->UnRegisterAllEvent(); });
    bus->RegisterEvent(2, Noting("forgotten meanwhile"));
    bus->DispatchNow(2);
    EXPECT_THAT(notes, ElementsAre("removed", "forgotten meanwhile"));
}

TEST_F(EventBusTest, DeepNestingAndLongListsOutgrowThePoolsWithoutLosingACall) {
    int depth = 0;
    // Each delivery of event 1 starts another until depth reaches 40, and the last one sends event
    // 2 instead. That makes 40 "nested" notes and 5000 "many" notes, 5040 in a round.
    bus->RegisterEvent(1, [&](int32_t, const Args&) { bus->DispatchNow(++depth < 40 ? 1 : 2); });
    bus->RegisterEvent(1, Noting("nested"));
    for (int i = 0; i < 5000; ++i) bus->RegisterEvent(2, Noting("many"));

    // The second round starts from depth 0 again and shows that the bus still works after its
    // pools were outgrown.
    for (int round = 0; round < 2; ++round, depth = 0) bus->DispatchNow(1);
    EXPECT_EQ(notes.size(), 2 * 5040U);
}

TEST_F(EventBusTest, EventsQueuedDuringADrainWaitForTheNext) {
    // Queues event 3 while event 1 is being drained. It must wait for the next OnUpdate, or a
    // handler that queues its own event would keep one drain going forever.
    bus->RegisterEvent(1, [&](int32_t, const Args&) { bus->Dispatch(3); });
    bus->RegisterEvent(2, Noting("second"));
    bus->RegisterEvent(3, Noting("third"));
    bus->Dispatch(1);
    bus->Dispatch(2);
    EXPECT_TRUE(notes.empty());

    bus->OnUpdate(0, 0);
    EXPECT_THAT(notes, ElementsAre("second"));
    bus->OnUpdate(0, 0);
    EXPECT_THAT(notes, ElementsAre("second", "third"));

    // UnRegisterAllEvent drops queued events too: the handler registered afterwards never hears of
    // this one.
    bus->Dispatch(2);
    bus->UnRegisterAllEvent();
    bus->RegisterEvent(2, Noting("forgotten"));
    bus->OnUpdate(0, 0);
    EXPECT_EQ(notes.size(), 2U);
}

TEST_F(EventBusTest, AnArgumentGoesBackToItsPoolOnceAndOnlyAfterADelivery) {
    const auto args = bus->GetEvent<ScoreArgs>();
    args->points = 7;
    // Nobody listens yet, so the argument is not released and keeps its 7.
    bus->DispatchNow(1, args);
    EXPECT_EQ(args->points, 7);

    bus->RegisterEvent(1, Noting("delivered"));
    bus->DispatchNow(1, args);
    // The delivery has already released the argument. This second release must not put it into the
    // pool twice, or the two GetEvent calls below would hand out the same object.
    args->Release();
    EXPECT_EQ(args->points, 0);
    EXPECT_EQ(bus->GetEvent<ScoreArgs>(), args);
    EXPECT_NE(bus->GetEvent<ScoreArgs>(), args);
}

TEST(EventPoolTest, APoolAskedForUnderAnotherClassIsRefusedForThatClass) {
    struct BonusArgs : ScoreArgs {};
    EventPoolHelper pools;
    // Creates a pool of ScoreArgs filed under the class BonusArgs. Any later use as a BonusArgs
    // pool finds objects of the wrong type: GetPool gives null, and Get, Push and Clear throw. The
    // pool of ScoreArgs itself is not affected.
    ASSERT_NE(pools.GetPool<ScoreArgs>(Core::TypeOf<BonusArgs>()), nullptr);
    EXPECT_EQ(pools.GetPool<BonusArgs>(), nullptr);
    EXPECT_THROW(static_cast<void>(pools.Get<BonusArgs>()), Core::InvalidCastError);
    EXPECT_THROW(pools.Push(std::make_shared<BonusArgs>()), Core::InvalidCastError);
    EXPECT_THROW(pools.Clear<BonusArgs>(), Core::InvalidCastError);
    EXPECT_NE(pools.Get<ScoreArgs>(), nullptr);
}

TEST(EventPoolTest, ClearingThePoolsForgetsTheirIdleObjects) {
    EventPoolHelper pools;
    // The reference is kept until the end, so the new object cannot get the same address and the
    // comparison is reliable.
    const auto idle = pools.Get<ScoreArgs>();
    idle->Release();
    pools.ClearAllPool();
    const auto fresh = pools.Get<ScoreArgs>();
    EXPECT_NE(fresh, idle);
    fresh->Release();
    EXPECT_EQ(pools.Get<ScoreArgs>(), fresh);
}

}  // namespace
}  // namespace Framework
