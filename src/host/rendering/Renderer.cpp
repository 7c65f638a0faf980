#include "host/rendering/Renderer.h"

#include <algorithm>

#include "core/text/Text.h"
#include "host/system/DeclaredSetting.h"

namespace Host {

VELKO_DESCRIBE(Renderer, Component) { VELKO_FIELDS(sharedMaterials, sortingLayer, sortingOrder); }
VELKO_DESCRIBE(Mesh, Asset) { VELKO_FIELDS(vertices, triangles); }
VELKO_DESCRIBE(MeshFilter, Component) { VELKO_FIELDS(mesh); }
VELKO_DESCRIBE(MeshRenderer, Renderer) {}
VELKO_DESCRIBE(SkinnedMeshRenderer, Renderer) { VELKO_FIELDS(mesh); }
VELKO_DESCRIBE(SpriteRenderer, Renderer) { VELKO_FIELDS(sprite); }

int32_t SortingLayerByName(std::string_view name) {
    const auto layers = Core::Split(Settings::GetDeclared<std::string>("render.sortingLayers"), ':');
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw Core::KeyNotFoundError(Core::Format("There is no sorting layer \"{0}\".", name));
    return static_cast<int32_t>(found - layers.begin());
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    if (m_copies != sharedMaterials) {
        for (auto& material : sharedMaterials) {
            if (material && std::ranges::count(m_copies, material) == 0) material = material->Clone();
        }
        m_copies = sharedMaterials;
    }
    return sharedMaterials;
}

}  // namespace Host
