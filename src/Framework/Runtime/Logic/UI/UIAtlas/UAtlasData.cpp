/*
 * Looks up sprites in an atlas by name and copies their pixels out into textures. The look-ups all
 * go through `GetSpriteDataByName`, which uses the index that `OnEnable` fills, or searches the
 * list while that index is empty. An atlas filled after that call therefore still works, only more
 * slowly.
 */
#include "Framework/Runtime/Logic/UI/UIAtlas/UAtlasData.h"

#include <algorithm>

#include "core/Numbers.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(USpriteData) { VELKO_FIELDS(m_name, m_rect, m_pivot, m_uv, m_sprite, m_sourceTextureGuid); }

VELKO_DESCRIBE(UAtlasData, Host::Asset) {
    VELKO_FIELDS(m_padding, m_enginePacker, m_forceSquare, m_texturePacker, m_texture, m_material, m_sprites);
}

void UAtlasData::OnEnable() {
    // An index that has entries is not rebuilt, so sprites added to the list later are not found
    // by name.
    if (!m_spriteDataDic.empty()) return;
    for (const auto& entry : m_sprites) {
        if (entry) m_spriteDataDic.Set(entry->m_name, entry);
    }
}

std::shared_ptr<USpriteData> UAtlasData::GetSpriteDataByName(std::string_view spriteName) const {
    if (!m_spriteDataDic.empty()) {
        const auto* entry = m_spriteDataDic.Find(spriteName);
        return entry ? *entry : nullptr;
    }
    const auto entry =
        std::ranges::find_if(m_sprites, [&](const auto& each) { return each && each->m_name == spriteName; });
    return entry != m_sprites.end() ? *entry : nullptr;
}

std::shared_ptr<Host::Sprite> UAtlasData::GetSpriteByName(std::string_view spriteName) const {
    const auto entry = GetSpriteDataByName(spriteName);
    return entry ? entry->m_sprite : nullptr;
}

std::shared_ptr<Host::Sprite> UAtlasData::GetSpriteByNameOrRect(std::string_view spriteName) const {
    const auto entry = GetSpriteDataByName(spriteName);
    if (!entry) return nullptr;
    // The new sprite is not stored in the entry, so each call makes another; a caller that needs
    // it often should keep it.
    return entry->m_sprite || !m_texture ? entry->m_sprite : Host::Sprite::Create(m_texture, entry->m_rect);
}

std::shared_ptr<Host::Texture> UAtlasData::GetSpriteTextureByName(std::string_view spriteName) const {
    return GetSpriteTextureByUISpriteData(GetSpriteDataByName(spriteName));
}

std::shared_ptr<Host::Texture> UAtlasData::GetSpriteTextureByUISpriteData(
    const std::shared_ptr<USpriteData>& spriteData) const {
    return spriteData ? GetSpriteTextureBySprite(spriteData->m_sprite) : nullptr;
}

std::shared_ptr<Host::Texture> UAtlasData::GetSpriteTextureBySprite(const std::shared_ptr<Host::Sprite>& sprite) const {
    if (!sprite || !m_texture) return nullptr;
    // Halves go to the even neighbour, so 10.5 becomes 10 and 11.5 becomes 12. Each of the four
    // values is rounded by itself.
    const auto whole = Core::RoundToEven<int32_t, float>;
    const Host::Rect& rect = sprite->rect;
    const Host::PixelRect block{whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
    auto copy = std::make_shared<Host::Texture>(block.width, block.height);
    copy->CopyPixels(*m_texture, block);
    copy->name = sprite->name;
    // Has to follow the copying, as it is what uploads the changed pixels.
    copy->Apply();
    return copy;
}

}  // namespace Framework::Logic::UI
