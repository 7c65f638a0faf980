/*
 * Drives the framework's services frame by frame and compares what they did with exact frame
 * numbers, counts or values. Timers and routines record their runs from inside callbacks, so a
 * test starts them, runs frames and then reads the record. Those callbacks capture the test's
 * locals by reference, which must therefore stay alive while frames run.
 */
#include <thread>

#include "Framework/Runtime/Basic/Coroutine/CoroutineManager.h"
#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Basic/SceneGlobalManager/CurveScriptable.h"
#include "Framework/Runtime/Basic/Tools/Singleton/ComponentSingleton.h"
#include "Framework/Runtime/Basic/VelkoTimer/MainThreadTaskQueue.h"
#include "Framework/Runtime/Basic/VelkoTimer/VelkoTimer.h"
#include "Framework/Runtime/GameApp.h"
#include "host/assets/Resources.h"
#include "host/loop/Wait.h"
#include "host/system/Settings.h"

#include "support/HostTest.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using VelkoTimerManager::MainThreadTaskQueue;
using VelkoTimerManager::VelkoTimer;

using ServicesTest = HostTest;

TEST_F(ServicesTest, TimersTestBeforeTheyAddAndCountTheirRuns) {
    struct Case {
        float interval;
        int32_t count;
        bool runNow;
        std::string runs;  // count@frame
    };
    // A timer compares its elapsed time with the interval before it adds the frame's 0.5 s, so an
    // interval of 1 first runs on frame 3, not 2. An immediate run is numbered 0 but uses up one
    // of the count, which is why the next is 2.
    const Case cases[] = {
        {1, 3, false, "1@3 2@5 3@7 "}, {1, 3, true, "0@0 2@3 3@5 "}, {0, 2, false, "1@1 2@2 "},
        {1, 1, true, "0@0 "},          {1, 0, true, "0@0 "},         {1, 0, false, ""},
    };
    std::vector<std::string> runs(std::size(cases));
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto note = [&runs, i](int32_t run) {
            runs[i] += Core::Format("{0}@{1} ", run, Host::Time::FrameCount());
            // Thrown after the note: the later runs in the table show that a failing action does
            // not end its timer.
            throw Core::Error("dropped without a line");
        };
        EXPECT_EQ(VelkoTimer::Instance()->Execute(note, cases[i].interval, cases[i].count, cases[i].runNow), i + 1);
    }
    RunFrames(12, 500ms);
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], cases[i].runs);
}

TEST_F(ServicesTest, TimersRunInTheOrderTheyWereStartedWhateverTheirIntervals) {
    std::string heard;
    const auto noted = [&heard](std::string name) {
        return
            [&heard, name](int32_t run) { heard += Core::Format("{0}{1}@{2} ", name, run, Host::Time::FrameCount()); };
    };
    VelkoTimer::Instance()->Execute(noted("slow"), 1);
    RunFrame(500ms);
    VelkoTimer::Instance()->Execute(noted("quick"), 0.4F);  // Due before the slow one, in the same pass.
    // Unlike the SDK's, a timer that another's immediate run starts is filed after that one.
    VelkoTimer::Instance()->Execute(
        [&](int32_t run) {
            noted("outer")(run);
            if (run == 0) VelkoTimer::Instance()->Execute(noted("inner"), 0);
        },
        0, 2, true);
    RunFrames(3, 500ms);
    // On frame 3 slow has gathered 1.0 s and quick 0.5 s; both are due and run in starting order.
    // Inner was started before frame 2 and so runs in it.
    EXPECT_EQ(heard, "outer0@1 outer2@2 inner1@2 slow1@3 quick1@3 ");
}

TEST_F(ServicesTest, ATimersActionMayStartCancelAndClearAndTheQueueIsDrainedAfterIt) {
    std::vector<std::string> notes;
    VelkoTimer::Instance()->Execute(
        [&](int32_t) {
            // Clear also drops the running timer, so outer notes itself once despite its count of
            // 100. Inner is started during the pass and waits for the next one, which lets the
            // queued task come between them.
            VelkoTimer::Clear();
            VelkoTimer::Instance()->Execute([&](int32_t) { notes.emplace_back("inner"); }, 0);
            notes.emplace_back("outer");
        },
        0, 100);
    VelkoTimer::Instance()->Execute([&](int32_t) { notes.emplace_back("cleared"); }, 0);
    // Joined before the first frame, so both tasks are queued by then; the one that throws is
    // logged and does not hold up the second.
    std::thread([&] {
        MainThreadTaskQueue::EnqueueTask([] { throw Core::Error("broken task"); });
        MainThreadTaskQueue::EnqueueTask([&] { notes.emplace_back("task"); });
    }).join();

    ExpectError("broken task");
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("outer", "task", "inner"));
}

TEST_F(ServicesTest, PausesAreCountedWithoutALowerBound) {
    GameApp::SetPause(true);
    GameApp::SetPause(true);
    GameApp::SetTimeScale(2);
    // Lifts one of two pauses, so time stands still and the scale of 2 waits. The next two calls
    // take the count to -1, and a further pause brings it to 0, which is not paused.
    GameApp::SetPause(false);
    EXPECT_EQ(Host::Time::TimeScale(), 0);
    GameApp::SetPause(false);
    GameApp::SetPause(false);
    GameApp::SetPause(true);
    EXPECT_EQ(Host::Time::TimeScale(), 2);
}

TEST_F(ServicesTest, TheBuildConfigurationIsReadStrictlyAndASettingStandsInForAnEntry) {
    constexpr auto authored = R"({{"name": "Config", "components": {{"GameAppConfigManager": {{"m_gameAppConfigData":
        {{"m_gameAppConfigInfoList": [["a", "True"], ["b", "true"], ["c", " +12 "], ["{0}", "2147483648"]]}}}}}}}})";
    const auto config = Spawn(Core::Format(authored, "d"))->GetComponent<GameAppConfigManager>();
    EXPECT_TRUE(config->GetBool("a"));
    EXPECT_FALSE(config->GetBool("b"));
    // Spaces and a plus sign are accepted; a value one above the largest int32_t and a missing
    // entry both give -1.
    EXPECT_THAT((std::array{config->GetInt("c"), config->GetInt("d"), config->GetInt("e")}), ElementsAre(12, -1, -1));
    Host::Settings::Set("build.b", true);
    EXPECT_TRUE(config->GetBool("b"));
    EXPECT_THAT(FailureOf([&] { return Spawn(Core::Format(authored, "a")); }), testing::HasSubstr("\"a\" twice"));
}

Host::Routine Count(int* frames) {
    for (;; ++*frames) co_await Host::NextFrame();
}

TEST_F(ServicesTest, ARoutineIsStoppedOnlyThroughItsOwnLane) {
    const auto lanes = Spawn(R"({"name": "Lanes", "components": {"CoroutineManager": {"m_agents": ["0", "1", "1"]}},
        "children": [{"name": "0", "components": {"CoroutionAgent": {}}},
                     {"name": "1", "components": {"CoroutionAgent": {}}}]})")
                           ->GetComponent<CoroutineManager>();
    int system = 0;
    int ui = 0;
    const Host::Routine routine = Count(&system);
    lanes->AddTask(CoroutineName::System, routine);
    lanes->AddTask(CoroutineName::UI, Count(&ui));
    // This is the wrong lane: the routine runs on and counts to 1 before its own lane stops it.
    lanes->RemoveTask(CoroutineName::UI, routine);
    RunFrame();
    lanes->RemoveTask(CoroutineName::System, routine);
    RunFrame();
    lanes->RemoveAllTask();
    RunFrame();
    EXPECT_EQ(std::pair(system, ui), std::pair(1, 2));
    EXPECT_THROW(lanes->AddTask(3, Count(&ui)), Core::OutOfRangeError);
}

TEST_F(ServicesTest, OfTwoCurvesWithOneIdTheLaterCounts) {
    Package("curves.asset.json", R"({"m_curves": [[1, [[[0, 5]]]], [1, [[[0, 0, 0, 0], [2, 8, 0, 0]]]]]})");
    const auto curves = Host::Resources::Load<CurveScriptable>("curves.asset.json");
    // A quarter of the way between flat tangents the curve has made 3/16 - 2/64 = 0.15625 of its
    // rise of 8, that is 1.25; the earlier curve would give 5.
    EXPECT_EQ(curves->GetAnimationCurve(1)->Evaluate(0.5F), 1.25F);
    EXPECT_EQ(curves->GetAnimationCurve(1)->Evaluate(9), 8);
    EXPECT_EQ(curves->GetAnimationCurve(2), nullptr);
}

struct Overlay : ComponentSingleton<Overlay> {
    void OnComponentSingletonInit() override { ++inits; }
    int inits = 0;
};

TEST_F(ServicesTest, AComponentSingletonAdoptsOneInTheSceneAndIsRemadeOnceDestroyed) {
    const auto placed = Spawn<Overlay>();
    EXPECT_EQ(Overlay::Instance(), placed);
    EXPECT_EQ(Overlay::Instance()->inits, 1);
    EXPECT_EQ(&placed->Owner()->GetScene(), &Host::Scene::Persistent());
    Host::DestroyNow(placed->Owner());
    // This is a new object, since the adopted one is gone; its own count starts at 0 and is raised
    // once.
    EXPECT_EQ(Overlay::Instance()->inits, 1);
}

}  // namespace
}  // namespace Framework
