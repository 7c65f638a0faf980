/*
 * Builds animation states by hand for the animator and battle tests, so that they need no baked
 * data. MakeState gives a state with a clip, and AddExit then appends a transition to it that
 * names its destination by hash.
 */
#pragma once

#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimator.h"

/// A state of speed 1 with a clip.
inline Deterministic::Animation::StatePtr MakeState(
    std::string name, int32_t hash, Simulation::FixedPoint length, bool loop,
    std::vector<Deterministic::Animation::DeterministicAnimationEvent> events = {}) {
    auto state = std::make_shared<Deterministic::Animation::DeterministicAnimationState>();
    state->stateName = std::move(name);
    state->stateHash = hash;
    state->speed = Simulation::FixedPoint::One();
    // The clip has to be emplaced before the next two lines reach into it.
    state->clip.emplace().length = length;
    state->clip->loop = loop;
    state->clip->events = std::move(events);
    return state;
}

/// Has the state cross to another at its end.
inline void AddExit(Deterministic::Animation::DeterministicAnimationState& state, int32_t destination,
                    Simulation::FixedPoint duration, Simulation::FixedPoint offset = {}) {
    auto& transition = state.transitions.emplace_back();
    transition.hasExitTime = true;
    // One stands for the end of the clip, whatever its length.
    transition.exitTime = Simulation::FixedPoint::One();
    transition.duration = duration;
    transition.offset = offset;
    transition.destStateHash = destination;
}
