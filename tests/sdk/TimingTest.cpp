/*
 * Checks what runs in which frame: repeating timers, delayed actions, per-frame updates, queued
 * asynchronous jobs and the server clock. Callbacks append words to one string and Frames closes
 * each frame with a bar, so a single text such as "|uv||" shows both order and frame. Time moves
 * by the length that a test gives each frame, which is why runs can be expected in exact frames.
 */
#include <thread>

#include "core/async/Completion.h"
#include "host/loop/Wait.h"
#include "sdk/base/Base/GameAsyncTaskQueue.h"
#include "sdk/base/FrameLoop/VelkoTimer.h"
#include "sdk/base/Util/TimeUtil.h"
#include "sdk/base/VelkoAblilty.h"
#include "sdk/tool/DataUtile.h"
#include "sdk/tool/VelkoUpdateManager.h"

#include "support/HostTest.h"

namespace {

using namespace Velko::Base;
using testing::ElementsAre;
using Velko::VelkoUpdateManager;
using VelkoBase::Runtime::VelkoTimer;

class TimingTest : public HostTest {
protected:
    // The word is recorded before the follow-up runs, so an action that throws is still heard.
    // Everything is captured by value, so the action may outlive the arguments.
    Core::Action Says(std::string word, Core::Action then = {}) {
        return [=, this] {
            heard += word;
            if (then) then();
        };
    }

    /// What is heard in each of the next frames.
    std::string Frames(int count, std::chrono::nanoseconds length = 200ms) {
        // Handing the text out also empties it, so each expectation covers just what happened
        // since the last one, including words heard before the first frame.
        for (; count > 0; --count, heard += '|') RunFrame(length);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(TimingTest, TimersRunOnScaledTimeBeforeTheComponents) {
    const auto count = [this](int32_t run) { heard += std::to_string(run); };
    const auto timers = VelkoAblilty::TimerAbility();
    timers->Execute(count, 0.5F, 2, false, 1);
    // Half a second needs three frames of 0.2 s. The first frame does not count towards it, so the
    // runs fall in the fourth and seventh frames.
    EXPECT_EQ(Frames(8), "|||1|||2||");

    timers->Execute(count, 0, 1, true, 1);
    // The fourth argument asks for a run at once, numbered 0, which counts as the first of the
    // total: three runs are heard as 0, 2, 3, and the timer above, with a total of one, is already
    // done.
    timers->Execute(count, 0, 3, true, 1);
    // Starting a loop that already runs must not step the timers twice, or 3 would be heard in the
    // same frame as 2.
    VelkoTimer::Instance().StartLoop();
    VelkoUpdateManager::RunAction(Says("u"), 0);
    EXPECT_EQ(Frames(3), "002u|3||");

    // A run that throws is logged as a warning and does not end its timer, hence two warnings for
    // two runs.
    timers->Execute([](int32_t) { throw Core::Error("broken"); }, 0, 2, false, 1);
    // Clears all timers from inside a timer's step. The counting timer after it was heard once and
    // must not get its second run in that same frame.
    timers->Execute([](int32_t run) { run == 2 ? VelkoTimer::Clear() : void(); }, 0, 9, false, 1);
    timers->Execute(count, 0, 9, false, 1);
    EXPECT_EQ(Frames(3), "1|||");
    EXPECT_THAT(Logged(Core::LogKind::Warning), ElementsAre("Error: broken", "Error: broken"));

    // A timer that another's immediate run starts is filed, and steps, before it.
    const auto noted = [this](std::string name) {
        return [this, name](int32_t run) { heard += name + std::to_string(run); };
    };
    timers->Execute(
        [&](int32_t run) {
            noted("o")(run);
            if (run == 0) timers->Execute(noted("i"), 0, 1, false, 1);
        },
        0, 2, true, 1);
    EXPECT_EQ(Frames(2), "o0i1o2||");

    // Stopped time holds the timer back, but RunAction goes by real time: its 0.2 s are over in
    // the second frame. An action without delay that is added by a running one still runs in that
    // frame, hence "uv".
    Host::Time::SetTimeScale(0);
    timers->Execute(count, 0.1F, 1, false, 1);
    VelkoUpdateManager::RunAction(Says("u", [this] { VelkoUpdateManager::RunAction(Says("v"), 0); }), 0.2F);
    EXPECT_EQ(Frames(3), "|uv||");
}

TEST_F(TimingTest, ALaterLoopAbilityReplacesTheStepOfAnEarlierOne) {
    VelkoAblilty::FrameLooper()->AddFrameLoop(Says("old"));
    // Dropping the ability does not stop its loop: "old" is still heard until a new ability adds a
    // loop of its own.
    VelkoAblilty::SetFrameLooper(nullptr);
    EXPECT_EQ(Frames(1), "old|");
    // Kept in a variable because removal needs the same action again to find it.
    const Core::Action fresh = Says("new");
    VelkoAblilty::FrameLooper()->AddFrameLoop(fresh);
    EXPECT_EQ(Frames(1), "new|");
    EXPECT_TRUE(VelkoAblilty::FrameLooper()->RemoveFrameLoop(fresh));
    EXPECT_EQ(Frames(1), "|");
}

TEST_F(TimingTest, TheUpdateWalkOutlastsRemovalsAndFailures) {
    const Core::Action successor = Says("removed");
    // Declared ahead of its assignment so that the callback can capture it by reference; the
    // callback first runs in a later frame, when the node is set.
    VelkoUpdateManager::Node own;
    own = VelkoUpdateManager::AddUpdate(Says("a", [&] {
        VelkoUpdateManager::RemoveUpdate(own);
        VelkoUpdateManager::RemoveUpdate(successor);
        VelkoUpdateManager::AddUpdate(Says("d"));
    }));
    VelkoUpdateManager::AddUpdate(successor);
    VelkoUpdateManager::AddUpdate(Says("b", [] { throw Core::Error("broken"); }));
    VelkoUpdateManager::AddUpdate(Says("c"));
    // The first action removes itself and its successor during the walk, so "removed" is not
    // heard, and the added "d" is reached in the same frame. "b" throws and is dropped from then
    // on; "c" carries on.
    EXPECT_EQ(Frames(2), "abcd|cd|");
    EXPECT_THAT(Logged(), ElementsAre("[VelkoLog][[Update]]: Method : Error: broken "));
}

TEST_F(TimingTest, JobsRunOneAtATimeWhateverBecomesOfThem) {
    ExpectError("Task Exception: Error: broken");
    // The completion of the job now running. Each job puts its own in here as it starts.
    std::optional<Core::Completion<>> work;
    const auto job = [&](std::string word) {
        return [&, word] {
            heard += word;
            return work.emplace().GetTask();
        };
    };
    auto& queue = GameAsyncTaskQueue::Instance();
    // Jobs may be queued from another thread. Joining it first fixes "a" as the head of the queue.
    std::thread([&] { queue.Enqueue(job("a"), Says("A")); }).join();
    queue.Enqueue([]() -> Core::Task<> { throw Core::Error("broken"); },
                  Says("B", [] { throw Core::Error("broken"); }));
    queue.Enqueue(job("c"), Says("C"));
    queue.Enqueue(job("d"), Says("D"));
    EXPECT_EQ(Frames(1), "a|");
    // Finishing a job can start the next one within the call, and that one fills work again. The
    // completion is therefore moved out before it is finished.
    std::exchange(work, {})->SetResult();
    // The callback of a failed job runs too, and its own exception does not stop the queue: B is
    // followed by c.
    EXPECT_EQ(Frames(1), "ABc|");
    std::exchange(work, {});  // Cancels it.
    std::exchange(work, {})->SetResult();
    EXPECT_EQ(heard, "CdD");
}

TEST_F(TimingTest, ServerTimeRunsOnFromTheMomentItWasSet) {
    // Any gap at all would be over -1 seconds, so false can only mean that no server time is known
    // yet.
    EXPECT_FALSE(ServerTimerHelper::IsLocalTimeGapOverSeconds(-1));
    EXPECT_THAT(Logged(), ElementsAre("Server time not yet fetched!"));
    ServerTimerHelper::SetServerTime(1'700'000'000);
    EXPECT_THROW(ServerTimerHelper::SetServerTime(17'000'000'000), Core::ArgumentError);
    RunFrame(1500ms);
    // The refused value has left the earlier one in force, and the frame of 1.5 s has been added
    // to it.
    EXPECT_EQ(ServerTimerHelper::GetCorrectedLocalTimeMark(), 1'700'000'001'500);
    EXPECT_TRUE(ServerTimerHelper::IsLocalTimeGapOverSeconds(3600));

    const auto date = VelkUtils::TimeStamp2DateTime(1'700'000'000, 8, true);
    // This second is 22:13 UTC on 14 November; eight hours more lead into the next day.
    EXPECT_EQ(date.ToString("yyyy-MM-dd HH:mm"), "2023-11-15 06:13");
    // The ticks carry the shifted clock time and are read as if they were UTC, so the eight hours
    // remain in the result: 28,800 s more.
    EXPECT_EQ(Velko::DataUtile::GetTimestamp(date.Ticks()), 1'700'028'800'000);
    EXPECT_THROW(static_cast<void>(VelkUtils::TimeStamp2DateTime(0, 24, true)), Core::ArgumentError);
}

}  // namespace
