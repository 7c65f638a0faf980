/*
 * Reads of a material's named values go through one lookup that returns a fallback when the name
 * is absent. New materials come from copying: a shader's packaged defaults are loaded as a
 * material and then cloned, so the caller changes the copy and not the loaded asset.
 */
#include "host/graphics/Material.h"

#include "host/assets/Resources.h"

namespace Host {
namespace {

template <class T>
T ValueOr(const Core::OrderedMap<std::string, T>& values, std::string_view property, T fallback) {
    const T* value = values.Find(property);
    return value ? *value : fallback;
}

}  // namespace

VELKO_DESCRIBE(MaterialProperties) { VELKO_FIELDS(floats, colors, textures, textureOffsets, textureScales); }
VELKO_DESCRIBE(Material, Asset, MaterialProperties) { VELKO_FIELDS(shader); }

float MaterialProperties::GetFloat(std::string_view property, float fallback) const {
    return ValueOr(floats, property, fallback);
}

Color MaterialProperties::GetColor(std::string_view property, Color fallback) const {
    return ValueOr(colors, property, fallback);
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view property) const {
    return ValueOr(textures, property, {});
}

Vector2 MaterialProperties::GetTextureOffset(std::string_view property) const {
    return ValueOr(textureOffsets, property, {0, 0});
}

Vector2 MaterialProperties::GetTextureScale(std::string_view property) const {
    return ValueOr(textureScales, property, {1, 1});
}

std::shared_ptr<Material> Material::FromShader(std::string_view shaderName) {
    const auto defaults = Resources::Load<Material>(Core::Format("shaders/{0}.asset.json", shaderName));
    return defaults ? defaults->Clone() : nullptr;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    // Assigning the base part copies all the property maps at once, so a map added there needs no
    // change here, while a new field of the material itself needs its own line. The textures are
    // shared pointers, so both materials refer to the same ones.
    static_cast<MaterialProperties&>(*copy) = *this;
    copy->name = name;
    copy->shader = shader;
    return copy;
}

}  // namespace Host
