#pragma once

#include <memory>

#include "core/Event.h"
#include "host/graphics/DrawList.h"
#include "host/graphics/Material.h"
#include "host/graphics/VertexSet.h"
#include "host/ui/Canvas.h"

namespace Host {

/// Something that a canvas draws; by itself, a rectangle of one colour. Its mesh is built in the frame's layout phase,
/// and only when it was marked dirty or its rectangle or the canvas's scale has changed.
class Graphic : public Component {
    VELKO_CLASS(Graphic);

public:
    Graphic() : Component(Role::Graphic) {}

    /// Its object is given one if it has none.
    [[nodiscard]] Ref<RectLayout> GetRectLayout() const { return Owner()->GetOrAddComponent<RectLayout>(); }

    /// The nearest canvas at or above its object; empty when there is none.
    [[nodiscard]] Ref<Canvas> GetCanvas() const { return Owner()->GetComponentInParent<Canvas>(); }

    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color);

    /// Null is the default look.
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// What its texture coordinates refer to; null draws plain colour.
    [[nodiscard]] virtual std::shared_ptr<Texture> MainTexture() const;

    void SetVerticesDirty();

    /// Raises `materialDirtied`. Drawing needs no such notice: it reads the material each time.
    virtual void SetMaterialDirty() { materialDirtied(); }
    void SetAllDirty();

    /// As last built, with its effects, in the space of its rectangle.
    [[nodiscard]] const VertexSet& Mesh() const { return m_mesh; }

    bool raycastTarget = true;
    Color tint = Color::White();  ///< Multiplies it when drawn, without a new mesh. For the control that it belongs to.
    Core::Event<> materialDirtied;
    bool queuedForCanvases = false;  ///< For `Canvases`: set while it waits for them to look at its mesh.

    // For `Canvases`.

    /// Asked only of a graphic that was marked dirty, that lies at or below a rectangle whose shape changed, or of all
    /// when a canvas starts, its scale changes or a font starts again.
    [[nodiscard]] virtual bool IsMeshStale(const Rect& rect, float pixelsPerUnit) const;
    void BuildMesh(const Rect& rect, float pixelsPerUnit);
    virtual void Draw(DrawList& list, Matrix toScreen, float alpha) const;

protected:
    void OnWake() override;
    void OnEnable() override { SetAllDirty(); }

    /// Fills the mesh, which comes empty.
    virtual void OnPopulateMesh(VertexSet& mesh);

    /// What the mesh is, or was last, built for.
    [[nodiscard]] const Rect& MeshRect() const { return m_meshRect; }
    [[nodiscard]] float MeshPixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    Color m_color = Color::White();
    std::shared_ptr<Material> m_material;
    VertexSet m_mesh;
    Rect m_meshRect;
    float m_pixelsPerUnit = 1;
    bool m_verticesDirty = true;
};

}  // namespace Host
