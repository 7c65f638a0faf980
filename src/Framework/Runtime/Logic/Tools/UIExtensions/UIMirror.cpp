/*
 * Doubles a graphic's mesh by appending mirrored vertices and then the triangles that join them.
 */
#include "Framework/Runtime/Logic/Tools/UIExtensions/UIMirror.h"

namespace Vask::UI {

VELKO_DESCRIBE(UIMirror, Host::MeshEffect) { VELKO_FIELDS(m_Horizontal, m_Vertical); }

void UIMirror::ModifyMesh(Host::VertexSet& mesh) {
    if (!IsRunning()) return;
    const Host::Rect rect = Host::RectLayout::Of(Owner())->GetRect();
    const auto count = static_cast<int32_t>(mesh.vertices.size());
    for (int32_t index = 0; index < count; ++index) {
        // Copied by value, since push_back may move the array. In a width of 100, x = 30 becomes
        // 70.
        Host::Vertex copy = mesh.vertices[static_cast<size_t>(index)];
        if (m_Horizontal) copy.position.x = rect.width - copy.position.x;
        if (m_Vertical) copy.position.y = rect.height - copy.position.y;
        mesh.vertices.push_back(copy);
    }
    // Takes four new vertices as one quad: with count 4, the only pass uses 4 to 7.
    for (int32_t first = count; first + 4 <= 2 * count; first += 4) {
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    }
}

}  // namespace Vask::UI
