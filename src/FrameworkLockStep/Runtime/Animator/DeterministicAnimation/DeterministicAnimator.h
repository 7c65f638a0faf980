#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/AnimatorStates.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedDictionary.h"
#include "core/Event.h"

namespace Deterministic::Animation {

/// Animation timing that is the same on every peer. It plays one state at a time, fires the clip's events, and crosses
/// to another state when an exit time is reached. It draws nothing.
///
/// Give it its states, by the setters or by `DeSerialize`, call `Init`, then `OnUpdate` in each tick. While it has no
/// current record (before `Init`, after `DeInit`, or on a hash that names no state) updates do nothing and the queries
/// answer false, an empty name and 0. Handlers run inside the call that raises them, and may call anything but the
/// destructor. It belongs to one thread. An update allocates only to remember an event name for the first time.
class DeterministicAnimator : public IBakedRecord {
public:
    DeterministicAnimator() = default;
    DeterministicAnimator(const DeterministicAnimator&) = delete;
    DeterministicAnimator& operator=(const DeterministicAnimator&) = delete;

    /// Of two states with one hash or name, the later is found. A null state is an `ArgumentNullError`.
    void SetAnimationStates(std::vector<StatePtr> aniStates);
    void SetDefaultStateHash(int32_t defaultStateHash) { _defaultStateHash = defaultStateHash; }

    /// Builds the look-ups and plays the default state. Without states it is an `InvalidOperationError`.
    void Init();
    void DeInit();
    [[nodiscard]] bool IsInitialized() const { return m_isInitialized; }

    /// Starts the state from its beginning, also when it is playing. An unknown name does nothing. Playing a hash
    /// outside `Init` and `DeInit` is an `InvalidOperationError`.
    void PlayAnimation(int32_t stateHash, FixedPoint speed = FixedPoint::One());
    void PlayAnimation(std::string_view stateName, FixedPoint speed = FixedPoint::One());

    void OnUpdate(FixedPoint deltaTime);

    /// Leaves the current state object and enters that one.
    void ActiveState(DeterministicAnimatorState state, EntryArguments arguments);

    /// Null, and a length of 0, when there is no such state.
    [[nodiscard]] StatePtr GetAnimationState(int32_t stateHash) const;
    [[nodiscard]] StatePtr GetAnimationState(std::string_view stateName) const;
    [[nodiscard]] FixedPoint GetAnimLength(int32_t stateHash) const;
    [[nodiscard]] FixedPoint GetAnimLength(std::string_view stateName) const;

    /// During a crossing these answer for its destination.
    [[nodiscard]] std::string CurPlayingAniName() const;
    [[nodiscard]] int32_t CurPlayingAniHash() const;
    [[nodiscard]] bool IsPlayingAnimation(int32_t stateHash) const;
    [[nodiscard]] bool IsPlayingAnimation(std::string_view stateName) const;

    /// The state object at work, which has the play time; null outside `Init` and `DeInit`.
    [[nodiscard]] const AnimatorStateBase* CurState() const { return m_isInitialized ? _curState : nullptr; }
    [[nodiscard]] FixedPoint Speed() const { return _speed; }
    [[nodiscard]] int32_t DefaultStateHash() const { return _defaultStateHash; }

    void DispatchEvent(DeterministicAnimationEvent& evt) const { OnEvent(evt); }

    void Serialize(Core::BinaryWriter& writer) const override;

    /// Replaces the states and the default hash, or on a failure nothing. They take effect with the next `Init`.
    void DeSerialize(Core::BinaryReader& reader) override;

    /// With the source's hash, the destination's, the duration and the offset.
    Core::Event<int32_t, int32_t, FixedPoint, FixedPoint> OnTransitionBegin;

    /// With the two hashes and the destination's start time; once for a crossing, completed or interrupted. The change
    /// that raised it goes on afterwards, and so replaces a state that a handler plays.
    Core::Event<int32_t, int32_t, FixedPoint> OnTransitionEnd;

    /// With the hash and the speed of each `PlayAnimation`.
    Core::Event<int32_t, FixedPoint> OnPlayState;

    /// For the battle code to raise: the animator never does.
    Core::Event<int32_t> OnPlayOver;

    /// Each event name fires at most once per entry into a state, also in a clip that loops, and none during a
    /// crossing. In an update, what a handler throws is dropped without a log.
    Core::Event<DeterministicAnimationEvent&> OnEvent;

private:
    [[nodiscard]] const std::vector<StatePtr>& RequireStates() const;
    [[nodiscard]] const DeterministicAnimationState* Playing() const;

    FixedPoint _speed;
    Tovel::Collections::OrderedDictionary<int32_t, StatePtr> _aniStateIntDic;
    Tovel::Collections::OrderedDictionary<std::string, StatePtr> _aniStateStrDic;
    AnimatorNormalState m_normal{*this};
    AnimatorTransitionState m_transition{*this};
    AnimatorStateBase* _curState = nullptr;
    std::optional<std::vector<StatePtr>> _aniStates;
    int32_t _defaultStateHash = 0;
    bool m_isInitialized = false;
};

}  // namespace Deterministic::Animation
