#pragma once

#include "core/Bytes.h"

/// Zstandard frames, each holding one whole input and naming its size. For any thread.
namespace Core::Zstd {

/// One frame at a high level: slow to make, and as quick to read as any.
[[nodiscard]] Bytes Compress(ByteView bytes);

/// The bytes of one frame that names a size of at most `largest`, and holds exactly that many. Nothing larger is
/// allocated; anything else, a trailing byte among it, is a `FormatError` that says what.
[[nodiscard]] Bytes Decompress(ByteView frame, size_t largest);

}  // namespace Core::Zstd
