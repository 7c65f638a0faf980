#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/assets/Asset.h"
#include "host/math/Geometry.h"

namespace Host {

enum class TextureFormat : int32_t {
    RGBA32,
    RGB24,  ///< `Apply` makes every pixel opaque.
};
VELKO_ENUM(TextureFormat, RGBA32, RGB24)

/// A block of pixels, counted from the lower-left corner.
struct PixelRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

/// A picture in memory, always readable. Row 0 is the bottom one, and alpha is not premultiplied.
/// A ".png", ".jpg" or ".jpeg" file loads as one.
class Texture : public Asset {
    VELKO_CLASS(Texture);

public:
    static constexpr int32_t MaxSize = 8192;

    /// Transparent black. A side below 0 or above `MaxSize` is an `OutOfRangeError`.
    Texture(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32);

    /// One opaque white pixel.
    [[nodiscard]] static const std::shared_ptr<Texture>& White();

    [[nodiscard]] int32_t Width() const { return m_width; }
    [[nodiscard]] int32_t Height() const { return m_height; }
    [[nodiscard]] Vector2 Size() const { return {m_width, m_height}; }

    /// Drops the picture, and leaves transparent black.
    void Resize(int32_t width, int32_t height);

    /// Row after row.
    [[nodiscard]] std::span<const Color32> Pixels() const { return m_pixels; }
    [[nodiscard]] std::span<Color32> Pixels() { return m_pixels; }

    /// A place outside the picture is an `OutOfRangeError`.
    [[nodiscard]] Color32 GetPixel(int32_t x, int32_t y) const { return m_pixels[IndexOf(x, y)]; }
    void SetPixel(int32_t x, int32_t y, Color32 color) { m_pixels[IndexOf(x, y)] = color; }

    /// Copies a block of another texture to (x, y). It must lie inside both, or else `OutOfRangeError`.
    void CopyPixels(const Texture& source, PixelRect block, int32_t x = 0, int32_t y = 0);

    /// Has what was written show on the screen.
    void Apply();

    /// Rises with each `Apply`.
    [[nodiscard]] uint64_t Version() const { return m_version; }

private:
    [[nodiscard]] size_t IndexOf(int32_t x, int32_t y) const;
    void RequireInside(PixelRect block) const;

    int32_t m_width = 0;
    int32_t m_height = 0;
    TextureFormat m_format;
    std::vector<Color32> m_pixels;
    uint64_t m_version = 0;
};

/// A texture that a camera or a video draws into. It is read and shown like any other.
class RenderTexture final : public Texture {
    VELKO_CLASS(RenderTexture);

public:
    using Texture::Texture;
};

}  // namespace Host
