/*
 * Stores attachments by slot and key, and packs a skin's pictures into one atlas. `Repack` gathers
 * the distinct sprites, sorts them by height, and has `Arrange` place them in ever larger squares
 * until they fit. It then copies the pixels and points clones of the attachments at the atlas, so
 * the skin it is called on stays as it was.
 */
#include "host/skeleton/Skin.h"

#include <algorithm>

#include "core/Numbers.h"

namespace Host {
namespace {

struct Picture {
    const Sprite* sprite = nullptr;
    PixelRect from;
    PixelRect to;
};

PixelRect PixelsOf(const Rect& rect) {
    // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    const auto whole = [](float value) { return Core::RoundToEven<int32_t>(value); };
    return {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
}

/// Lays the pictures, which come tallest first, in rows. Answers whether they fit.
bool Arrange(std::vector<Picture>& pictures, int32_t side, int32_t padding) {
    // `row.width` is the next free x, `row.y` where the row starts, and `row.height` its tallest
    // picture with padding. With side 64 and padding 2, two pictures of 30 by 20 land at x 0 and
    // 32, and a third of 10 by 10 starts a row at y 22.
    PixelRect row;
    for (Picture& picture : pictures) {
        const auto [x, y, width, height] = picture.from;
        if (width > side - row.width) row = {.y = row.y + row.height};
        // Padding is not counted here, so a picture as wide as the side still fits.
        if (width > side || height > side - row.y) return false;
        picture.to = {row.width, row.y, width, height};
        row.width += width + padding;
        row.height = std::max(row.height, height + padding);
    }
    return true;
}

}  // namespace

VELKO_DESCRIBE(Attachment, Asset) { VELKO_FIELDS(sprite, offset, size, mesh, boundingBox); }

void Attachment::OnEnable() {
    if (sprite && size == Vector2()) size = sprite->rect.Size();
}

std::shared_ptr<Attachment> Attachment::Clone() const {
    // Copied field by field, so a new field needs a line here too.
    auto copy = std::make_shared<Attachment>();
    copy->name = name;
    copy->sprite = sprite;
    copy->offset = offset;
    copy->size = size;
    copy->mesh = mesh;
    copy->boundingBox = boundingBox;
    return copy;
}

std::shared_ptr<Attachment> Attachment::RemappedTo(std::shared_ptr<Sprite> picture) const {
    if (!picture) throw Core::ArgumentNullError("There is no sprite for the attachment to show.");
    auto copy = Clone();
    // Read before the move below empties `picture`.
    copy->size = picture->rect.Size();
    copy->sprite = std::move(picture);
    return copy;
}

std::shared_ptr<Attachment> Skin::GetAttachment(int32_t slot, const std::string& key) const {
    const auto found = m_attachments.find({slot, key});
    return found == m_attachments.end() ? nullptr : found->second;
}

void Skin::SetAttachment(int32_t slot, std::string key, std::shared_ptr<Attachment> attachment) {
    // `Repack` reads through the stored attachments without a check, and relies on this.
    if (!attachment) throw Core::ArgumentNullError(Core::Format("The attachment \"{0}\" is missing.", key));
    m_attachments[{slot, std::move(key)}] = std::move(attachment);
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [place, attachment] : other.m_attachments) m_attachments[place] = attachment;
}

Skin::Repacked Skin::Repack(const std::shared_ptr<Material>& source, int32_t largestSide, int32_t padding) const {
    std::vector<Picture> pictures;
    const auto pictureOf = [&](const Sprite* sprite) { return std::ranges::find(pictures, sprite, &Picture::sprite); };
    for (const auto& [place, attachment] : m_attachments) {
        const Sprite* sprite = attachment->sprite.get();
        if (sprite && pictureOf(sprite) == pictures.end()) pictures.push_back({sprite, PixelsOf(sprite->rect), {}});
    }
    std::ranges::sort(pictures, std::greater(), [](const Picture& picture) { return picture.from.height; });

    int32_t side = 1;
    // A limit of 100 tries 1, 2, 4 and so on to 64, then 100 itself, and only then throws. Each
    // try places the pictures afresh. Without pictures the side stays 1.
    for (; !Arrange(pictures, side, padding); side = std::min(side * 2, largestSide)) {
        if (side < largestSide) continue;
        throw Core::OutOfRangeError(Core::Format("The skin \"{0}\" does not fit into {1} by {1} pixels.", name, side));
    }

    const Repacked made{std::make_shared<Skin>(*this), source ? source->Clone() : std::make_shared<Material>(),
                        std::make_shared<Texture>(side, side)};
    for (const auto& [sprite, from, to] : pictures) made.atlas->CopyPixels(*sprite->texture, from, to.x, to.y);
    made.atlas->Apply();
    made.material->SetTexture(Material::MainTextureProperty, made.atlas);
    for (auto& [place, attachment] : made.skin->m_attachments) {
        if (!attachment->sprite) continue;
        const auto [sprite, from, to] = *pictureOf(attachment->sprite.get());
        const Vector4 edges(to.x, to.y, to.width, to.height);
        // The copied skin still shares its attachments with this one, so changing them in place
        // would alter both.
        attachment = attachment->Clone();
        attachment->sprite = Sprite::Create(made.atlas, {edges.x, edges.y, edges.z, edges.w}, sprite->pivot);
    }
    return made;
}

}  // namespace Host
