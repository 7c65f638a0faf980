#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimationState.h"
#include "core/Enum.h"

// The two things that an animator can be doing: playing a state, or crossing to another.
namespace Deterministic::Animation {

class DeterministicAnimator;

using StatePtr = std::shared_ptr<DeterministicAnimationState>;

enum class DeterministicAnimatorState : int32_t { Normal, Transition };
VELKO_ENUM(DeterministicAnimatorState, Normal, Transition)

struct EntryArguments {
    FixedPoint playTime;
    int32_t stateHash = 0;  ///< The state to play, or the one that a crossing leaves.
    std::optional<DeterministicAnimationTransition> transition{};  ///< For a crossing.
};

class AnimatorStateBase {
public:
    explicit AnimatorStateBase(DeterministicAnimator& context) : _context(context) {}
    virtual ~AnimatorStateBase() = default;

    /// The record that counts as playing; null when its hash names no state.
    [[nodiscard]] virtual const StatePtr& CurPlayState() const = 0;
    [[nodiscard]] virtual DeterministicAnimatorState StateType() const = 0;
    virtual void OnEnter(const EntryArguments& arguments) = 0;
    virtual void OnUpdate(FixedPoint deltaTime) = 0;
    virtual void OnExit() = 0;

    [[nodiscard]] bool IsPlayAnimation(int32_t aniStateStateHash) const {
        return CurPlayState() && CurPlayState()->stateHash == aniStateStateHash;
    }
    [[nodiscard]] FixedPoint PlayTime() const { return _playTime; }

protected:
    DeterministicAnimator& _context;
    StatePtr _curState;
    FixedPoint _playTime;
};

class AnimatorNormalState final : public AnimatorStateBase {
public:
    using AnimatorStateBase::AnimatorStateBase;

    const StatePtr& CurPlayState() const override { return _curState; }
    DeterministicAnimatorState StateType() const override { return DeterministicAnimatorState::Normal; }
    void OnEnter(const EntryArguments& arguments) override;
    void OnUpdate(FixedPoint deltaTime) override;
    void OnExit() override { m_firedCount = 0; }

private:
    void CheckEvents();

    /// The first `m_firedCount` are the names fired in this entry. The rest are kept for their memory.
    std::vector<std::string> _firedEvents;
    size_t m_firedCount = 0;
};

class AnimatorTransitionState final : public AnimatorStateBase {
public:
    using AnimatorStateBase::AnimatorStateBase;

    const StatePtr& CurPlayState() const override { return _nextState; }
    DeterministicAnimatorState StateType() const override { return DeterministicAnimatorState::Transition; }
    void OnEnter(const EntryArguments& arguments) override;
    void OnUpdate(FixedPoint deltaTime) override;
    void OnExit() override;

private:
    FixedPoint _enterTime;
    StatePtr _nextState;
    int32_t m_sourceHash = 0;
    DeterministicAnimationTransition _transition;
    bool m_hasEnded = false;
};

}  // namespace Deterministic::Animation
