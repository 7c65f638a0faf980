#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/graphics/Material.h"
#include "host/graphics/Sprite.h"

namespace Framework::Logic::UI {

struct USpriteData {
    VELKO_CLASS(USpriteData);

    std::string m_name;
    Host::Rect m_rect;      ///< In pixels of the atlas.
    Host::Vector2 m_pivot;  ///< In pixels from the rectangle's lower-left corner.
    std::vector<Host::Vector2> m_uv;
    std::shared_ptr<Host::Sprite> m_sprite;
    std::string m_sourceTextureGuid;  ///< For the tool that builds stored atlases.
};

/// Named rectangles of one texture: a stored data asset, or the work of `UDynamicTexturePacker`.
/// Whatever a look-up cannot give is null.
class UAtlasData : public Host::Asset {
    VELKO_CLASS(UAtlasData);

public:
    /// Indexes the entries that it has by now. Of two with one name the later then counts; without the index, the
    /// first.
    void OnEnable() override;

    [[nodiscard]] std::shared_ptr<USpriteData> GetSpriteDataByName(std::string_view spriteName) const;
    [[nodiscard]] std::shared_ptr<Host::Sprite> GetSpriteByName(std::string_view spriteName) const;

    /// For an entry without a sprite, a new one cut from `m_texture`.
    [[nodiscard]] std::shared_ptr<Host::Sprite> GetSpriteByNameOrRect(std::string_view spriteName) const;

    /// A new texture with a copy of one sprite's pixels from `m_texture`.
    [[nodiscard]] std::shared_ptr<Host::Texture> GetSpriteTextureByName(std::string_view spriteName) const;
    [[nodiscard]] std::shared_ptr<Host::Texture> GetSpriteTextureByUISpriteData(
        const std::shared_ptr<USpriteData>& spriteData) const;
    [[nodiscard]] std::shared_ptr<Host::Texture> GetSpriteTextureBySprite(
        const std::shared_ptr<Host::Sprite>& sprite) const;

    int32_t m_padding = 2;
    bool m_enginePacker = true;
    bool m_forceSquare = true;
    bool m_texturePacker = false;
    std::shared_ptr<Host::Texture> m_texture;  ///< Null, like the material, in one that was packed at run time.
    std::shared_ptr<Host::Material> m_material;
    std::vector<std::shared_ptr<USpriteData>> m_sprites;

private:
    Core::OrderedMap<std::string, std::shared_ptr<USpriteData>> m_spriteDataDic;
};

}  // namespace Framework::Logic::UI
