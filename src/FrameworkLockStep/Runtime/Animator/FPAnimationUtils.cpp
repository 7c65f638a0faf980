/*
 * Stores a fixed-point curve as binary and reads it back. The layout is a header of modes,
 * resolution and time range, then the samples and then the keys, each list behind a 32-bit count.
 * Nothing in the bytes names a field, so both functions must keep the same order and widths.
 */
#include "FrameworkLockStep/Runtime/Animator/FPAnimationUtils.h"

#include "FrameworkLockStep/Runtime/BinarySerializeUtils.h"

namespace Deterministic::Animation::FPAnimationUtils {

using namespace FrameworkLockStep::Runtime::BinarySerializeUtils;
using namespace Simulation;

constexpr size_t SampleSize = 8;
// Four numbers of 8 bytes, a 32-bit tangent mode and two single bytes: 32 + 4 + 2 = 38.
constexpr size_t KeySize = 38;

// An id of 7 gives "Assets/_Resources/Bake/AnimationCurve/7.bytes".
std::string GetFpAnimationPath(int32_t id) { return Core::Format(FpCurvePath, id); }

void Serialize(const FixedCurve& curve, Core::BinaryWriter& writer) {
    writer.Write<int32_t>(curve.OriginalPreWrapMode);
    writer.Write<int32_t>(curve.OriginalPostWrapMode);
    writer.Write<int32_t>(curve.Resolution);
    Write(writer, curve.StartTime);
    Write(writer, curve.EndTime);
    writer.Write<WrapMode>(curve.PreWrapMode);
    writer.Write<WrapMode>(curve.PostWrapMode);

    writer.Write<int32_t>(static_cast<int32_t>(curve.Samples.size()));
    for (const FixedPoint sample : curve.Samples) Write(writer, sample);

    writer.Write<int32_t>(static_cast<int32_t>(curve.Keys.size()));
    for (const FixedCurve::Key& key : curve.Keys) {
        for (const FixedPoint number : {key.Time, key.Value, key.InTangent, key.OutTangent}) Write(writer, number);
        writer.Write<int32_t>(key.TangentMode);
        writer.Write<uint8_t>(key.TangentModeLeft);
        writer.Write<uint8_t>(key.TangentModeRight);
    }
}

void DeSerialize(FixedCurve& curve, Core::BinaryReader& reader) {
    FixedCurve read;
    read.OriginalPreWrapMode = reader.Read<int32_t>();
    read.OriginalPostWrapMode = reader.Read<int32_t>();
    read.Resolution = reader.Read<int32_t>();
    read.StartTime = ReadFP(reader);
    read.EndTime = ReadFP(reader);
    read.PreWrapMode = reader.Read<WrapMode>();
    read.PostWrapMode = reader.Read<WrapMode>();

    // The check runs before `resize`, so a negative or oversized count throws without allocating.
    // Ten samples need 80 bytes left.
    read.Samples.resize(CheckedCount(reader, reader.Read<int32_t>(), SampleSize));
    for (FixedPoint& sample : read.Samples) sample = ReadFP(reader);

    read.Keys.resize(CheckedCount(reader, reader.Read<int32_t>(), KeySize));
    for (FixedCurve::Key& key : read.Keys) {
        // The same order as in `Serialize`. All four have one type, so a swap would go unnoticed
        // and only bend the curve.
        for (FixedPoint* number : {&key.Time, &key.Value, &key.InTangent, &key.OutTangent}) *number = ReadFP(reader);
        key.TangentMode = reader.Read<int32_t>();
        key.TangentModeLeft = reader.Read<uint8_t>();
        key.TangentModeRight = reader.Read<uint8_t>();
    }
    // The only change to the caller's curve, made once every read has succeeded. The reader is not
    // wound back after a failure.
    curve = std::move(read);
}

}  // namespace Deterministic::Animation::FPAnimationUtils
