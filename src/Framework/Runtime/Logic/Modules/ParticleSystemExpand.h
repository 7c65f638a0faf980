#pragma once

#include <vector>

#include "host/scene/Component.h"

/// Shortcuts for one particle system, or for a list of them in order.
namespace Framework::Logic::Modules::ParticleSystemExpand {

template <class System>
void ParticlePlay(Host::Ref<System> system, bool withChildren = true) {
    system->Play(withChildren);
}

/// `stopBehavior` says whether the particles that are out live on.
template <class System, class StopBehavior>
void ParticleStop(Host::Ref<System> system, bool withChildren, StopBehavior stopBehavior) {
    system->Stop(withChildren, stopBehavior);
}

/// Only one that is playing.
template <class System>
void ParticlePause(Host::Ref<System> system, bool withChildren = true) {
    if (system->IsPlaying()) system->Pause(withChildren);
}

/// Only one that is paused: a stopped one stays stopped.
template <class System>
void ParticleUnPause(Host::Ref<System> system, bool withChildren = true) {
    if (!system->IsStopped() && !system->IsPlaying()) system->Play(withChildren);
}

template <class System>
void ParticlePlay(const std::vector<Host::Ref<System>>& systems, bool withChildren = true) {
    for (const auto& system : systems) ParticlePlay(system, withChildren);
}

template <class System, class StopBehavior>
void ParticleStop(const std::vector<Host::Ref<System>>& systems, bool withChildren, StopBehavior stopBehavior) {
    for (const auto& system : systems) ParticleStop(system, withChildren, stopBehavior);
}

template <class System>
void ParticlePause(const std::vector<Host::Ref<System>>& systems, bool withChildren = true) {
    for (const auto& system : systems) ParticlePause(system, withChildren);
}

template <class System>
void ParticleUnPause(const std::vector<Host::Ref<System>>& systems, bool withChildren = true) {
    for (const auto& system : systems) ParticleUnPause(system, withChildren);
}

}  // namespace Framework::Logic::Modules::ParticleSystemExpand
