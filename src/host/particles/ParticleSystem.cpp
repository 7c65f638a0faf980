/*
 * Runs a particle system in steps of `Advance`: the live particles move, the dead are erased, then
 * new ones are born. The late frame takes such a step while the system plays, and `Simulate` takes
 * one by hand. `Play`, `Pause` and `Stop` steer the steps through `m_emitting`, `m_paused` and
 * `m_burstDue`, while `m_time` and `m_owed` carry the emission over from one step to the next.
 */
#include "host/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/Numbers.h"
#include "host/loop/Time.h"
#include "host/math/Random.h"

namespace Host {
namespace {

template <class Function>
void ForEachBelow(const SceneObject& object, Function visit) {
    for (int32_t index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = *object.Child(index);
        // An inactive child hides its whole branch, while an active one without a system is still
        // searched.
        if (!child.ActiveSelf()) continue;
        if (const auto system = child.GetComponent<ParticleSystem>()) visit(*system);
        ForEachBelow(child, visit);
    }
}

template <class Function>
void ForEachSystem(ParticleSystem& system, bool withChildren, Function visit) {
    visit(system);
    if (withChildren) ForEachBelow(*system.Owner(), visit);
}

float FactorOf(const AnimationCurve& curve, const Particle& particle) {
    return curve.keys.empty() ? 1 : curve.Evaluate(particle.Progress());
}

}  // namespace

VELKO_DESCRIBE(VelocityOverLifetime) { VELKO_FIELDS(enabled, x, y, z); }

VELKO_DESCRIBE(TextureSheetAnimation) {
    VELKO_FIELDS(enabled, tilesX, tilesY, animation, frameOverTime, cycleCount, randomRow, rowIndex);
}

VELKO_DESCRIBE(ParticleSystem, Component) {
    VELKO_FIELDS(playOnAwake, loop, duration, rateOverTime, burst, maxParticles, simulationSpace);
    VELKO_FIELDS(startLifetime, startSpeed, spread, startSize, startRotation, startColor, gravity);
    VELKO_FIELDS(sizeOverLifetime, alphaOverLifetime, velocityOverLifetime, textureSheetAnimation);
}

VELKO_DESCRIBE(ParticleSystemRenderer, Renderer) { VELKO_FIELDS(renderMode); }

Vector3 VelocityOverLifetime::At(float progress) const {
    return enabled ? Vector3(x.Evaluate(progress), y.Evaluate(progress), z.Evaluate(progress)) : Vector3();
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(*this, withChildren, [](ParticleSystem& system) {
        // The pause ends in either case. A paused system that still emits or has live particles
        // just goes on; one that had stopped falls through to a fresh start.
        const bool resumes = std::exchange(system.m_paused, false) && !system.IsStopped();
        if (resumes || system.m_emitting) return;
        system.m_emitting = system.m_burstDue = true;
        system.m_time = system.m_owed = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(*this, withChildren, [](ParticleSystem& system) { system.m_paused = true; });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(*this, withChildren, [behavior](ParticleSystem& system) {
        // Ending the pause too lets the remaining particles age out; paused, they would stay as
        // they are.
        system.m_emitting = system.m_paused = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system.m_particles.clear();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForEachSystem(*this, withChildren, [seconds](ParticleSystem& system) {
        // `Advance` does not look at the pause, so it still runs below, but `OnLateFrame` holds
        // back until the pause ends.
        system.m_paused = true;
        system.Advance(seconds);
    });
}

void ParticleSystem::Emit(const Particle& particle) {
    if (std::ssize(m_particles) < maxParticles) m_particles.push_back(particle);
}

Vector3 ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.startSize * FactorOf(sizeOverLifetime, particle);
}

Color32 ParticleSystem::CurrentColor(const Particle& particle) const {
    return Color32::From(particle.startColor * Color{1, 1, 1, FactorOf(alphaOverLifetime, particle)});
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnLateFrame() {
    if (IsPlaying()) Advance(Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    for (Particle& particle : m_particles) Move(particle, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    // Comes last, since `EmitNew` already moves the new ones by their own share of the step.
    if (m_emitting) EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
    if (std::exchange(m_burstDue, false)) EmitNew(burst, 0);
    // Without `loop` the rate earns nothing past the end of the round: at 4.9 of 5 seconds, a step
    // of 0.3 counts as 0.1.
    m_owed += rateOverTime * (loop ? seconds : std::min(seconds, duration - m_time));
    const auto count = Core::SaturatingCast<int32_t>(m_owed);
    // At a rate of 10, a step of 0.25 seconds earns 2.5: two are born and 0.5 waits for the next
    // step.
    m_owed -= static_cast<float>(count);
    // A birth further back than a whole lifetime would already be a death.
    EmitNew(count, std::min(seconds, startLifetime));

    m_time += seconds;
    if (m_time < duration) return;
    // The excess counts towards the next round, so 5.2 of 5 seconds leaves 0.2. With a duration of
    // 0, `fmod` would give NaN.
    m_time = duration > 0 ? std::fmod(m_time, duration) : 0;
    // Without `loop` the emission ends here; with it, the next step begins with the burst.
    m_emitting = m_burstDue = loop;
}

/// Their births are spread over the last `within` seconds, so that a long frame leaves no clump.
void ParticleSystem::EmitNew(int32_t count, float within) {
    // Negative when `maxParticles` was lowered below the live count, and then none is born. Births
    // without room are lost, not owed.
    count = std::min(count, std::max(maxParticles, 0) - static_cast<int32_t>(m_particles.size()));
    for (int32_t later = count; later > 0; --later) {
        const float angle = glm::radians(Random::Range(-std::abs(spread), std::abs(spread)));
        const auto seed = static_cast<uint32_t>(Random::Range(0, INT32_MAX));
        const Vector3 velocity = Vector3(std::sin(angle), std::cos(angle), 0) * startSpeed;
        Particle particle{{}, velocity, startRotation, startSize, startColor, startLifetime, startLifetime, seed};
        if (simulationSpace == SimulationSpace::World) {
            particle.position = GetTransform()->Position();
            // The 0 as fourth component keeps the object's translation out of a direction.
            particle.velocity = GetTransform()->LocalToWorld() * Vector4(velocity, 0);
        }
        // Four births within 0.2 seconds are 0.15, 0.1, 0.05 and 0 seconds old; those of a burst,
        // within 0, are all new.
        Move(particle, within * static_cast<float>(later - 1) / static_cast<float>(count));
        Emit(particle);
    }
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.velocity += gravity * seconds;
    // The velocity over lifetime is added here but not stored, or it would pile up with each step.
    // Gravity is already in: from rest, -10 over 0.1 seconds gives a velocity of -1 and a move of
    // -0.1.
    particle.position += (particle.velocity + velocityOverLifetime.At(particle.Progress())) * seconds;
    particle.remainingLifetime -= seconds;
}

}  // namespace Host
