/*
 * Exercises coroutine tasks, completions, scopes, events and delegates, above all how results,
 * failures and cancellation travel between them. A test usually holds a Completion, starts
 * coroutines that wait for its task, then settles, drops or cancels it and compares the notes they
 * left. The logging fixture also checks which failures reach the log. The delegate tests cover
 * equality and calls to targets that no longer exist.
 */
#include <functional>
#include <thread>

#include "core/Event.h"
#include "core/ScopeExit.h"
#include "core/async/ActionQueue.h"
#include "core/async/Completion.h"
#include "core/async/IntervalTimers.h"
#include "core/async/Task.h"

#include "support/LogTest.h"

namespace Core {
namespace {

using testing::ElementsAre;

class TaskTest : public LogTest {
protected:
    Task<int> Doubled(Task<int> input) { co_return 2 * co_await input; }

    // Takes its parameters by value because the coroutine goes on after the caller's statement has
    // ended, and references could dangle by then.
    Task<> Work(Task<> step, std::string name) {
        // Joins the scope before any waiting, so that Cancel can unwind the coroutine at the step
        // below.
        co_await scope.Join();
        // Runs on every way out, so "left" without "went on" or "caught" marks a cancellation.
        const ScopeExit leaving([&] { notes.push_back(name + " left"); });
        try {
            co_await step;
            notes.push_back(name + " went on");
        } catch (const std::exception&) {
            notes.push_back(name + " caught");
        }
    }

    std::vector<std::string> notes;
    // Declared after the notes and so destroyed before them.
    Scope scope;
};

TEST_F(TaskTest, EveryWaiterGetsTheFirstResultAndAnotherThreadsComesOnTheMainThread) {
    const Completion<int> source;
    const Task<int> first = Doubled(source.GetTask());
    const Task<int> second = Doubled(Doubled(source.GetTask()));

    // The second result is ignored. Even with the thread joined, the first one waits in the main
    // thread's queue until RunPosted.
    std::thread([source] { source.SetResult(3), source.SetResult(4); }).join();
    EXPECT_FALSE(first.IsDone());
    MainThread::RunPosted();
    EXPECT_EQ(first.Result(), 6);
    // 3 is doubled twice, through two coroutines: 12.
    EXPECT_EQ(second.Result(), 12);
}

TEST_F(TaskTest, AFailureIsReportedOnceAndOnlyWhenNobodyTookIt) {
    {
        const Completion<int> ignored;
        // Neither task is kept, so the failure passes through both and still has to be logged just
        // once.
        Doubled(Doubled(ignored.GetTask()));
        ignored.SetFailure(std::make_exception_ptr(ArgumentError("nobody looked")));
        const Completion<> handled;
        Work(handled.GetTask(), "handler");
        handled.SetFailure(std::make_exception_ptr(ArgumentError("somebody looked")));
    }
    ExpectError("nobody looked");
    EXPECT_THAT(Logged(), ElementsAre("ArgumentError: nobody looked"));
}

TEST_F(TaskTest, AFailureOfNoKnownTypeIsLoggedAsSuchAndOnlyCancellingPassesAGuard) {
    Event<> event;
    // An int is no std::exception, so only a catch-all can take it. The next handler runs all the
    // same.
    event.Add([] { throw 7; });
    event.Add([this] { notes.push_back("next handler"); });
    event.RaiseGuarded();

    ExpectError("An exception of unknown type.");
    EXPECT_THAT(notes, ElementsAre("next handler"));
    EXPECT_THAT(Logged(LogKind::Exception), ElementsAre("UnknownError: An exception of unknown type."));
}

TEST_F(TaskTest, ACancellationPassesEveryKindOfCatchAllThatLogsAndGoesOn) {
    const auto cancel = [] { throw Cancelled(); };
    // Each site swallows or reports ordinary failures, but a cancellation has to leave it and
    // reach the caller.
    const std::vector<std::pair<std::string, std::function<void()>>> sites{
        {"a guard", [&] { static_cast<void>(Guarded(cancel)); }},
        {"a guard with its own report", [&] { static_cast<void>(Guarded(cancel, [](const std::exception&) {})); }},
        {"a guarded event",
         [&] {
             Event<> event;
             event.Add(cancel);
             event.RaiseGuarded();
         }},
        {"a timer that drops failures",
         [&] {
             IntervalTimer timer({});
             timer.Initialize(Delegate<void(int32_t)>([](int32_t) { throw Cancelled(); }), 1, 1, 1, false);
             timer.Trigger(1);
         }},
        {"a queue",
         [&] {
             ActionQueue queue;
             queue.Enqueue(Action(cancel));
             queue.Drain([](const std::exception&) {});
         }},
    };
    for (const auto& [site, run] : sites) EXPECT_THROW(run(), Cancelled) << site;
}

TEST_F(TaskTest, CancellingUnwindsPastHandlersIsSilentAndLeavesTheScopeUsable) {
    const Completion<> source;
    // The inner call is an argument, so it runs first and waits for the source; the outer one
    // waits for the inner.
    const Task<> outer = Work(Work(source.GetTask(), "inner"), "outer");
    scope.Cancel();
    EXPECT_THAT(notes, ElementsAre("outer left", "inner left"));
    EXPECT_TRUE(outer.HasFailed());

    notes.clear();
    // The source was not settled by the cancellation, so the same scope and source can serve a new
    // coroutine.
    Work(source.GetTask(), "later");
    source.SetResult();
    EXPECT_THAT(notes, ElementsAre("later went on", "later left"));
}

TEST_F(TaskTest, ACompletionThatIsDroppedUnwindsItsWaiters) {
    {
        const Completion<> abandoned;
        // The block's end drops the last handle to the completion, which nobody can settle any
        // more, so the waiter unwinds without passing its catch.
        Work(abandoned.GetTask(), "waiter");
    }
    EXPECT_THAT(notes, ElementsAre("waiter left"));
}

struct Shared : std::enable_shared_from_this<Shared> {
    Task<int> Answer(Task<> step) {
        co_await step;
        co_return answer;
    }
    int answer = 42;
};

struct Owned : Tracked {
    Task<> Wait(Task<> step) { co_await step; }
    int Count() { return ++count; }
    int count = 0;
};

TEST_F(TaskTest, AMemberCoroutineNeverOutlivesItsObject) {
    const Completion<> source;
    // The temporary pointer dies with this statement, so the suspended coroutine itself has to
    // keep the object alive for the answer.
    const Task<int> pinned = std::make_shared<Shared>()->Answer(source.GetTask());
    // A unique owner cannot be shared: the object dies with the statement and the task fails at
    // once.
    const Task<> orphaned = std::make_unique<Owned>()->Wait(source.GetTask());
    EXPECT_TRUE(orphaned.HasFailed());
    source.SetResult();
    EXPECT_EQ(pinned.Result(), 42);
}

int Plain() { return 1; }

TEST(DelegateTest, EqualityTargetsAndDestroyedTargets) {
    using Counter = Delegate<int()>;
    auto owned = std::make_unique<Owned>();
    const Counter bound = Bind(owned.get(), &Owned::Count);
    const Counter guarded = Bind(owned.get(), [] { return 5; });
    const auto lambda = [] { return 2; };
    const Counter stored = lambda;

    EXPECT_EQ(bound, Counter(Bind(Ref(owned.get()), &Owned::Count)));
    EXPECT_EQ(Counter(Plain), Counter(Plain));
    EXPECT_EQ(stored, Counter(stored));
    // Two wrappings of one lambda differ, while a copy of a delegate equals its original.
    EXPECT_NE(stored, Counter(lambda));
    EXPECT_EQ(Counter(Plain).Target(), nullptr);
    EXPECT_EQ(guarded.Target(), bound.Target());
    EXPECT_EQ(bound() + guarded(), 6);

    owned = nullptr;
    // The new object may get the old one's address, but the old delegates must neither call it nor
    // compare equal to one bound to it.
    owned = std::make_unique<Owned>();
    // A call to a destroyed target does nothing and gives the default value, here 0 + 0. An empty
    // delegate throws instead.
    EXPECT_EQ(bound() + guarded(), 0);
    EXPECT_NE(bound, Counter(Bind(owned.get(), &Owned::Count)));
    EXPECT_THROW(Counter()(), NullReferenceError);
}

TEST(DelegateTest, AHandlerMayDestroyTheEventThatCallsIt) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    // Destroys the event, its handler list included, in the middle of the call; the second handler
    // must still get the 3.
    event->Add([&](int) { event = nullptr; });
    event->Add([&](int value) { sum += value; });
    (*event)(3);
    EXPECT_EQ(sum, 3);
}

}  // namespace
}  // namespace Core
