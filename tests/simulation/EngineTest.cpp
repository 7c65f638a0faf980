/*
 * Tests the simulation from its number type up to collisions and navigation. The first tests call
 * fixed-point numbers and curves directly. The engine tests run a session tick by tick, while a
 * listener turns the bridge's callbacks into strings that Run hands back in order.
 */
#include "core/text/Format.h"
#include "simulation/bridge/SimulationGame.h"
#include "simulation/bridge/UserSystems.h"
#include "simulation/engine/FixedCurve.h"
#include "simulation/engine/SimulationSession.h"

#include "support/LogTest.h"
#include "support/QuietBridge.h"

namespace {

using namespace Simulation;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Raw = FixedPoint::FromRaw;
constexpr FixedPoint Half = 1_fp / 2_fp;

// A whole number has to be written as 2_fp or passed through FromRaw, so it cannot silently be
// taken for raw units.
static_assert(!std::is_constructible_v<FixedPoint, int>);

TEST(FixedPointTest, RoundsWrapsAndNeverTraps) {
    // A raw unit is 1/65536. Multiplication rounds down, so a tiny negative product stays at -1
    // raw. Division rounds toward zero: -2/3 is -43690.67 raw units and becomes -43690.
    EXPECT_EQ(Raw(-1) * Raw(1), Raw(-1));
    EXPECT_EQ(-2_fp / 3_fp, Raw(-43690));
    // The raw factors are 2^56 and 2^17. Their product 2^73 wraps to 0 in 64 bits before it is
    // scaled back.
    EXPECT_EQ(Raw(1LL << 56) * 2_fp, 0_fp);
    EXPECT_EQ(FixedPoint::MaxValue() + Raw(1), FixedPoint::MinValue());
    EXPECT_EQ(1_fp / 0_fp, 0_fp);
    // Being volatile, the divisor is unknown to the compiler, so the division really runs. Scaling
    // 2^47 by 2^16 wraps to the smallest 64-bit value, and dividing that by -1 would trap on some
    // processors.
    volatile int64_t minusOne = -1;
    EXPECT_EQ(Raw(1LL << 47) / Raw(minusOne), FixedPoint::MinValue());
    EXPECT_EQ(FixedPoint::MinValue() % Raw(minusOne), 0_fp);
    // The squares of these raw values do not fit in 64 bits. In the next case, scaling the squares
    // 9 and 16 back to fixed point would lose them entirely.
    EXPECT_EQ(FixedVector2({-3000000_fp, 4000000_fp}).Magnitude(), 5000000_fp);
    EXPECT_EQ(FixedVector2({Raw(3), Raw(4)}).Magnitude(), Raw(5));
}

TEST(FixedCurveTest, InterpolatesAndWraps) {
    // Three samples spread over times 1 to 3 lie one unit apart, so 2.5 is halfway between 4 and
    // 6.
    FixedCurve curve{.StartTime = 1_fp, .EndTime = 3_fp, .Samples = {0_fp, 4_fp, 6_fp}};
    EXPECT_EQ(curve.Evaluate(2_fp + Half), 5_fp);
    // The curve lasts 2. Looping moves 0.5 to 2.5 and 3.5 to 1.5, which gives 5 and 2. PingPong
    // mirrors at the ends, so 0.5 becomes 1.5 and 3.5 becomes 2.5, and the results swap.
    for (const auto& [mode, before, after] :
         {std::tuple(WrapMode::Clamp, 0_fp, 6_fp), {WrapMode::Loop, 5_fp, 2_fp}, {WrapMode::PingPong, 2_fp, 5_fp}}) {
        curve.PreWrapMode = curve.PostWrapMode = mode;
        EXPECT_EQ(curve.Evaluate(Half), before);
        EXPECT_EQ(curve.Evaluate(3_fp + Half), after);
    }
    // Without samples the keys are used. Slopes of 0 at time 0 and 4 at time 2 are those of x
    // squared, so the curve must match it between the keys too.
    const FixedCurve parabola{.EndTime = 2_fp, .Keys = {{}, {2_fp, 4_fp, 4_fp}}};
    EXPECT_EQ(parabola.Evaluate(Half), Half * Half);
    EXPECT_EQ(FixedCurve().Evaluate(1_fp), 0_fp);
}

struct Listener : QuietBridge {
    void Note(std::string_view pattern, auto... values) { heard.push_back(Core::Format(pattern, values...)); }

    void Update(SimulationFrame&) override {}
    void OnDisabled(SimulationFrame&) override { Note("disabled"); }
    void OnCollisionEnter2D(SimulationFrame& frame, CollisionInfo2D info) override {
        Note("enter {0} {1} ({2}, {3}) {4}", info.Entity, info.Other, info.Normal.X, info.Normal.Y, info.Penetration);
        // Destroying an entity inside the callback tests removal in the middle of a tick. In tests
        // that leave the handle at its default, it names nothing and the call does nothing.
        frame.Destroy(doomed);
    }
    void OnCollision2D(SimulationFrame&, CollisionInfo2D) override { Note("stay"); }
    void OnCollisionExit2D(SimulationFrame&, ExitInfo2D info) override { Note("exit {0}", info.Other); }
    void OnTriggerEnter2D(SimulationFrame&, TriggerInfo2D info) override { Note("trigger {0}", info.Entity); }
    void OnTrigger2D(SimulationFrame&, TriggerInfo2D) override { Note("inside"); }
    void OnTriggerExit2D(SimulationFrame&, ExitInfo2D info) override { Note("left {0}", info.Entity); }
    void OnNavMeshMoveAgent(SimulationFrame&, EntityHandle, FixedVector2 way) override {
        Note("go {0} {1}", way.X, way.Y);
    }
    void OnNavMeshSearchFailed(SimulationFrame&, EntityHandle, bool& resetAgent) override {
        Note("failed");
        // With no choice set, the engine's own default for resetAgent stays in force.
        resetAgent = reset.value_or(resetAgent);
    }
    void OnNavMeshWaypointReached(SimulationFrame&, EntityHandle, FixedVector3 at, WaypointFlags flags,
                                  bool& resetAgent) override {
        Note("at {0} {1} {2}", at.X, at.Z, flags);
        resetAgent = reset.value_or(resetAgent);
    }

    std::vector<std::string> heard;
    EntityHandle doomed;
    std::optional<bool> reset;
};

class EngineTest : public LogTest {
protected:
    EngineTest() {
        const auto map = std::make_shared<Map>();
        // The first two areas overlap and form a corner, while the third is cut off from them. The
        // map must be added before Start, under the ID 1 that the runtime configuration names.
        map->Walkable.Areas = {
            {{-1_fp, -1_fp}, {3_fp, 1_fp}}, {{1_fp, -1_fp}, {3_fp, 5_fp}}, {{8_fp, 0_fp}, {9_fp, 1_fp}}};
        game->InitialDynamicAssets.emplace().Add(1, map);
        session.Start();
    }

    SimulationFrame& Frame() { return *game->Frame(); }
    EntityHandle Place(FixedVector2 position, Collider2D collider) {
        return Frame().Create({Transform2D{position}, collider});
    }

    std::vector<std::string> Run(int ticks = 1) {
        while (ticks-- > 0) session.Update();
        return std::exchange(listener->heard, {});
    }

    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<SimulationGame> game =
        std::make_shared<SimulationGame>(SimulationGame::StartParameters{.SimulationBridge = listener});
    SimulationSession session{
        {.SessionConfig = {1}, .Game = game, .RuntimeConfig = SimulationRuntimeConfig{.Map = 1}.ToByteArray()}};
};

TEST_F(EngineTest, AStaleHandleNamesNothing) {
    const EntityHandle first = Frame().Create({Transform2D()});
    EXPECT_TRUE(Frame().Destroy(first));
    const EntityHandle second = Frame().Create();
    // Slot 0 is reused with version 2, so the old handle 0.1 no longer matches. The new entity
    // must not inherit the transform of the one before it either.
    EXPECT_EQ(second, (EntityHandle{0, 2}));
    for (const EntityHandle stale : {first, {}, {-1, 1}, {1, 1}}) EXPECT_FALSE(Frame().Destroy(stale));
    EXPECT_THROW(static_cast<void>(Frame().Get<Transform2D>(second)), Core::KeyNotFoundError);

    Frame().SetSystemEnabled<UserLogicSystem>(false);
    Frame().SetSystemEnabled<UserLogicSystem>(false);
    EXPECT_THAT(Run(), ElementsAre("disabled"));
}

TEST_F(EngineTest, ShapesOverlapByTheirTrueOutlines) {
    const auto circle = Collider2D::Circle(5_fp);
    const auto box = Collider2D::Box({2_fp, 1_fp});
    // Each offset places the second shape, and the text gives the normal toward it and the depth.
    // Circles of radius 5 at distance 9 overlap by 1, but at distance 10 they merely touch, which
    // counts as apart. Box sizes are half extents, and the axis of least overlap wins. In the last
    // case the box's nearest corner is (4, 4), about 5.66 from the centre and so outside the
    // circle, though their bounds overlap.
    const std::tuple<Collider2D, Collider2D, FixedVector2, std::string> cases[] = {
        {circle, circle, {-9_fp, 0_fp}, "(-1, 0) 1"},
        {circle, circle, {6_fp, 8_fp}, "apart"},
        {circle, circle, {}, "(1, 0) 10"},
        {box, box, {1_fp, -1_fp}, "(0, -1) 1"},
        {box, box, {0_fp, 2_fp}, "apart"},
        {box, circle, {0_fp, 4_fp}, "(0, 1) 2"},
        {circle, box, {6_fp, 5_fp}, "apart"},
    };
    for (const auto& [first, second, offset, expected] : cases) {
        const EntityHandle pair[] = {Place({}, first), Place(offset, second)};
        const auto heard = Run();
        EXPECT_THAT(heard.empty() ? "apart" : heard.front(), testing::EndsWith(expected));
        Frame().Destroy(pair[1]), Frame().Destroy(pair[0]);
        // This tick uses up the exit events of the destroyed pair, so the next case hears just its
        // own contact.
        Run();
    }
}

TEST_F(EngineTest, ContactsAreEnteredKeptAndLeft) {
    Place({}, Collider2D::Circle(1_fp));
    listener->doomed = Place({1_fp, 0_fp}, Collider2D::Circle(1_fp));
    Place({}, Collider2D::Circle(9_fp, true));
    Place({8_fp, 0_fp}, Collider2D::Circle(1_fp, true));
    // The collision's enter callback destroys 1.1, so no "stay" follows. Its exit is still
    // reported in the next tick, after the entity is gone.
    EXPECT_THAT(Run(), ElementsAre("enter 0.1 1.1 (1, 0) 1", "trigger 2.1", "inside"));
    EXPECT_THAT(Run(), ElementsAre("exit 1.1", "inside"));
    // The small shapes lie outside this area, so the trigger contact ends although nothing has
    // moved, and two ticks report it once.
    Frame().CullingArea = FixedBounds2{{5_fp, 5_fp}, {6_fp, 6_fp}};
    EXPECT_THAT(Run(2), ElementsAre("left 2.1"));
}

TEST_F(EngineTest, AgentsWalkAroundCornersAndTheBridgeDecidesOnResets) {
    const EntityHandle walker = Frame().Create({.Transform = Transform2D(), .Agent = NavMeshAgent()});
    NavMeshAgent& agent = Frame().Get<NavMeshAgent>(walker);
    agent.SetTarget({2_fp, 2_fp});
    // The way to (2, 2) leads through the areas' overlap at (2, 0). Each leg takes two ticks of
    // movement and a third to report the waypoint.
    EXPECT_THAT(Run(6), ElementsAre("go 1 0", "go 1 0", "at 2 0 None", "go 0 1", "go 0 1", "at 2 2 Target"));

    agent.SetTarget({8_fp, 0_fp});
    // The target lies in the separate area. Refusing the reset keeps it, so the search fails again
    // on the next tick.
    listener->reset = false;
    EXPECT_THAT(Run(2), ElementsAre("failed", "failed"));
    listener->reset = true;
    agent.SetTarget({0_fp, 0_fp});
    // Here the reset is granted at the first waypoint, so the agent gives up its target and the
    // last leg to (0, 0) never starts.
    EXPECT_EQ(Run(5).back(), "at 2 0 None");
    EXPECT_THAT(Run(), IsEmpty());
}

}  // namespace
