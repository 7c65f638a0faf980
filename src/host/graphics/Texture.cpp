/*
 * Pixels are kept in one array, row after row, and single reads, writes and block copies are
 * checked against the same bounds test before they touch it. Writing pixels leaves the version
 * alone; applying or resizing raises it, which is how a change can be noticed.
 */
#include "host/graphics/Texture.h"

#include <algorithm>

namespace Host {

VELKO_DESCRIBE(Texture, Asset) {}
VELKO_DESCRIBE(RenderTexture, Texture) {}

Texture::Texture(int32_t width, int32_t height, TextureFormat format) : m_format(format) { Resize(width, height); }

const std::shared_ptr<Texture>& Texture::White() {
    // Made on the first call and never destroyed, so it stays usable while other statics are torn
    // down.
    static const auto& white = *new auto([] {
        auto texture = std::make_shared<Texture>(1, 1);
        texture->SetPixel(0, 0, {255, 255, 255, 255});
        return texture;
    }());
    return white;
}

void Texture::Resize(int32_t width, int32_t height) {
    // Checked before anything changes, so a refused size leaves the picture as it was.
    if (width < 0 || height < 0 || width > MaxSize || height > MaxSize) {
        throw Core::OutOfRangeError(Core::Format("A texture cannot be {0} by {1} pixels.", width, height));
    }
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), {0, 0, 0, 0});
    m_width = width;
    m_height = height;
    ++m_version;
}

void Texture::CopyPixels(const Texture& source, PixelRect block, int32_t x, int32_t y) {
    source.RequireInside(block);
    RequireInside({x, y, block.width, block.height});
    // An empty block may lie right at the edge, where x equals the width. It passes the checks
    // above, but IndexOf would throw for it.
    if (block.width == 0) return;
    for (int32_t row = 0; row < block.height; ++row) {
        std::copy_n(&source.m_pixels[source.IndexOf(block.x, block.y + row)], block.width,
                    &m_pixels[IndexOf(x, y + row)]);
    }
}

void Texture::Apply() {
    if (m_format == TextureFormat::RGB24) {
        for (Color32& pixel : m_pixels) pixel.a = 255;
    }
    ++m_version;
}

size_t Texture::IndexOf(int32_t x, int32_t y) const {
    RequireInside({x, y, 1, 1});
    return static_cast<size_t>(y * m_width + x);
}

void Texture::RequireInside(PixelRect block) const {
    // Subtracting instead of adding x and width avoids overflow, as negative values are ruled out
    // first. In a texture 10 wide, a block of 3 at x = 8 fails, since 3 > 2.
    if (std::min({block.x, block.y, block.width, block.height}) >= 0 && block.width <= m_width - block.x &&
        block.height <= m_height - block.y) {
        return;
    }
    throw Core::OutOfRangeError(Core::Format("{0} by {1} pixels at ({2}, {3}) lie outside a texture of {4} by {5}.",
                                             block.width, block.height, block.x, block.y, m_width, m_height));
}

}  // namespace Host
