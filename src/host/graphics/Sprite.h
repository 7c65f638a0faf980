#pragma once

#include <array>
#include <memory>
#include <string>

#include "host/graphics/Texture.h"

namespace Host {

/// A rectangle of a texture. A picture file loads as a sprite of all of it; any other is authored by its fields:
///
///     { "texture": "ui/Panel.png", "border": [24, 24, 24, 24] }
class Sprite final : public Asset {
    VELKO_CLASS(Sprite);

public:
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                                        Vector2 pivot = {0.5F, 0.5F});

    /// A sprite of the whole texture, with its name.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5F, 0.5F});

    void OnEnable() override;

    [[nodiscard]] Vector2 PivotInPixels() const { return pivot * rect.Size(); }

    /// The texture coordinates of its corners: top left, top right, bottom left, bottom right.
    [[nodiscard]] std::array<Vector2, 4> Uv() const;

    std::shared_ptr<Texture> texture;
    Rect rect;                  ///< In pixels. Left out of an authored sprite, it is the whole texture.
    Vector2 pivot{0.5F, 0.5F};  ///< As a fraction of the rectangle.
    Vector4 border;             ///< What slicing does not stretch, in pixels: left, bottom, right, top.
};

/// Named sprites that share one texture, so that they are drawn in one batch. Authored as a data asset:
///
///     { "texture": "Icons.png", "sprites": { "coin": { "rect": [0, 0, 64, 64] } } }
class SpriteAtlas final : public Asset {
    VELKO_CLASS(SpriteAtlas);

public:
    struct Entry {
        Rect rect;
        Vector2 pivot{0.5F, 0.5F};
        Vector4 border;
    };

    /// A new sprite on each call, named with "(Clone)" at the end; null when there is no such entry.
    [[nodiscard]] std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;

    std::shared_ptr<Texture> texture;
    Core::OrderedMap<std::string, Entry> sprites;
};
VELKO_RECORD(SpriteAtlas::Entry, rect, pivot, border)

}  // namespace Host
