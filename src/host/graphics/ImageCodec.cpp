/*
 * Turns PNG and JPEG bytes into textures and textures into PNG, through SDL surfaces. Decoding
 * reads the format and the size from the raw bytes first, so that a picture that is too large is
 * refused before SDL unpacks it. Rows are turned over in both directions, as a texture begins with
 * its bottom row and a surface with its top one.
 */
#include "host/graphics/ImageCodec.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <SDL.h>
#include <SDL_image.h>

namespace Host {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Header {
    SDL_Surface* (*load)(SDL_RWops*);
    uint32_t width;
    uint32_t height;
};

// Takes up to 4 bytes, the first being the highest: 0x04 0x38 is 1080. A file that ends too early
// throws here instead of being read past its end.
uint32_t BigEndian(Core::ByteView file, size_t offset, size_t length) {
    if (offset + length > file.size()) throw Core::FormatError("The picture is cut short.");
    uint32_t value = 0;
    for (const uint8_t byte : file.subspan(offset, length)) value = value << 8 | byte;
    return value;
}

/// Follows the segments up to the one that starts the frame.
Header ReadJpegHeader(Core::ByteView file) {
    // The first two bytes are the signature; from there on each segment must begin with 0xFF.
    for (size_t offset = 2; BigEndian(file, offset, 1) == 0xFF;) {
        const uint32_t marker = BigEndian(file, offset + 1, 1);
        if (marker == 0xFF) {
            // 0xFF may be repeated as padding before a marker, so this moves on by one byte.
            ++offset;
        } else if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) {
            break;  // None of these may come before the frame.
        } else if (marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // After the marker come two bytes of length and one of precision, then the height and
            // the width. The three markers excluded above lie among those of frames but start
            // none.
            return {IMG_LoadJPG_RW, BigEndian(file, offset + 7, 2), BigEndian(file, offset + 5, 2)};
        } else {
            // The length counts its own two bytes but not the marker's: a length of 16 moves on by
            // 18.
            offset += 2 + BigEndian(file, offset + 2, 2);
        }
    }
    throw Core::FormatError("The JPEG picture is damaged.");
}

Header ReadHeader(Core::ByteView file) {
    using namespace std::string_view_literals;
    // The literal must be a string view, as a plain C string would end at its first zero.
    // Signature, chunk length and chunk name take 16 bytes, and the size follows.
    if (Core::AsText(file).starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) {
        return {IMG_LoadPNG_RW, BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
    }
    if (Core::AsText(file).starts_with("\xFF\xD8")) return ReadJpegHeader(file);
    throw Core::FormatError("The picture is neither PNG nor JPEG.");
}

/// The surface's row that is `y` from the bottom.
uint8_t* RowOf(const SDL_Surface& surface, int32_t y) {
    // A row may be padded to its pitch, which is why pictures are copied row by row.
    return static_cast<uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

size_t AppendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<Core::Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    // SDL expects the number of items written, so this reports full success.
    return count;
}

}  // namespace

std::shared_ptr<Texture> DecodeImage(Core::ByteView file) {
    const Header header = ReadHeader(file);
    if (std::max(header.width, header.height) > Texture::MaxSize || file.size() > std::numeric_limits<int>::max()) {
        throw Core::FormatError(Core::Format("A picture of {0} by {1} is too large.", header.width, header.height));
    }
    // Reads from the caller's memory without a copy; the loaders leave the stream open, and its
    // owner here closes it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    const Surface loaded(header.load(stream.get()), SDL_FreeSurface);
    // RGBA32 means the byte order red, green, blue, alpha on any machine, whatever format the
    // loader chose. A failed load stays null and is reported below.
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) throw Core::FormatError(Core::Format("The picture is damaged: {0}", SDL_GetError()));

    auto texture = std::make_shared<Texture>(surface->w, surface->h);
    for (int32_t y = 0; y < surface->h; ++y) {
        std::memcpy(texture->Pixels().data() + y * surface->w, RowOf(*surface, y),
                    static_cast<size_t>(surface->w) * sizeof(Color32));
    }
    return texture;
}

std::shared_ptr<Texture> TryDecodeImage(Core::ByteView file) {
    try {
        return DecodeImage(file);
    } catch (const Core::FormatError&) {
        // Other errors, such as a lack of memory, still reach the caller.
        return nullptr;
    }
}

Core::Bytes EncodePng(const Texture& texture) {
    if (texture.Pixels().empty()) throw Core::ArgumentError("A texture without pixels cannot be encoded.");
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Without a surface the loop is skipped, and the check below throws.
    for (int32_t y = 0; surface && y < surface->h; ++y) {
        std::memcpy(RowOf(*surface, y), texture.Pixels().data() + y * surface->w,
                    static_cast<size_t>(surface->w) * sizeof(Color32));
    }
    Core::Bytes bytes;
    SDL_RWops stream{};
    stream.write = AppendToBytes;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL from closing the stream, which lives on the stack and has no function for
    // that.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw Core::IoError(Core::Format("The picture could not be encoded: {0}", SDL_GetError()));
    }
    return bytes;
}

}  // namespace Host
