/*
 * Plays baked states by hash or name and hands each tick to one of two member objects, one for
 * normal play and one for a crossing. The given list only takes effect in `Init`, which copies its
 * pointers into two look-ups and plays the default state. Every start of a state by
 * `PlayAnimation` goes through `ActiveState`, which exits the old object before it enters the new
 * one. Queries about what is playing go through `CurState`, which hides the current object while
 * the animator is not initialised.
 */
#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimator.h"

#include <algorithm>

#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimationUtils.h"

namespace Deterministic::Animation {
namespace {

FixedPoint LengthOrZero(const StatePtr& state) {
    return state ? DeterministicAnimationUtils::Length(*state) : FixedPoint();
}

}  // namespace

void DeterministicAnimator::SetAnimationStates(std::vector<StatePtr> aniStates) {
    // Checked before the move, so a refused list leaves the old one in place.
    if (std::ranges::count(aniStates, nullptr) > 0) throw Core::ArgumentNullError("aniStates");
    _aniStates = std::move(aniStates);
}

void DeterministicAnimator::Init() {
    // Comes before `DeInit`, so that a call without states throws while the look-ups are still
    // intact.
    const std::vector<StatePtr>& states = RequireStates();
    DeInit();
    for (const StatePtr& state : states) {
        _aniStateIntDic.Set(state->stateHash, state);
        _aniStateStrDic.Set(state->stateName, state);
    }
    // Must be set before the default state is played, since `ActiveState` throws without it.
    m_isInitialized = true;
    PlayAnimation(_defaultStateHash);
}

void DeterministicAnimator::DeInit() {
    m_isInitialized = false;
    _aniStateIntDic = {};
    _aniStateStrDic = {};
}

void DeterministicAnimator::PlayAnimation(int32_t stateHash, FixedPoint speed) {
    // Set before the switch, so that a handler that runs during it already reads the new speed.
    _speed = speed;
    ActiveState(DeterministicAnimatorState::Normal, {.stateHash = stateHash});
    OnPlayState(stateHash, speed);
}

void DeterministicAnimator::PlayAnimation(std::string_view stateName, FixedPoint speed) {
    // Before `Init` the look-up is empty, so a name is ignored where a hash would throw.
    if (const StatePtr state = GetAnimationState(stateName)) PlayAnimation(state->stateHash, speed);
}

void DeterministicAnimator::OnUpdate(FixedPoint deltaTime) {
    // A tick of 0.5 at speed 2 advances play by 1. The record's own speed is not applied here; it
    // enters through `Length`.
    if (m_isInitialized) _curState->OnUpdate(deltaTime * _speed);
}

void DeterministicAnimator::ActiveState(DeterministicAnimatorState state, EntryArguments arguments) {
    const bool isCrossing = state == DeterministicAnimatorState::Transition;
    // Both checks stand before `OnExit`, so a refused call leaves the current state object
    // running.
    if (!m_isInitialized) throw Core::InvalidOperationError("The animator is not initialised.");
    if (isCrossing && !arguments.transition) throw Core::ArgumentError("A crossing needs a transition.");
    if (_curState) _curState->OnExit();
    _curState = isCrossing ? static_cast<AnimatorStateBase*>(&m_transition) : &m_normal;
    // `_curState` already points to the new object here, so queries made during its entry are
    // answered by it.
    _curState->OnEnter(arguments);
}

StatePtr DeterministicAnimator::GetAnimationState(int32_t stateHash) const {
    return _aniStateIntDic.GetValueOrDefault(stateHash);
}

StatePtr DeterministicAnimator::GetAnimationState(std::string_view stateName) const {
    return _aniStateStrDic.GetValueOrDefault(std::string(stateName));
}

FixedPoint DeterministicAnimator::GetAnimLength(int32_t stateHash) const {
    return LengthOrZero(GetAnimationState(stateHash));
}

FixedPoint DeterministicAnimator::GetAnimLength(std::string_view stateName) const {
    return LengthOrZero(GetAnimationState(stateName));
}

std::string DeterministicAnimator::CurPlayingAniName() const { return Playing() ? Playing()->stateName : ""; }

int32_t DeterministicAnimator::CurPlayingAniHash() const { return Playing() ? Playing()->stateHash : 0; }

bool DeterministicAnimator::IsPlayingAnimation(int32_t stateHash) const {
    return CurState() && CurState()->IsPlayAnimation(stateHash);
}

bool DeterministicAnimator::IsPlayingAnimation(std::string_view stateName) const {
    const StatePtr state = GetAnimationState(stateName);
    return state && IsPlayingAnimation(state->stateHash);
}

const std::vector<StatePtr>& DeterministicAnimator::RequireStates() const {
    // Only a list that was never given fails. An empty one passes, and `Init` then plays a hash
    // that names no state.
    if (!_aniStates) throw Core::InvalidOperationError("The animator has no states.");
    return *_aniStates;
}

const DeterministicAnimationState* DeterministicAnimator::Playing() const {
    return CurState() ? CurState()->CurPlayState().get() : nullptr;
}

}  // namespace Deterministic::Animation
