#pragma once

#include "core/Bytes.h"
#include "core/reflection/Reflection.h"

/// Objects in the binary format published as MS-NRBF, each value with its type. Main thread only.
///
/// Scalars, texts, bytes, dates, and the records and enumerations that a module lists come back as they were. Other
/// lists and maps come back as `Value::List` and `Value::Map`, and other enumerators as numbers, unless they are the
/// members of a record. An object that is held twice is stored twice.
namespace Velko::Base::Nrbf {

/// What `Write` does with a text or a character that has no well-formed UTF-8, which every peer refuses a whole stream
/// for: it fails, or it writes U+FFFD in place of what is not, as `Read` does, and logs a warning that names where.
enum class IllFormedText : bool { Fails, IsReplaced };

/// `root` is a record. A `SerializationError` for a class that no module lists or that cannot be made, for a scene
/// object, for nesting that `Read` would refuse, and, unless it is replaced, for ill-formed text.
[[nodiscard]] Core::Bytes Write(Core::Slot root, IllFormedText illFormed);
[[nodiscard]] Core::Bytes Write(Core::Slot root);

/// Takes bytes from outside, also as a .NET writer writes them (docs/formats.md says which): it makes only listed
/// classes, checks each length against what is left, limits the depth, and makes no more than the stream's size
/// allows. Whatever it cannot read is a `Core::Error`, which names what a stream holds when it is readable but holds
/// what is never stored.
[[nodiscard]] Core::Value Read(Core::ByteView stream);

}  // namespace Velko::Base::Nrbf
