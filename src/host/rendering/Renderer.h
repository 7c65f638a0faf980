#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/graphics/Material.h"
#include "host/graphics/Sprite.h"
#include "host/scene/SceneObject.h"

// What a scene says about its things in the world. The host keeps this state, and draws only canvases.
namespace Host {

/// The number of a sorting layer, as a canvas or a renderer has it: its place in the setting "render.sortingLayers",
/// which lists the names from back to front, joined by ":". An unknown name is a `KeyNotFoundError`.
[[nodiscard]] int32_t SortingLayerByName(std::string_view name);

class Renderer : public Component {
    VELKO_CLASS(Renderer);

public:
    /// The first material; null when there is none.
    [[nodiscard]] std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Materials that may be changed for this renderer alone: those that it shares are first replaced by copies.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& OwnMaterials();

    std::vector<std::shared_ptr<Material>> sharedMaterials;
    MaterialProperties propertyBlock;  ///< Values that hold over those of the materials.
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;

private:
    std::vector<std::shared_ptr<Material>> m_copies;
};

class Mesh final : public Asset {
    VELKO_CLASS(Mesh);

public:
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;  ///< Three indices each.
};

/// Holds the mesh of the `MeshRenderer` on its object.
class MeshFilter final : public Component {
    VELKO_CLASS(MeshFilter);

public:
    std::shared_ptr<Mesh> mesh;
};

class MeshRenderer final : public Renderer {
    VELKO_CLASS(MeshRenderer);
};

class SkinnedMeshRenderer final : public Renderer {
    VELKO_CLASS(SkinnedMeshRenderer);

public:
    std::shared_ptr<Mesh> mesh;
};

class SpriteRenderer final : public Renderer {
    VELKO_CLASS(SpriteRenderer);

public:
    std::shared_ptr<Sprite> sprite;
};

}  // namespace Host
