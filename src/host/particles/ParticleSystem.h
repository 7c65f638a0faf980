#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/math/AnimationCurve.h"
#include "host/rendering/Renderer.h"

namespace Host {

enum class SimulationSpace : int32_t { Local, World };
VELKO_ENUM(SimulationSpace, Local, World)

enum class ParticleStopBehavior : int32_t { StopEmittingAndClear, StopEmitting };
VELKO_ENUM(ParticleStopBehavior, StopEmittingAndClear, StopEmitting)

enum class SheetAnimation : int32_t { WholeSheet, SingleRow };
VELKO_ENUM(SheetAnimation, WholeSheet, SingleRow)

enum class ParticleRenderMode : int32_t { Billboard, Stretch };
VELKO_ENUM(ParticleRenderMode, Billboard, Stretch)

struct Particle {
    [[nodiscard]] float Age() const { return startLifetime - remainingLifetime; }

    /// From 0 at its birth to 1 at its death.
    [[nodiscard]] float Progress() const { return startLifetime > 0 ? Age() / startLifetime : 0; }

    Vector3 position;
    Vector3 velocity;  ///< Without that of `VelocityOverLifetime`.
    Vector3 rotation;  ///< In degrees.
    Vector3 startSize{1, 1, 1};
    Color startColor = Color::White();
    float startLifetime = 1;
    float remainingLifetime = 1;
    uint32_t randomSeed = 0;
};

/// A velocity on top of each particle's own, by its progress.
struct VelocityOverLifetime {
    VELKO_CLASS(VelocityOverLifetime);

    /// None while it is off.
    [[nodiscard]] Vector3 At(float progress) const;

    bool enabled = false;
    AnimationCurve x;
    AnimationCurve y;
    AnimationCurve z;
};

/// Has each particle go through the tiles of its texture, which count from the upper left.
struct TextureSheetAnimation {
    VELKO_CLASS(TextureSheetAnimation);

    bool enabled = false;
    int32_t tilesX = 1;
    int32_t tilesY = 1;
    SheetAnimation animation = SheetAnimation::WholeSheet;
    AnimationCurve frameOverTime = AnimationCurve::Linear(0, 0, 1, 1);
    int32_t cycleCount = 1;
    bool randomRow = false;
    int32_t rowIndex = 0;
};

/// Emits particles from its object, and ages and moves them late in each frame, in scaled time. They fly in the plane
/// of its x and y axes. "Children" are the systems on the active objects below it. Disabling it stops and clears it.
class ParticleSystem final : public Component {
    VELKO_CLASS(ParticleSystem);

public:
    /// Ends a pause, or else begins to emit anew if it had stopped.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);

    /// Moves it on by hand, and leaves it paused so that the frame does not move it too.
    void Simulate(float seconds, bool withChildren = true);

    /// Adds one as it is, unless there are `maxParticles` already.
    void Emit(const Particle& particle);

    /// A system has stopped when it emits no more and its last particle has died.
    [[nodiscard]] bool IsStopped() const { return !m_emitting && m_particles.empty(); }
    [[nodiscard]] bool IsPlaying() const { return !IsStopped() && !m_paused; }

    /// The live ones, oldest first.
    [[nodiscard]] std::span<const Particle> Particles() const { return m_particles; }
    [[nodiscard]] Vector3 CurrentSize(const Particle& particle) const;
    [[nodiscard]] Color32 CurrentColor(const Particle& particle) const;

    bool playOnAwake = true;  ///< Each time it is enabled.
    bool loop = true;
    float duration = 5;
    float rateOverTime = 10;  ///< Particles a second.
    int32_t burst = 0;        ///< Particles at the start of each round.
    int32_t maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    float startLifetime = 5;
    float startSpeed = 5;
    float spread = 0;  ///< How many degrees to either side of the y axis a particle may set out.
    Vector3 startSize{1, 1, 1};
    Vector3 startRotation;
    Color startColor = Color::White();
    Vector3 gravity;

    AnimationCurve sizeOverLifetime;  ///< Factors, by a particle's progress. Without keys they change nothing.
    AnimationCurve alphaOverLifetime;
    VelocityOverLifetime velocityOverLifetime;
    TextureSheetAnimation textureSheetAnimation;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(false, ParticleStopBehavior::StopEmittingAndClear); }
    void OnLateFrame() override;

    void Advance(float seconds);
    void EmitFor(float seconds);
    void EmitNew(int32_t count, float within);
    void Move(Particle& particle, float seconds) const;

    std::vector<Particle> m_particles;
    float m_time = 0;  ///< Within the round.
    float m_owed = 0;  ///< The fraction of a particle that the rate has earned.
    bool m_burstDue = false;
    bool m_emitting = false;
    bool m_paused = false;
};

/// How the particles of the system on its object are to look.
class ParticleSystemRenderer final : public Renderer {
    VELKO_CLASS(ParticleSystemRenderer);

public:
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
};

}  // namespace Host
