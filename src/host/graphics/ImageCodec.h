#pragma once

#include <memory>

#include "core/Bytes.h"
#include "host/graphics/Texture.h"

namespace Host {

/// Reads a PNG or JPEG file. Anything else, a damaged file, and one with a side above `Texture::MaxSize` are a
/// `FormatError`; the size is checked before any pixel is unpacked.
[[nodiscard]] std::shared_ptr<Texture> DecodeImage(Core::ByteView file);

/// The same, with null for a file that is refused.
[[nodiscard]] std::shared_ptr<Texture> TryDecodeImage(Core::ByteView file);

/// A texture without pixels is an `ArgumentError`.
[[nodiscard]] Core::Bytes EncodePng(const Texture& texture);

}  // namespace Host
