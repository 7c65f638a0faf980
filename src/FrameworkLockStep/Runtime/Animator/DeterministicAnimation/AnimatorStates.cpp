/*
 * Runs the two modes of an animator: playing one state, and crossing from one to another. Each
 * update advances the time, and a mode hands over by calling `ActiveState` on the context with the
 * entry arguments for the next. Handlers called on the way may change the animator, so the code
 * checks its state again after events and hands over as its last step.
 */
#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/AnimatorStates.h"

#include <algorithm>
#include <span>

#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimationUtils.h"
#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimator.h"
#include "core/Console.h"
#include "core/Error.h"

namespace Deterministic::Animation {

using namespace DeterministicAnimationUtils;

void AnimatorNormalState::OnEnter(const EntryArguments& arguments) {
    _playTime = arguments.playTime;
    _curState = _context.GetAnimationState(arguments.stateHash);
}

void AnimatorNormalState::OnUpdate(FixedPoint deltaTime) {
    if (!_curState) return;
    _playTime += deltaTime;
    // Events come before the time is wrapped or held, so one at the very end of a clip is still
    // reached.
    CheckEvents();
    if (!_curState || !_context.IsInitialized()) return;

    DeterministicAnimationState& state = *_curState;
    const FixedPoint length = Length(state);
    // With a length of 2, a time of 2.5 becomes 0.5 in a looping clip and 2 in any other.
    if (_playTime > length) _playTime = state.clip && state.clip->loop ? _playTime % length : length;
    // This adds up separately from `_playTime`, so a loop does not bring it back below 1. A zero
    // length gives 0 and avoids the division.
    state.normalizeTime = length == FixedPoint() ? length : state.normalizeTime + deltaTime / length;

    if (const auto* transition = ReachTransition(state, _playTime)) {
        _context.ActiveState(DeterministicAnimatorState::Transition, {_playTime, state.stateHash, *transition});
    }
}

// Fires each event name once per entry. The names are forgotten only in `OnExit`, so a loop does
// not fire them again.
void AnimatorNormalState::CheckEvents() {
    // When a handler plays another state, the rest of these events are measured against that one.
    const StatePtr pinned = _curState;
    for (size_t index = 0; _curState && pinned->clip && index < pinned->clip->events.size(); ++index) {
        DeterministicAnimationEvent& event = pinned->clip->events[index];
        const auto fired = std::span(_firedEvents).first(m_firedCount);
        if (std::ranges::find(fired, event.eventName) != fired.end()) continue;

        const FixedPoint length = Length(*_curState);
        // Event times are fractions of the length: at time 1 of 2, an event at 0.5 is due. For a
        // zero length the time itself is compared.
        if ((length > FixedPoint() ? _playTime / length : _playTime) < event.normalizeTime) continue;

        if (m_firedCount == _firedEvents.size()) _firedEvents.emplace_back();
        // Noted before the dispatch, so a handler that throws is not called again on the next
        // update.
        _firedEvents[m_firedCount++] = event.eventName;
        // A failing handler must not stop the animation.
        Core::Guarded([&] { _context.DispatchEvent(event); }, [](const std::exception& /*failure*/) {});
    }
}

void AnimatorTransitionState::OnEnter(const EntryArguments& arguments) {
    _enterTime = {};
    _playTime = arguments.playTime;
    // Throws if the arguments carry no transition, before anything is reported to the context.
    _transition = arguments.transition.value();
    m_sourceHash = arguments.stateHash;
    m_hasEnded = false;
    _curState = _context.GetAnimationState(m_sourceHash);
    _nextState = _context.GetAnimationState(_transition.destStateHash);
    _context.OnTransitionBegin(m_sourceHash, _transition.destStateHash, _transition.duration, _transition.offset);
}

void AnimatorTransitionState::OnUpdate(FixedPoint deltaTime) {
    _playTime += deltaTime;
    _enterTime += deltaTime;
    for (DeterministicAnimationState* state : {_curState.get(), _nextState.get()}) {
        if (state) state->normalizeTime += deltaTime / Length(*state);
    }
    // The crossing ends by the time since entry, not by `_playTime`. With a duration of 0.25 and
    // an offset of 0.1 the next state starts at 0.35, whatever the last step overshot.
    if (_enterTime < _transition.duration) return;
    _context.ActiveState(DeterministicAnimatorState::Normal,
                         {_transition.duration + _transition.offset, _transition.destStateHash});
}

void AnimatorTransitionState::OnExit() {
    // The end is reported once per entry. The flag is set before the call, so a nested exit
    // returns here.
    if (std::exchange(m_hasEnded, true)) return;
    _context.OnTransitionEnd(m_sourceHash, _transition.destStateHash, _transition.duration + _transition.offset);
}

}  // namespace Deterministic::Animation
