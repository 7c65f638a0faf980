/*
 * Wraps play, stop, pause and resume of particle systems. The overloads for lists call those for
 * one system, so each entry is tested by its own state and in order.
 */
#include "Framework/Runtime/Logic/Modules/ParticleSystemExpand.h"

namespace Framework::Logic::Modules::ParticleSystemExpand {

void ParticlePlay(System system, bool withChildren) { system->Play(withChildren); }

void ParticleStop(System system, bool withChildren, Host::ParticleStopBehavior stopBehavior) {
    system->Stop(withChildren, stopBehavior);
}

// The test looks at this system alone; `withChildren` matters only once it has passed.
void ParticlePause(System system, bool withChildren) {
    if (system->IsPlaying()) system->Pause(withChildren);
}

void ParticleUnPause(System system, bool withChildren) {
    // Neither stopped nor playing means paused. Without the first test, `Play` would also start a
    // system that had been stopped.
    if (!system->IsStopped() && !system->IsPlaying()) system->Play(withChildren);
}

void ParticlePlay(std::span<const System> systems, bool withChildren) {
    for (const System& system : systems) ParticlePlay(system, withChildren);
}

void ParticleStop(std::span<const System> systems, bool withChildren, Host::ParticleStopBehavior stopBehavior) {
    for (const System& system : systems) ParticleStop(system, withChildren, stopBehavior);
}

void ParticlePause(std::span<const System> systems, bool withChildren) {
    for (const System& system : systems) ParticlePause(system, withChildren);
}

void ParticleUnPause(std::span<const System> systems, bool withChildren) {
    for (const System& system : systems) ParticleUnPause(system, withChildren);
}

}  // namespace Framework::Logic::Modules::ParticleSystemExpand
