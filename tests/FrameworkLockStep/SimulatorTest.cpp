/*
 * Runs the lock-step simulator with a recorder that is both the simulator and its bridge, and
 * compares the order of the callbacks with what is expected. A test platform supplies the memory,
 * the component sizes and the drawing hooks, so their use can be observed. The tests cover
 * starting again after Destroy, a start that stops halfway because the component layout differs,
 * and calls made back into the simulator from within a tick.
 */
#include <algorithm>

#include "FrameworkLockStep/Runtime/Simulator/LockStepSimulator.h"

#include "support/LogTest.h"
#include "support/QuietBridge.h"

namespace {

using namespace FrameworkLockStep::Runtime;
using namespace Simulation;
using testing::ElementsAre;
using testing::IsEmpty;

// Battle code that forgets an operation does not build.
static_assert(std::is_abstract_v<ISimulationUserLogic> && std::is_abstract_v<ISimulationUserNavigation> &&
              std::is_abstract_v<ISimulationUserPhysics3D> && std::is_abstract_v<ISimulationUserPhysics2D>);

/// The battle code's side, which notes each call.
struct Recorder : LockStepSimulator, QuietBridge {
    void OnStart() override { calls.push_back("OnStart"); }
    void OnUpdate() override { calls.push_back("OnUpdate"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    void OnInit(SimulationFrame&) override { calls.push_back("OnInit"); }
    void OnEnabled(SimulationFrame&) override { calls.push_back("OnEnabled"); }
    void Update(SimulationFrame& frame) override {
        calls.push_back("tick " + std::to_string(frame.Number()));
        // The hook is optional and runs after the tick is noted, so calls that it causes are
        // recorded later than the tick.
        if (inTick) inTick();
    }
    using LockStepSimulator::Update;

    std::vector<std::string> calls;
    Core::Action inTick;
};

struct Layout : IMemoryLayoutPlatform {
    // Reports the size from the component table, so padding 0 agrees with it and any other padding
    // does not. The name must be in the table, since the search result is used unchecked.
    size_t SizeOf(std::string_view component) const override {
        // An int is not a std::exception, so only a handler that takes any type or an int can stop
        // it.
        if (foreign) throw 7;
        return std::ranges::find(ComponentTypes, component, &ComponentType::Name)->Size + padding;
    }
    size_t padding = 0;
    bool foreign = false;
};

// Keeps the number of bytes handed out and not yet returned, so 0 means that all were given back.
struct CountingHeap : NativeUtility {
    void* do_allocate(size_t size, size_t) override { return bytes += size, operator new(size); }
    void do_deallocate(void* memory, size_t size, size_t) override { bytes -= size, operator delete(memory); }
    bool do_is_equal(const NativeUtility& other) const noexcept override { return this == &other; }
    size_t bytes = 0;
};

struct TestPlatform : ISimulatorPlatform {
    std::shared_ptr<const IMemoryLayoutPlatform> Platform() override { return layout; }
    std::shared_ptr<NativeUtility> PlatformUtility() override { return heap; }
    void ProfilerBeginSample(std::string_view) override {}
    void ProfilerEndSample() override {}
    void ProfilerBeginThreadProfiling(std::string_view, std::string_view) override {}
    void ProfilerEndThreadProfiling() override {}
    // An empty delegate means that the platform does not draw this shape; only circles and
    // clearing leave a note.
    Core::Delegate<void(DebugRay)> DebugDrawRay() override { return {}; }
    Core::Delegate<void(DebugLine)> DebugDrawLine() override { return {}; }
    Core::Delegate<void(DebugCircle)> DebugDrawCircle() override {
        return [this](DebugCircle) { calls += "circle "; };
    }
    Core::Delegate<void(DebugSphere)> DebugDrawSphere() override { return {}; }
    Core::Delegate<void(DebugRectangle)> DebugDrawRectangle() override { return {}; }
    Core::Delegate<void(DebugBox)> DebugDrawBox() override { return {}; }
    Core::Action DebugDrawClear() override {
        return [this] { calls += "clear "; };
    }
    void LoadLookupTables() override { calls += "tables "; }

    std::shared_ptr<Layout> layout = std::make_shared<Layout>();
    std::shared_ptr<CountingHeap> heap = std::make_shared<CountingHeap>();
    std::string calls;
};

class SimulatorTest : public LogTest {
protected:
    // Runs after tests that have already destroyed the simulator, so a second Destroy must be
    // harmless.
    ~SimulatorTest() override { simulator->Destroy(); }

    // Hands over the notes and empties the list, so each check sees just the calls since the last
    // one.
    std::vector<std::string> Calls() { return std::exchange(simulator->calls, {}); }

    std::shared_ptr<Recorder> simulator = std::make_shared<Recorder>();
    // Must stay below the simulator: members are initialized in order of declaration, and the
    // bridge is that same object.
    LockStepSimulator::StartParameters parameters{.simulatorId = "arena", .simulationBridge = simulator};
};

TEST_F(SimulatorTest, StartsTicksAndCanStartAgain) {
    const auto assets = std::make_shared<DynamicAssetDatabase>();
    assets->Add(1, std::make_shared<Map>());
    parameters.initialDynamicAssets = assets;
    parameters.runtimeConfig.Map = 1;
    parameters.deterministicConfig.UpdateRate = 16;
    for (const AssetGuid later : {2, 3}) {
        simulator->Start(parameters);
        // Added after the start, so the running game must not find it; the game works with the
        // assets as they were when it started.
        assets->Add(later, std::make_shared<Map>());
        EXPECT_EQ(simulator->Game->FindAsset(later), nullptr);
        // Sixteen updates per second make each tick last 1/16 of a second.
        EXPECT_EQ(simulator->Game->Frame()->DeltaTime(), 1_fp / 16_fp);
        simulator->Update(), simulator->Update(), simulator->Destroy();
        EXPECT_THAT(Calls(), ElementsAre("OnInit", "OnEnabled", "OnStart", "tick 1", "OnUpdate", "tick 2", "OnUpdate",
                                         "OnDestroy"));
        // Destroy must also let go of the stored bridge, which here is the simulator itself. Only
        // the id remains.
        EXPECT_FALSE(simulator->Game || simulator->Session || simulator->Parameters.simulationBridge);
        EXPECT_EQ(simulator->Id, "arena");
    }
    parameters.runtimeConfig.Map = 9;
    EXPECT_THROW(simulator->Start(parameters), Core::KeyNotFoundError);
}

TEST_F(SimulatorTest, UsesThePlatformAndStaysHalfStartedWhenItsLayoutDiffers) {
    TestPlatform platform;
    LockStepSimulator::InitPlatform(platform);
    // The ray's delegate is empty, so drawing it must do nothing, while the circle leaves a note.
    simulator->inTick = [] { Draw::Shape(DebugCircle()), Draw::Shape(DebugRay()); };
    simulator->Start(parameters);
    simulator->Update();
    // The lookup tables are loaded once, and old drawings are cleared before the tick draws its
    // own.
    EXPECT_EQ(platform.calls, "tables clear circle ");
    EXPECT_GT(platform.heap->bytes, 0U);
    simulator->Destroy();
    EXPECT_EQ(platform.heap->bytes, 0U);

    // A layout that differs, and one that cannot be read at all.
    for (const bool foreign : {false, true}) {
        Calls();
        platform.layout->padding = foreign ? 0 : 4;
        platform.layout->foreign = foreign;
        simulator->Start(parameters);
        // The failed start leaves a game without a session, so updating throws, but Destroy must
        // still work and report itself.
        EXPECT_TRUE(simulator->Game && !simulator->Session);
        EXPECT_THROW(simulator->Update(), Core::InvalidOperationError);
        simulator->Destroy();
        EXPECT_THAT(Calls(), ElementsAre("OnDestroy"));
    }
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(SimulatorTest, ATickMayDestroyTheSimulatorButNotUpdateIt) {
    simulator->Start(parameters);
    Calls();
    simulator->inTick = [this] { simulator->Update(); };
    ExpectError("inside a tick");
    simulator->Update();
    simulator->inTick = [this] { simulator->Destroy(); };
    simulator->Update();
    // The nested update is refused with an error and adds no tick. A Destroy inside tick 2 is
    // reported at once, and the update under way still finishes with OnUpdate.
    EXPECT_THAT(Calls(), ElementsAre("tick 1", "OnUpdate", "tick 2", "OnDestroy", "OnUpdate"));
}

}  // namespace
