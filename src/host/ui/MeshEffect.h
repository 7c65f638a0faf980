#pragma once

#include <vector>

#include "host/ui/Graphic.h"

namespace Host {

/// Rewrites the mesh of the graphic on its object each time that is built. The running effects of an object take their
/// turns in component order.
class MeshEffect : public Component {
    VELKO_CLASS(MeshEffect);

public:
    virtual void ModifyMesh(VertexSet& mesh) = 0;

    /// Empty when its object has none.
    [[nodiscard]] Ref<Graphic> GetGraphic() const { return Owner()->GetComponent<Graphic>(); }

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

    void SetVerticesDirty() const;

    /// A list for the triangle stream, which all effects share and none keeps.
    [[nodiscard]] static std::vector<Vertex>& ScratchStream();
};

/// Draws a moved copy of the graphic, in one colour, behind it.
class Shadow : public MeshEffect {
    VELKO_CLASS(Shadow);

public:
    [[nodiscard]] Color EffectColor() const { return m_effectColor; }
    void SetEffectColor(Color color);

    [[nodiscard]] Vector2 EffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(Vector2 distance);

    /// Whether the copy fades with the graphic.
    [[nodiscard]] bool UseGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(VertexSet& mesh) override;

protected:
    /// Appends the vertices from `start` on once more, and turns those that were there into the moved, coloured copy.
    /// Gives where the appended ones start.
    size_t ApplyShadow(std::vector<Vertex>& stream, size_t start, Vector2 offset) const;

private:
    Color m_effectColor{0, 0, 0, 0.5F};
    Vector2 m_effectDistance{1, -1};
    bool m_useGraphicAlpha = true;
};

}  // namespace Host
