#pragma once

#include <span>

#include "host/particles/ParticleSystem.h"

/// Shortcuts for one particle system, or for a list of them in order.
namespace Framework::Logic::Modules::ParticleSystemExpand {

using System = Host::Ref<Host::ParticleSystem>;

void ParticlePlay(System system, bool withChildren = true);
void ParticlePlay(std::span<const System> systems, bool withChildren = true);

void ParticleStop(System system, bool withChildren, Host::ParticleStopBehavior stopBehavior);
void ParticleStop(std::span<const System> systems, bool withChildren, Host::ParticleStopBehavior stopBehavior);

/// Only one that is playing.
void ParticlePause(System system, bool withChildren = true);
void ParticlePause(std::span<const System> systems, bool withChildren = true);

/// Only one that is paused: a stopped one stays stopped.
void ParticleUnPause(System system, bool withChildren = true);
void ParticleUnPause(std::span<const System> systems, bool withChildren = true);

}  // namespace Framework::Logic::Modules::ParticleSystemExpand
