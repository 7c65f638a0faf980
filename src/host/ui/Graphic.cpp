/*
 * Keeps a graphic's mesh cached and hands it to the draw list. A change of colour marks the mesh
 * and queues the graphic with `Canvases`, which later asks `IsMeshStale` and calls `BuildMesh`.
 * `Draw` reads tint and material afresh, so changing those needs no rebuild.
 */
#include "host/ui/Graphic.h"

#include "host/ui/Canvases.h"
#include "host/ui/MeshEffect.h"

namespace Host {

VELKO_DESCRIBE(Graphic, Component) {
    type.Field("color", &Graphic::m_color);
    type.Field("material", &Graphic::m_material);
    VELKO_FIELDS(raycastTarget);
}

void Graphic::SetColor(Color color) {
    if (std::exchange(m_color, color) != color) SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (m_material == material) return;
    m_material = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Texture> Graphic::MainTexture() const { return m_material ? m_material->MainTexture() : nullptr; }

void Graphic::SetVerticesDirty() {
    m_verticesDirty = true;
    // `Dirtied` answers false while a look at every mesh is already due, so the graphic then stays
    // unqueued. When it is not running only the flag is kept, and `OnEnable` queues it later.
    if (IsRunning() && !queuedForCanvases) queuedForCanvases = Canvases::Dirtied(this);
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
}

bool Graphic::IsMeshStale(const Rect& rect, float pixelsPerUnit) const {
    return m_verticesDirty || rect != m_meshRect || pixelsPerUnit != m_pixelsPerUnit;
}

void Graphic::BuildMesh(const Rect& rect, float pixelsPerUnit) {
    // Recorded before populating, because `OnPopulateMesh` reads the rectangle from here, and
    // because a change made during the build must leave the mesh marked for the next look.
    m_verticesDirty = false;
    m_meshRect = rect;
    m_pixelsPerUnit = pixelsPerUnit;
    m_mesh.Clear();
    if (rect.width < 0 || rect.height < 0) return;
    OnPopulateMesh(m_mesh);

    // By index, since an effect may add or destroy components.
    for (size_t index = 0; IsAlive() && index < Owner()->Components().size(); ++index) {
        auto* effect = dynamic_cast<MeshEffect*>(Owner()->Components()[index].get());
        if (effect && effect->IsRunning()) effect->ModifyMesh(m_mesh);
    }
}

void Graphic::Draw(DrawList& list, Matrix toScreen, float alpha) const {
    // `m_color` is left out, being in the vertices already. Without a material, a tint alpha of
    // 0.5 under a group alpha of 0.5 draws at 0.25.
    Color color = m_material ? tint * m_material->GetColor(Material::ColorProperty) : tint;
    color.a *= alpha;
    if (color.a <= 0) return;
    list.Add(m_mesh, toScreen, color, MainTexture(),
             m_material ? m_material->GetFloat(Material::SaturationProperty, 1) : 1);
}

void Graphic::OnWake() { Owner()->GetOrAddComponent<RectLayout>(); }

void Graphic::OnPopulateMesh(VertexSet& mesh) {
    mesh.AddRect(m_meshRect.Min(), m_meshRect.Max(), {0, 0}, {1, 1}, Color32::From(m_color));
}

}  // namespace Host
