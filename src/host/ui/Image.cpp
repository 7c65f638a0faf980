/*
 * Builds the mesh of an image from the sprite it shows, the override before its own. The rectangle
 * and the sprite are each cut by four lines per axis, and each cell of the one is filled from the
 * same cell of the other. The setters only mark the mesh dirty; the cutting happens when the
 * canvases rebuild it.
 */
#include "host/ui/Image.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

namespace Host {
namespace {

/// The lines that cut a rectangle into nine.
std::array<Vector2, 4> Cuts(const Rect& rect, Vector4 border) {
    // The border's x and y are measured inward from the minimum corner, z and w from the maximum.
    return {rect.Min(), rect.Min() + Vector2(border.x, border.y), rect.Max() - Vector2(border.z, border.w), rect.Max()};
}

/// Both ways by one factor, so that round corners stay round.
Vector4 ShrunkToFit(Vector4 border, Vector2 size) {
    const Vector2 needed(border.x + border.z, border.y + border.w);
    // Borders of 10 and 10 across a width of 10 need 20, so all four shrink by 0.5. The division
    // happens only where the need exceeds the size, so a zero border never divides by zero.
    return border * std::min(needed.x > size.x ? size.x / needed.x : 1, needed.y > size.y ? size.y / needed.y : 1);
}

}  // namespace

VELKO_DESCRIBE(Image, Graphic) {
    type.Field("sprite", &Image::m_sprite);
    type.Field("type", &Image::m_type);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Compared before the move below, which empties `sprite`.
    if (m_sprite != sprite) SetVerticesDirty();
    m_sprite = std::move(sprite);
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (m_overrideSprite != sprite) SetVerticesDirty();
    m_overrideSprite = std::move(sprite);
}

void Image::SetType(ImageType type) {
    if (std::exchange(m_type, type) != type) SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!Shown()) return;
    RectLayout& rect = *GetRectLayout();
    // With both anchors at one point the size delta is the whole size, not an addition to the
    // parent's span.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(Shown()->rect.Size());
}

std::shared_ptr<Texture> Image::MainTexture() const { return Shown() ? Shown()->texture : Graphic::MainTexture(); }

void Image::OnPopulateMesh(VertexSet& mesh) {
    const Sprite* sprite = Shown();
    if (!sprite || !sprite->texture) return Graphic::OnPopulateMesh(mesh);

    // With no border the outer lines coincide in pairs, so only the middle cell has an area and a
    // simple image becomes one quad.
    const Vector4 border = m_type == ImageType::Sliced ? sprite->border : Vector4();
    const auto places = Cuts(MeshRect(), ShrunkToFit(border, MeshRect().Size()));
    // Cut with the unshrunk border, so that a shrunken corner still shows the whole corner of the
    // sprite.
    const auto pixels = Cuts(sprite->rect, border);
    const Vector2 textureSize = glm::max(sprite->texture->Size(), 1.0F);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto low = [&](const auto& cuts) { return Vector2(cuts[column].x, cuts[row].y); };
            const auto high = [&](const auto& cuts) { return Vector2(cuts[column + 1].x, cuts[row + 1].y); };
            if (high(places).x <= low(places).x || high(places).y <= low(places).y) continue;
            // Where the borders meet in the sprite, the pixel at their seam is what is stretched.
            const Vector2 highPixel = glm::max(high(pixels), glm::min(low(pixels) + 1.0F, sprite->rect.Max()));
            mesh.AddRect(low(places), high(places), low(pixels) / textureSize, highPixel / textureSize,
                         Color32::From(GetColor()));
        }
    }
}

}  // namespace Host
