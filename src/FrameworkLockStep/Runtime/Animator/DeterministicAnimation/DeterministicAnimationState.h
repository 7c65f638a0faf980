#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FrameworkLockStep/Runtime/BinarySerializeUtils.h"

// The baked records of an animator. docs/formats.md has their stored form.
namespace Deterministic::Animation {

using Simulation::FixedPoint;
using Simulation::FixedVector3;

namespace AnimationEvent {
inline constexpr std::string_view Start = "Start";
inline constexpr std::string_view Hold = "Hold";
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view End = "End";
}  // namespace AnimationEvent

struct IBakedRecord : FrameworkLockStep::Runtime::IBinarySerialize, FrameworkLockStep::Runtime::IBinaryDeSerialize {};

struct DeterministicAnimationEvent : IBakedRecord {
    DeterministicAnimationEvent() = default;
    DeterministicAnimationEvent(std::string_view name, FixedPoint when) : normalizeTime(when), eventName(name) {}

    /// Read with `scale` applied, and set without it. They are stored only for an event named "Fire".
    [[nodiscard]] FixedVector3 LeftFirePos() const { return _leftFirePos * scale; }
    [[nodiscard]] FixedVector3 RightFirePos() const { return _rightFirePos * scale; }
    void SetLeftFirePos(FixedVector3 position) { _leftFirePos = position; }
    void SetRightFirePos(FixedVector3 position) { _rightFirePos = position; }

    void Serialize(Core::BinaryWriter& writer) const override;
    void DeSerialize(Core::BinaryReader& reader) override;

    FixedPoint normalizeTime;  ///< As a fraction of the state's length.
    std::string eventName;
    FixedPoint scale = FixedPoint::One();  ///< Not stored.

private:
    FixedVector3 _leftFirePos;
    FixedVector3 _rightFirePos;
};

struct DeterministicAnimationClip : IBakedRecord {
    void Serialize(Core::BinaryWriter& writer) const override;
    void DeSerialize(Core::BinaryReader& reader) override;

    bool loop = false;
    FixedPoint length;
    std::vector<DeterministicAnimationEvent> events;
};

struct DeterministicAnimationTransition : IBakedRecord {
    void Serialize(Core::BinaryWriter& writer) const override;
    void DeSerialize(Core::BinaryReader& reader) override;

    bool hasExitTime = false;  ///< Without one, the transition is never taken.
    FixedPoint exitTime;       ///< As a fraction of the source state's length.
    FixedPoint duration;
    FixedPoint offset;  ///< The destination starts at `duration + offset`.
    int32_t destStateHash = 0;
};

struct DeterministicAnimationState : IBakedRecord {
    void Serialize(Core::BinaryWriter& writer) const override;
    void DeSerialize(Core::BinaryReader& reader) override;

    std::string stateName;
    int32_t stateHash = 0;
    FixedPoint speed;  ///< The state lasts its clip's length over this.
    std::optional<DeterministicAnimationClip> clip;
    std::vector<DeterministicAnimationTransition> transitions;  ///< Tried in order.

    /// The progress in lengths, summed over all entries and over all animators that share the record. Not stored.
    FixedPoint normalizeTime;
};

}  // namespace Deterministic::Animation
