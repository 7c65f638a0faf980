// The stored form of an animator and of its records.

#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimator.h"

namespace Deterministic::Animation {
namespace {

using namespace FrameworkLockStep::Runtime::BinarySerializeUtils;
using Core::BinaryReader;
using Core::BinaryWriter;

// The fewest bytes that a record can take.
constexpr size_t EventSize = 9;
// One byte for `hasExitTime`, three numbers of 8 and a hash of 4: 1 + 24 + 4 = 29.
constexpr size_t TransitionSize = 29;
// An empty name takes 1 byte, the hash 4, the speed 8, the clip flag 1 and the transition count 1,
// which makes 15. A clip or a transition only adds to that.
constexpr size_t StateSize = 15;

// The test comes before the cast, which would store 256 as 0.
void WriteCount(BinaryWriter& writer, size_t count) {
    if (count > UINT8_MAX) throw Core::ArgumentError("A baked list holds at most 255 records.");
    writer.Write<uint8_t>(static_cast<uint8_t>(count));
}

template <class Record>
void WriteList(BinaryWriter& writer, const std::vector<Record>& records) {
    WriteCount(writer, records.size());
    for (const Record& record : records) record.Serialize(writer);
}

// The count is checked before the vector is made, so that a wrong count cannot allocate more
// records than the bytes left could hold: 3 transitions need at least 87 bytes.
template <class Record>
std::vector<Record> ReadList(BinaryReader& reader, size_t leastSize) {
    std::vector<Record> records(CheckedCount(reader, reader.Read<uint8_t>(), leastSize));
    for (Record& record : records) record.DeSerialize(reader);
    return records;
}

}  // namespace

void DeterministicAnimationEvent::Serialize(BinaryWriter& writer) const {
    Write(writer, normalizeTime);
    writer.WriteString(eventName);
    if (eventName != AnimationEvent::Fire) return;
    Write(writer, _leftFirePos);
    Write(writer, _rightFirePos);
}

// The reset puts back what the bytes may not carry: `scale` returns to one, and an event not named
// "Fire" ends with default positions instead of those of an earlier read.
void DeterministicAnimationEvent::DeSerialize(BinaryReader& reader) {
    *this = {};
    normalizeTime = ReadFP(reader);
    eventName = reader.ReadString();
    // This must stay the same test as in `Serialize`. The two vectors take 48 bytes, and a
    // mismatch would shift every field after them.
    if (eventName != AnimationEvent::Fire) return;
    _leftFirePos = ReadFPVector3(reader);
    _rightFirePos = ReadFPVector3(reader);
}

void DeterministicAnimationTransition::Serialize(BinaryWriter& writer) const {
    writer.Write<bool>(hasExitTime);
    for (const FixedPoint number : {exitTime, duration, offset}) Write(writer, number);
    writer.Write<int32_t>(destStateHash);
}

void DeterministicAnimationTransition::DeSerialize(BinaryReader& reader) {
    hasExitTime = reader.Read<bool>();
    for (FixedPoint* number : {&exitTime, &duration, &offset}) *number = ReadFP(reader);
    destStateHash = reader.Read<int32_t>();
}

// A record that holds a list is put together apart, so that a list that is too long leaves the writer untouched.

void DeterministicAnimationClip::Serialize(BinaryWriter& writer) const {
    BinaryWriter whole;
    whole.Write<bool>(loop);
    Write(whole, length);
    WriteList(whole, events);
    writer.WriteBytes(whole.Data());
}

void DeterministicAnimationClip::DeSerialize(BinaryReader& reader) {
    loop = reader.Read<bool>();
    length = ReadFP(reader);
    events = ReadList<DeterministicAnimationEvent>(reader, EventSize);
}

void DeterministicAnimationState::Serialize(BinaryWriter& writer) const {
    BinaryWriter whole;
    whole.WriteString(stateName);
    whole.Write<int32_t>(stateHash);
    Write(whole, speed);
    whole.Write<bool>(clip.has_value());
    if (clip) clip->Serialize(whole);
    WriteList(whole, transitions);
    writer.WriteBytes(whole.Data());
}

void DeterministicAnimationState::DeSerialize(BinaryReader& reader) {
    stateName = reader.ReadString();
    stateHash = reader.Read<int32_t>();
    speed = ReadFP(reader);
    // Without the reset, a record that is read into again would keep its old clip when the new
    // bytes have none.
    clip.reset();
    if (reader.Read<bool>()) clip.emplace().DeSerialize(reader);
    transitions = ReadList<DeterministicAnimationTransition>(reader, TransitionSize);
}

void DeterministicAnimator::Serialize(BinaryWriter& writer) const {
    BinaryWriter whole;
    whole.Write<int32_t>(_defaultStateHash);
    WriteCount(whole, RequireStates().size());
    // The pointers need no null test: `SetAnimationStates` refuses null entries, and `DeSerialize`
    // fills every slot.
    for (const StatePtr& state : RequireStates()) state->Serialize(whole);
    writer.WriteBytes(whole.Data());
}

void DeterministicAnimator::DeSerialize(BinaryReader& reader) {
    // Kept in a local, like the states, until everything is read, so that a read that throws
    // leaves both members alone.
    const auto defaultStateHash = reader.Read<int32_t>();
    std::vector<StatePtr> states(CheckedCount(reader, reader.Read<uint8_t>(), StateSize));
    for (StatePtr& state : states) {
        // New records are made instead of refilling the old ones, which the look-ups built by
        // `Init` still share and go on playing.
        state = std::make_shared<DeterministicAnimationState>();
        state->DeSerialize(reader);
    }
    _defaultStateHash = defaultStateHash;
    _aniStates = std::move(states);
}

}  // namespace Deterministic::Animation
