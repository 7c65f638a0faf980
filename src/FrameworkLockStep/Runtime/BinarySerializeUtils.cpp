/*
 * Writes and reads the basic fields of baked records: text, fixed-point numbers and vectors, and
 * it checks record counts before they are used to allocate.
 */
#include "FrameworkLockStep/Runtime/BinarySerializeUtils.h"

#include "core/Error.h"
#include "core/text/Unicode.h"

namespace FrameworkLockStep::Runtime::BinarySerializeUtils {

using namespace Simulation;

void WriteUTF8String(Core::BinaryWriter& writer, std::string_view value) {
    // Checked before the first write, so a refused text leaves no stray count behind. The limit is
    // on bytes, not characters.
    if (value.size() > UINT16_MAX) throw Core::ArgumentError("The text has more than 65535 bytes.");
    writer.Write<uint16_t>(static_cast<uint16_t>(value.size()));
    writer.WriteBytes(Core::AsBytes(value));
}

std::string ReadUTF8String(Core::BinaryReader& reader) {
    // The counted bytes are taken before the text is made valid, so a change to the text cannot
    // shift the next field.
    return Core::ToValidUtf8(Core::AsText(reader.ReadBytes(reader.Read<uint16_t>())));
}

// The raw integer is stored, so a value comes back bit for bit, without rounding.
void Write(Core::BinaryWriter& writer, FixedPoint value) { writer.Write<int64_t>(value.RawValue); }

void Write(Core::BinaryWriter& writer, FixedVector2 value) {
    for (const FixedPoint number : {value.X, value.Y}) Write(writer, number);
}

void Write(Core::BinaryWriter& writer, FixedVector3 value) {
    for (const FixedPoint number : {value.X, value.Y, value.Z}) Write(writer, number);
}

FixedPoint ReadFP(Core::BinaryReader& reader) { return FixedPoint::FromRaw(reader.Read<int64_t>()); }

// Braces evaluate from left to right.
FixedVector2 ReadFPVector2(Core::BinaryReader& reader) { return {ReadFP(reader), ReadFP(reader)}; }
FixedVector3 ReadFPVector3(Core::BinaryReader& reader) { return {ReadFP(reader), ReadFP(reader), ReadFP(reader)}; }

size_t CheckedCount(const Core::BinaryReader& reader, int32_t count, size_t leastSize) {
    // Must come before the cast, which would turn -1 into a huge count.
    if (count < 0) throw Core::FormatError("The count is negative.");
    const auto records = static_cast<size_t>(count);
    // Three records of at least 29 bytes need 87, so 86 left is an error. This is only a lower
    // bound: longer records can still run out of bytes later.
    if (records * leastSize > reader.Remaining()) throw Core::EndOfStreamError("The count exceeds the bytes left.");
    return records;
}

}  // namespace FrameworkLockStep::Runtime::BinarySerializeUtils
