#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/graphics/Texture.h"

namespace Host {

/// Values by name. One that was never set reads as the fallback.
struct MaterialProperties {
    VELKO_CLASS(MaterialProperties);

    [[nodiscard]] float GetFloat(std::string_view property, float fallback = 0) const;
    [[nodiscard]] Color GetColor(std::string_view property, Color fallback = Color::White()) const;
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view property) const;
    [[nodiscard]] Vector2 GetTextureScale(std::string_view property) const;

    void SetFloat(std::string_view property, float value) { floats[property] = value; }
    void SetColor(std::string_view property, Color value) { colors[property] = value; }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
        textures[property] = std::move(value);
    }
    void SetTextureOffset(std::string_view property, Vector2 value) { textureOffsets[property] = value; }
    void SetTextureScale(std::string_view property, Vector2 value) { textureScales[property] = value; }

    Core::OrderedMap<std::string, float> floats;
    Core::OrderedMap<std::string, Color> colors;
    Core::OrderedMap<std::string, std::shared_ptr<Texture>> textures;
    Core::OrderedMap<std::string, Vector2> textureOffsets;
    Core::OrderedMap<std::string, Vector2> textureScales;
};

/// How something is drawn. The host runs no shader programs: it honours the three properties named here, whatever the
/// shader, and only keeps the others.
class Material final : public Asset, public MaterialProperties {
    VELKO_CLASS(Material);

public:
    static constexpr std::string_view MainTextureProperty = "_MainTex";
    static constexpr std::string_view ColorProperty = "_Color";            ///< Multiplies what is drawn.
    static constexpr std::string_view SaturationProperty = "_Saturation";  ///< 0 draws grey, 1 as it is.

    /// A new material with the shader's defaults, which are packaged as "shaders/NAME.asset.json". Null when there is
    /// no such shader.
    [[nodiscard]] static std::shared_ptr<Material> FromShader(std::string_view shaderName);

    [[nodiscard]] std::shared_ptr<Material> Clone() const;

    [[nodiscard]] std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureProperty); }

    std::string shader;
};

}  // namespace Host
