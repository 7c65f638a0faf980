#pragma once

#include <string>
#include <string_view>

#include "core/io/Binary.h"
#include "simulation/engine/FixedVector.h"

namespace FrameworkLockStep::Runtime {

class IBinarySerialize {
public:
    virtual ~IBinarySerialize() = default;

    /// What does not fit the format is an `ArgumentError`, and then nothing was written.
    virtual void Serialize(Core::BinaryWriter& writer) const = 0;
};

class IBinaryDeSerialize {
public:
    virtual ~IBinaryDeSerialize() = default;

    /// Bytes that end too soon are an `EndOfStreamError`.
    virtual void DeSerialize(Core::BinaryReader& reader) = 0;
};

/// The fields of baked records. A number is its raw value, and a vector its numbers in order.
namespace BinarySerializeUtils {

/// A 16-bit byte count, then the bytes. More than 65535 of them are an `ArgumentError`.
void WriteUTF8String(Core::BinaryWriter& writer, std::string_view value);
[[nodiscard]] std::string ReadUTF8String(Core::BinaryReader& reader);

void Write(Core::BinaryWriter& writer, Simulation::FixedPoint value);
void Write(Core::BinaryWriter& writer, Simulation::FixedVector2 value);
void Write(Core::BinaryWriter& writer, Simulation::FixedVector3 value);
[[nodiscard]] Simulation::FixedPoint ReadFP(Core::BinaryReader& reader);
[[nodiscard]] Simulation::FixedVector2 ReadFPVector2(Core::BinaryReader& reader);
[[nodiscard]] Simulation::FixedVector3 ReadFPVector3(Core::BinaryReader& reader);

/// Gives back a count that was read, once it is sure that the bytes left can hold that many records of `leastSize`.
/// A negative count is a `FormatError`.
[[nodiscard]] size_t CheckedCount(const Core::BinaryReader& reader, int32_t count, size_t leastSize);

}  // namespace BinarySerializeUtils
}  // namespace FrameworkLockStep::Runtime
