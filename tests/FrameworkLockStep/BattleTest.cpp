/*
 * Plays a seeded battle of 900 ticks and folds what happens into one 64-bit hash, so that a
 * difference in arithmetic, order or random draws shows as another number. Battle is both the
 * simulator and its bridge: Update applies the rules, the collision and navigation callbacks
 * change units and note themselves, and OnUpdate hashes the state after the tick. The tests
 * compare the hash with a fixed value, a repeat and another seed.
 */
#include <bit>

#include "Animations.h"
#include "FrameworkLockStep/Runtime/Collections/KeyedPriorityQueue.h"
#include "FrameworkLockStep/Runtime/Collections/LinkedArray.h"
#include "FrameworkLockStep/Runtime/Collections/WeakValueDictionary.h"
#include "FrameworkLockStep/Runtime/FPExtendsion.h"
#include "FrameworkLockStep/Runtime/Random/XRandom.h"
#include "FrameworkLockStep/Runtime/Random/XXRandom.h"
#include "FrameworkLockStep/Runtime/Simulator/LockStepSimulator.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedHashSet.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/SortedSet.h"
#include "simulation/engine/FixedCurve.h"

#include "support/LogTest.h"
#include "support/QuietBridge.h"

namespace {

using namespace Custom::Collections;
using namespace Deterministic::Animation;
using namespace FrameworkLockStep::Runtime;
using namespace Simulation;
using namespace Tovel::Collections;
using FPExtendsion::ToFp;

/// Units roam two rooms and a corridor, fight whom they bump into, heal at a well, die and come back.
class Battle : public QuietBridge, public LockStepSimulator {
public:
    uint64_t hash = 14695981039346656037U;
    OrderedDictionary<std::string, int> seen;

private:
    enum : int32_t { Walk = 1, Attack };

    struct Unit {
        EntityHandle entity;
        FixedPoint health = 30_fp;
        DeterministicAnimator animator;
    };

    // Each step builds on the hash so far, so the order of the values counts as much as the
    // values. The arithmetic is unsigned and may wrap.
    void Mix(int64_t value) { hash = std::rotl((hash ^ static_cast<uint64_t>(value)) * 1099511628211, 29); }
    void Mix(FixedPoint value) { Mix(value.RawValue); }
    void Mix(FixedVector2 value) { Mix(value.X), Mix(value.Y); }
    void Mix(EntityHandle entity) { Mix(entity.GetHashCode()); }

    void Note(const std::string& what, auto... values) {
        seen.Set(what, seen.GetValueOrDefault(what) + 1);
        Mix(HashOfText(what));
        (Mix(values), ...);
    }

    // Braces evaluate from left to right, so X is drawn before Y on every compiler. The X range
    // reaches past 12, where the walkable areas end, so some targets lie off the map.
    FixedVector2 Somewhere() { return {m_dice.Next(-13_fp, 13_fp), m_dice.Next(-5_fp, 5_fp)}; }

    void Spawn(SimulationFrame& frame) {
        const auto unit = std::make_shared<Unit>();
        const auto shape =
            m_luck.nextBoolean() ? Collider2D::Circle(ToFp(2, 3)) : Collider2D::Box({ToFp(1, 2), ToFp(3, 4)});
        const FixedVector2 start{m_dice.Next(4_fp, 11_fp), m_dice.Next(-4_fp, 4_fp)};
        unit->entity =
            frame.Create({Transform2D{start}, shape, NavMeshAgent{.Speed = ToFp(m_luck.nextInt(20, 50), 7)}});

        // Fire falls due at a third of the clip: 1/3 of 2/3 is a time of 2/9 at speed 1.
        const auto attack = MakeState("Attack", Attack, ToFp(2, 3), false, {{AnimationEvent::Fire, ToFp(1, 3)}});
        AddExit(*attack, Walk, ToFp(1, 10));
        unit->animator.SetAnimationStates({MakeState("Walk", Walk, 1_fp, true), attack});
        unit->animator.SetDefaultStateHash(Walk);
        // Captures the handle and not the unit: a unit owned by a handler of its own animator
        // would never be freed, and m_foes would keep finding it.
        unit->animator.OnEvent.Add([this, entity = unit->entity](auto&) { Strike(entity); });
        unit->animator.OnTransitionEnd.Add([this](auto... values) { Note("crossed", values...); });
        unit->animator.Init();
        m_units.Add(unit->entity, unit);
    }

    void Strike(EntityHandle attacker) {
        std::shared_ptr<Unit> foe;
        // A foe that has died is no longer found through the weak dictionary. The blow then draws
        // no random numbers.
        if (!m_foes.TryGetValue(attacker, foe)) return;
        // The exact bits of the double go into the hash, so a Gaussian that is off in its last bit
        // is noticed.
        const auto luck = std::bit_cast<int64_t>(m_luck.nextGaussian());
        const FixedPoint armour = ToFp(m_luck.nextInt(7) + 3, 11);
        // The armour lies between 3/11 and 9/11, so a power of 1 does damage from 11 down to 3
        // 2/3, against a starting health of 30.
        const FixedPoint damage = FPExtendsion::Div(FPExtendsion::Mul(m_power.Evaluate(m_dice.NextFp()), 3_fp), armour);
        foe->health -= damage;
        m_blows.SortedAdd(damage, DefaultCompare<FixedPoint>);
        m_records.Add(FPExtendsion::RoundToLong(damage));
        Note("strike", luck, damage);
    }

    void OnInit(SimulationFrame& frame) override {
        // Both generators need their seed before the first Spawn, which draws from them.
        m_dice = XXRandom(frame.RuntimeConfig().Seed);
        m_luck.setSeed(frame.RuntimeConfig().Seed);
        while (m_units.Count() < 24) Spawn(frame);
    }

    void Update(SimulationFrame& frame) override {
        // If anything is due by this frame, the head of the queue is, as it has the lowest
        // priority value. A unit that dies in frame 100 with a draw of 5 is back in frame 105.
        while (m_respawns.FindByPriority(frame.Number(), [](const auto&) { return true; })) {
            Note("respawn", *m_respawns.Dequeue());
            Spawn(frame);
        }
        // The dead are gathered first, because removing them in the loop would change m_units
        // while it is walked. Animator updates can strike other units, so a foe struck after its
        // own turn is gathered one tick later.
        std::vector<EntityHandle> dead;
        for (const auto [entity, unit] : m_units) {
            unit->animator.OnUpdate(frame.DeltaTime());
            if (m_atWell.Contains(entity)) unit->health += ToFp(1, 7);
            if (auto& agent = frame.Get<NavMeshAgent>(entity); !agent.Target) agent.SetTarget(Somewhere());
            if (unit->health <= 0_fp) dead.push_back(entity);
        }
        for (const EntityHandle entity : dead) {
            frame.Destroy(entity);
            // Drops the lasting owner of the unit, which also ends the entries of m_foes that
            // point to it.
            m_units.Remove(entity);
            m_respawns.Enqueue(entity, std::make_shared<EntityHandle>(entity), frame.Number() + m_dice.Range(5, 40));
        }
        // SortedAdd keeps the blows in rising order, so taking from the front leaves the 40
        // strongest.
        for (FixedPoint weakest; m_blows.Count() > 40;) m_blows.FirstOut(weakest);
        // Removes the second smallest record and keeps the smallest. At most one goes per tick, so
        // several new records can leave more than ten for a while.
        if (m_records.Count() > 10) m_records.Remove(m_records.FindNext(m_records.Min()).Value());
    }

    void OnCollisionEnter2D(SimulationFrame&, CollisionInfo2D info) override {
        Note("bump", info.Entity, info.Other);
        m_foes.Set(info.Entity, m_units[info.Other]);
        // The order of m_units decides who is updated and hashed first, so this move affects later
        // ticks.
        m_units.MoveBefore(info.Other, info.Entity);
        DeterministicAnimator& animator = m_units[info.Entity]->animator;
        if (!animator.IsPlayingAnimation(Attack)) animator.PlayAnimation("Attack", m_dice.Next(1_fp, 2_fp));
    }
    void OnCollision2D(SimulationFrame& frame, CollisionInfo2D info) override {
        Note("push", info.Normal, info.Penetration);
        FixedVector2& position = frame.Get<Transform2D>(info.Other).Position;
        position = m_mesh.ClosestPoint(position + info.Normal * info.Penetration / 8_fp);
    }
    void OnCollisionExit2D(SimulationFrame&, ExitInfo2D info) override { Note("part", info.Entity, info.Other); }
    void OnTriggerEnter2D(SimulationFrame&, TriggerInfo2D info) override { Note("arrive", m_atWell.Add(info.Other)); }
    void OnTrigger2D(SimulationFrame&, TriggerInfo2D info) override { Note("drink", info.Other); }
    void OnTriggerExit2D(SimulationFrame&, ExitInfo2D info) override { Note("leave", m_atWell.Remove(info.Other)); }
    void OnNavMeshSearchFailed(SimulationFrame&, EntityHandle agent, bool&) override { Note("lost", agent); }
    void OnNavMeshMoveAgent(SimulationFrame&, EntityHandle, FixedVector2 direction) override {
        Note("move", direction);
    }
    void OnNavMeshWaypointReached(SimulationFrame&, EntityHandle, FixedVector3 waypoint, WaypointFlags flags,
                                  bool&) override {
        Note(Core::EnumName(flags), waypoint.XZ());
    }

    void OnStart() override {}
    void OnDestroy() override {}

    /// Hashes the whole state, after every tick.
    void OnUpdate() override {
        for (const auto [entity, unit] : m_units) {
            Note("unit", entity, Game->Frame()->Get<Transform2D>(entity).Position, unit->health,
                 unit->animator.CurPlayingAniHash(), unit->animator.CurState()->PlayTime());
        }
        for (const auto& [entity, foe] : m_foes) Note("foe", entity, foe->entity);
        for (const EntityHandle entity : m_atWell) Mix(entity);
        // The keys come in the inner order of the queue, so its layout is hashed too.
        for (const EntityHandle entity : m_respawns.Keys()) Mix(entity);
        for (const FixedPoint blow : m_blows) Mix(blow);
        for (const int64_t record : m_records) Mix(record);
        // The state of the generator gives away an extra or missing draw in the very tick it
        // happened.
        Mix(m_dice.Seed());
    }

    const FixedBounds2 m_mesh{{-12_fp, -5_fp}, {12_fp, 5_fp}};
    const FixedCurve m_power{.EndTime = 1_fp, .Keys = {{0_fp, 1_fp, 0_fp, 4_fp}, {1_fp, 3_fp}}};
    XXRandom m_dice{0};
    XRandom m_luck{0};
    OrderedDictionary<EntityHandle, std::shared_ptr<Unit>> m_units;
    OrderedHashSet<EntityHandle> m_atWell;
    SortedSet<int64_t> m_records;
    LinkedArray<FixedPoint> m_blows;
    KeyedPriorityQueue<EntityHandle, EntityHandle, int32_t> m_respawns;
    WeakValueDictionary<EntityHandle, Unit> m_foes;
};

std::shared_ptr<Battle> Fight(int32_t seed) {
    const auto map = std::make_shared<Map>();
    // Two rooms of 9 by 10 share the edges x = -3 and x = 3 with a corridor of 6 by 4.
    map->Walkable.Areas = {
        {{-12_fp, -5_fp}, {-3_fp, 5_fp}}, {{-3_fp, -2_fp}, {3_fp, 2_fp}}, {{3_fp, -5_fp}, {12_fp, 5_fp}}};
    map->Entities = {{Transform2D(), Collider2D::Circle(1_fp, true)}};
    const auto assets = std::make_shared<DynamicAssetDatabase>();
    assets->Add(1, map);

    const auto battle = std::make_shared<Battle>();
    battle->Start({.runtimeConfig = {.Seed = seed, .Map = 1}, .resourceManager = assets, .simulationBridge = battle});
    // Battle declares an Update(SimulationFrame&), which hides the Update() of the base, so the
    // call has to name the base.
    for (int tick = 0; tick < 900; ++tick) battle->LockStepSimulator::Update();
    battle->Destroy();
    return battle;
}

class BattleTest : public LogTest {};

// When this value changes, builds from before and after cannot play together.
TEST_F(BattleTest, HasOneHashOnEveryCompilerAndProcessor) {
    const auto battle = Fight(2024);
    EXPECT_EQ(battle->hash, 2287080212687605590U);
    // The hash says nothing about code that did not run, so each kind of event must come up at
    // least ten times.
    for (const char* what : {"bump", "push", "part", "arrive", "drink", "leave", "lost", "move", "None", "Target",
                             "strike", "crossed", "respawn", "foe"}) {
        EXPECT_GE(battle->seen.GetValueOrDefault(what), 10) << what;
    }
    // A second battle in the same process must agree, which it would not if the first left state
    // behind that matters.
    EXPECT_EQ(Fight(2024)->hash, battle->hash);
    EXPECT_NE(Fight(2025)->hash, battle->hash);
}

}  // namespace
