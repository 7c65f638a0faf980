#include "core/io/Compression.h"

#include <memory>

#include <zstd.h>

#include "core/Error.h"
#include "core/text/Format.h"

namespace Core::Zstd {
namespace {

constexpr int Level = 19;

}  // namespace

Bytes Compress(ByteView bytes) {
    Bytes frame(ZSTD_compressBound(bytes.size()));
    const size_t size = ZSTD_compress(frame.data(), frame.size(), bytes.data(), bytes.size(), Level);
    if (ZSTD_isError(size)) throw Error(Format("Zstandard could not compress: {0}", ZSTD_getErrorName(size)));
    frame.resize(size);
    return frame;
}

Bytes Decompress(ByteView frame, size_t largest) {
    const unsigned long long size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (size == ZSTD_CONTENTSIZE_ERROR) throw FormatError("This is no Zstandard frame.");
    if (size == ZSTD_CONTENTSIZE_UNKNOWN) throw FormatError("The Zstandard frame does not name its size.");
    if (size > largest) {
        throw FormatError(Format("The Zstandard frame names {0} bytes, over the {1} that it may hold.", size, largest));
    }
    if (ZSTD_findFrameCompressedSize(frame.data(), frame.size()) != frame.size()) {
        throw FormatError("The Zstandard frame is cut short, or bytes follow it.");
    }
    Bytes bytes(size);
    const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context) throw Error("Zstandard could not start.");
    const size_t made = ZSTD_decompressDCtx(context.get(), bytes.data(), bytes.size(), frame.data(), frame.size());
    if (ZSTD_isError(made)) {
        throw FormatError(Format("The Zstandard frame does not read: {0}", ZSTD_getErrorName(made)));
    }
    if (made != size) throw FormatError(Format("The Zstandard frame names {0} bytes, and holds {1}.", size, made));
    return bytes;
}

}  // namespace Core::Zstd
