// The battle module. It computes in fixed point and reads no clock, so every run of a seed is the same.

#include <algorithm>
#include <list>

#include <fmt/format.h>

#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimator.h"
#include "FrameworkLockStep/Runtime/Random/XXRandom.h"
#include "FrameworkLockStep/Runtime/Simulator/LockStepSimulator.h"
#include "core/reflection/Reflection.h"
#include "host/assets/Asset.h"
#include "simulation/engine/SimulationFrame.h"

namespace ZarUriDevaza {

using namespace Deterministic::Animation;
using namespace FrameworkLockStep::Runtime;
using namespace Simulation;

constexpr int32_t TeamSize = 6;
constexpr int32_t FullHealth = 100;
// Measured between the fighters' positions, not between the edges of their colliders.
constexpr FixedPoint Reach = 2_fp;

struct Fighter {
    int32_t team = 0;
    int32_t health = FullHealth;
    EntityHandle entity;
    FixedVector2 position;  ///< As of the last tick in which it stood.
    // Chosen anew in each tick outside a swing, and kept during one, so that the blow strikes the
    // foe it was aimed at. Null when no foe stands.
    Fighter* foe = nullptr;
    DeterministicAnimator animator;
};

/// Each fighter walks to the nearest foe and swings. The blow lands at the "Fire" event of the baked animation.
class Rules final : public ISimulationBridge {
public:
    explicit Rules(Core::Bytes animation) : m_animation(std::move(animation)) {}

    [[nodiscard]] bool IsStanding(int32_t team) const {
        return std::ranges::any_of(fighters, [team](const Fighter& f) { return f.team == team && f.health > 0; });
    }

    // A list, because its elements never move: the `foe` pointers and the event handlers hold the
    // addresses of fighters, which a growing vector would leave dangling. For the same reason the
    // fallen stay in it.
    std::list<Fighter> fighters;

private:
    void OnInit(SimulationFrame& frame) override {
        // The order of draws is part of the result: first a depth for each fighter, then the
        // damage of each blow as it lands. An extra draw anywhere changes the rest of the fight.
        m_dice = XXRandom(frame.RuntimeConfig().Seed);
        for (int32_t index = 0; index < 2 * TeamSize; ++index) {
            Fighter& fighter = fighters.emplace_back();
            fighter.team = index / TeamSize;
            const FixedPoint depth = m_dice.Next(3_fp, 8_fp);
            // The columns run from -5 to 5 in steps of 2, with team 0 below the middle and team 1
            // above. Index 7 is column 1 of team 1, so its x is 1 * 2 - 5 = -3.
            fighter.position = {FixedPoint::FromInt(index % TeamSize * 2 - 5), fighter.team == 0 ? -depth : depth};
            fighter.entity = frame.Create(
                {Transform2D{fighter.position}, Collider2D::Circle(4_fp / 5_fp), NavMeshAgent{.Speed = 2_fp}});

            // A reader for each fighter, so that each one reads the animation from its first byte.
            Core::BinaryReader reader(m_animation);
            fighter.animator.DeSerialize(reader);
            fighter.animator.OnEvent.Add([this, &fighter](const DeterministicAnimationEvent& event) {
                if (event.eventName != AnimationEvent::Fire || !fighter.foe) return;
                // Held at 0, since `Act` recognises the fallen by a health of exactly 0. With 5
                // left, a blow of 12 gives 0 and not -7.
                fighter.foe->health = std::max(0, fighter.foe->health - m_dice.Range(8, 25));
            });
            fighter.animator.Init();
        }
    }

    // Fighters act in the order of the list, and a blow counts at once: whoever falls to a fighter
    // earlier in the list no longer acts in that tick.
    void Update(SimulationFrame& frame) override {
        for (Fighter& fighter : fighters) {
            if (fighter.health > 0) {
                Act(frame, fighter);
            } else {
                frame.Destroy(fighter.entity);
            }
        }
    }

    // One fighter's turn: advance the animation, whose event may land a blow, then pick a foe,
    // then walk or swing.
    void Act(SimulationFrame& frame, Fighter& fighter) {
        // Copied out of the frame, so that the place is still known after the entity is destroyed.
        fighter.position = frame.Get<Transform2D>(fighter.entity).Position;
        fighter.animator.OnUpdate(frame.DeltaTime());
        // Ends the turn in mid-swing, before the foe is reset below; the "Fire" event still needs
        // it.
        if (fighter.animator.IsPlayingAnimation("Attack")) return;

        const auto distance = [&](const Fighter& other) { return (other.position - fighter.position).Magnitude(); };
        fighter.foe = nullptr;
        for (Fighter& other : fighters) {
            if (other.team == fighter.team || other.health == 0) continue;
            // The strict comparison leaves a tie to the fighter earlier in the list, so the choice
            // is the same in each run.
            if (!fighter.foe || distance(other) < distance(*fighter.foe)) fighter.foe = &other;
        }
        if (!fighter.foe) return;

        auto& agent = frame.Get<NavMeshAgent>(fighter.entity);
        // Aims at where the foe stands now, and again in the next tick as the foe moves. At a
        // distance of exactly 2 the fighter swings.
        if (distance(*fighter.foe) > Reach) return agent.SetTarget(fighter.foe->position);
        agent.Stop();
        fighter.animator.PlayAnimation("Attack");
    }

    void OnCollision2D(SimulationFrame& frame, CollisionInfo2D info) override {
        // Shifts the other body along the normal by half of the overlap: 0.5 deep moves it by
        // 0.25.
        frame.Get<Transform2D>(info.Other).Position += info.Normal * info.Penetration / 2_fp;
    }

    // What the fight does not use: the agents stop at their foes by themselves, and there is no 3D.
    void OnEnabled(SimulationFrame&) override {}
    void OnDisabled(SimulationFrame&) override {}
    void OnNavMeshWaypointReached(SimulationFrame&, EntityHandle, FixedVector3, WaypointFlags, bool&) override {}
    void OnNavMeshSearchFailed(SimulationFrame&, EntityHandle, bool&) override {}
    void OnNavMeshMoveAgent(SimulationFrame&, EntityHandle, FixedVector2) override {}
    void OnCollisionEnter2D(SimulationFrame&, CollisionInfo2D) override {}
    void OnCollisionExit2D(SimulationFrame&, ExitInfo2D) override {}
    void OnTrigger2D(SimulationFrame&, TriggerInfo2D) override {}
    void OnTriggerEnter2D(SimulationFrame&, TriggerInfo2D) override {}
    void OnTriggerExit2D(SimulationFrame&, ExitInfo2D) override {}
    void OnCollision3D(SimulationFrame&, CollisionInfo3D) override {}
    void OnCollisionEnter3D(SimulationFrame&, CollisionInfo3D) override {}
    void OnCollisionExit3D(SimulationFrame&, ExitInfo3D) override {}
    void OnTrigger3D(SimulationFrame&, TriggerInfo3D) override {}
    void OnTriggerEnter3D(SimulationFrame&, TriggerInfo3D) override {}
    void OnTriggerExit3D(SimulationFrame&, ExitInfo3D) override {}

    Core::Bytes m_animation;
    // The seed 0 is a placeholder that `OnInit` replaces before the first draw.
    XXRandom m_dice{0};
};

/// What the main module drives. Modules do not link against each other, so it finds this class and its methods by name.
class Battle final : public LockStepSimulator {
    VELKO_CLASS(Battle);

public:
    // Called here, where the overrides and `m_rules` still exist. In the destructor of the base
    // they would be gone.
    ~Battle() override { Destroy(); }

private:
    // Has to come before `Tick`, which reads the fighters through `m_rules`.
    void Begin(int32_t seed, const std::shared_ptr<Host::TextAsset>& animation) {
        m_rules = std::make_shared<Rules>(animation->bytes);
        Start({.runtimeConfig = {.Seed = seed},
               .resourceManager = std::make_shared<DynamicAssetDatabase>(),
               .simulationBridge = m_rules});
    }

    /// Runs one tick, and tells what there is to see. Floats only ever leave the battle.
    Core::Value Tick() {
        // Comes first, so that the report shows the state after this tick.
        Update();
        Core::Value::List fighters;
        for (const Fighter& fighter : m_rules->fighters) {
            const bool swings = fighter.animator.IsPlayingAnimation("Attack");
            // Health is told as a share of the full amount: 45 of 100 becomes 0.45.
            fighters.emplace_back(
                Core::Value::Map{{"team", fighter.team},
                                 {"x", fighter.position.X.AsFloat()},
                                 {"y", fighter.position.Y.AsFloat()},
                                 {"health", static_cast<float>(fighter.health) / FullHealth},
                                 {"swing", swings ? fighter.animator.CurState()->PlayTime().AsFloat() : 0.0F}});
        }
        // The checksum travels as text of 16 hexadecimal digits, which keeps its 64 bits intact.
        // The battle is also over when both teams fall in the same tick.
        return Core::Value::Map{{"ticks", Game->Frame()->Number()},
                                {"checksum", fmt::format("{:016x}", m_checksum)},
                                {"over", !m_rules->IsStanding(0) || !m_rules->IsStanding(1)},
                                {"fighters", fighters}};
    }

    void OnStart() override {}
    void OnDestroy() override {}

    /// Folds the state after each tick into the checksum, by which peers would tell that they have drifted apart.
    void OnUpdate() override {
        for (const Fighter& fighter : m_rules->fighters) {
            // Raw integers, so nothing is lost to rounding. Health is widened because the values
            // in the braces must share one type. The fallen go on counting, with their last
            // position and a health of 0.
            for (const int64_t value :
                 {fighter.position.X.RawValue, fighter.position.Y.RawValue, int64_t{fighter.health}}) {
                // As each step multiplies what came before, the order of fighters and values
                // matters. The product wraps around at 64 bits, which is well defined for unsigned
                // numbers.
                m_checksum = (m_checksum ^ static_cast<uint64_t>(value)) * 1099511628211U;
            }
        }
    }

    std::shared_ptr<Rules> m_rules;
    uint64_t m_checksum = 14695981039346656037U;
};

VELKO_DESCRIBE(Battle) {
    // The main module looks the methods up by these strings, so they have to change together with
    // its calls.
    type.Method("Begin", &Battle::Begin);
    type.Method("Tick", &Battle::Tick);
}

}  // namespace ZarUriDevaza
