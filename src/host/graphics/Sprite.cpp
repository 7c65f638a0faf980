/*
 * Picture files are decoded into a texture and, when a sprite is asked for, wrapped in one that
 * covers it. Sprites are also cut from an atlas by name, and turn their pixel rectangle into
 * texture coordinates for drawing.
 */
#include "host/graphics/Sprite.h"

#include <glm/common.hpp>

#include "host/graphics/ImageCodec.h"

namespace Host {
namespace {

std::shared_ptr<Asset> LoadPicture(const AssetSource& source) {
    if (*source.wanted == Core::TypeOf<Sprite>()) return Sprite::Create(DecodeImage(source.bytes));
    return DecodeImage(source.bytes);
}

const bool registered = RegisterAssetLoader(".png", LoadPicture) && RegisterAssetLoader(".jpg", LoadPicture) &&
                        RegisterAssetLoader(".jpeg", LoadPicture);

}  // namespace

VELKO_DESCRIBE(Sprite, Asset) { VELKO_FIELDS(texture, rect, pivot, border); }
VELKO_DESCRIBE(SpriteAtlas, Asset) { VELKO_FIELDS(texture, sprites); }

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot) {
    auto sprite = Create(std::move(texture), Rect(), pivot);
    // Must come before the name is read: it throws when there is no texture, and it replaces the
    // empty rectangle with the whole picture.
    sprite->OnEnable();
    sprite->name = sprite->texture->name;
    return sprite;
}

void Sprite::OnEnable() {
    if (!texture) throw Core::ArgumentNullError("A sprite needs a texture.");
    if (rect == Rect()) rect = {0, 0, texture->Size().x, texture->Size().y};
}

std::array<Vector2, 4> Sprite::Uv() const {
    // At least 1 on each side, so that an empty texture does not cause a division by zero.
    const Vector2 size = texture ? glm::max(texture->Size(), 1.0F) : Vector2(1);
    const Vector2 low = rect.Min() / size;
    const Vector2 high = rect.Max() / size;
    // For a rectangle of 64 by 64 at (0, 0) in a texture of 128 by 256, low is (0, 0), high is
    // (0.5, 0.25), and the top left corner is (0, 0.25).
    return {Vector2(low.x, high.y), high, low, Vector2(high.x, low.y)};
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    const Entry* entry = sprites.Find(spriteName);
    if (!entry) return nullptr;
    auto sprite = Sprite::Create(texture, entry->rect, entry->pivot);
    sprite->border = entry->border;
    sprite->name = spriteName + "(Clone)";
    return sprite;
}

}  // namespace Host
