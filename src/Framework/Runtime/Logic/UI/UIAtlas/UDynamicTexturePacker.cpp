/*
 * Packs textures into one and describes the result as an atlas with a sprite for each. The entries
 * stand in the order of the input, so an index into the textures is also one into `m_sprites`. A
 * missing target throws, while textures that do not fit give null.
 */
#include "Framework/Runtime/Logic/UI/UIAtlas/UDynamicTexturePacker.h"

#include <cmath>

namespace Framework::Logic::UI::UDynamicTexturePacker {

std::shared_ptr<UAtlasData> DynamicTexturePacker(const std::shared_ptr<Host::Texture>& texture,
                                                 UTexturePacker::Textures textures, int32_t padding, int32_t maxSize,
                                                 bool forceSquare) {
    if (!texture) throw Core::ArgumentNullError("There is no texture to pack into.");
    const auto rects = UTexturePacker::PackTextures(*texture, textures, 4, 4, padding, maxSize, forceSquare);
    if (!rects) return nullptr;

    auto atlas = std::make_shared<UAtlasData>();
    atlas->m_padding = padding;
    atlas->m_forceSquare = forceSquare;
    atlas->m_enginePacker = false;
    // Read only now, because the packing has resized the texture.
    const Host::Vector2 size = texture->Size();
    for (size_t index = 0; index < textures.size(); ++index) {
        USpriteData& entry = *atlas->m_sprites.emplace_back(std::make_shared<USpriteData>());
        if (!textures[index]) continue;
        const Host::Rect& rect = (*rects)[index];
        // The packer returns fractions of the final size, which become whole pixels again here:
        // 0.25 of a width of 512 is 128.
        entry.m_rect = {std::nearbyint(rect.x * size.x), std::nearbyint(rect.y * size.y),
                        std::nearbyint(rect.width * size.x), std::nearbyint(rect.height * size.y)};
        entry.m_sprite = Host::Sprite::Create(texture, entry.m_rect);
        entry.m_name = entry.m_sprite->name = textures[index]->name;
        entry.m_pivot = entry.m_sprite->PivotInPixels();
        const auto uv = entry.m_sprite->Uv();
        entry.m_uv.assign(uv.begin(), uv.end());
    }
    return atlas;
}

}  // namespace Framework::Logic::UI::UDynamicTexturePacker
