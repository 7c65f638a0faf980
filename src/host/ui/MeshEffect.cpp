/*
 * Lets components alter a graphic's mesh. A setter of Shadow marks the graphic's vertices dirty if
 * the value really changed, and ModifyMesh unpacks the mesh into the shared triangle list, doubles
 * it there and puts it back.
 */
#include "host/ui/MeshEffect.h"

namespace Host {

VELKO_DESCRIBE(MeshEffect, Component) {}

VELKO_DESCRIBE(Shadow, MeshEffect) {
    type.Field("effectColor", &Shadow::m_effectColor);
    type.Field("effectDistance", &Shadow::m_effectDistance);
    type.Field("useGraphicAlpha", &Shadow::m_useGraphicAlpha);
}

void MeshEffect::SetVerticesDirty() const {
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetVerticesDirty();
}

std::vector<Vertex>& MeshEffect::ScratchStream() {
    static auto& stream = *new std::vector<Vertex>;
    return stream;
}

void Shadow::SetEffectColor(Color color) {
    if (std::exchange(m_effectColor, color) != color) SetVerticesDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    if (std::exchange(m_effectDistance, distance) != distance) SetVerticesDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    if (std::exchange(m_useGraphicAlpha, use) != use) SetVerticesDirty();
}

void Shadow::ModifyMesh(VertexSet& mesh) {
    std::vector<Vertex>& stream = ScratchStream();
    mesh.GetTriangleStream(stream);
    ApplyShadow(stream, 0, m_effectDistance);
    mesh.Clear();
    mesh.AddTriangleStream(stream);
}

size_t Shadow::ApplyShadow(std::vector<Vertex>& stream, size_t start, Vector2 offset) const {
    const Color32 color = Color32::From(m_effectColor);
    // Taken before the loop, which itself makes the stream longer. Three vertices become six: 0 to
    // 2 turn into the shadow, and 3 to 5 are the originals, later in the stream and so drawn over
    // it.
    const size_t end = stream.size();
    for (size_t index = start; index < end; ++index) {
        const Vertex original = stream[index];
        stream.push_back(original);
        // This reference must be taken after push_back, which may move the whole stream.
        Vertex& copy = stream[index];
        copy.position += Vector3(offset, 0);
        copy.color = color;
        // Alphas multiply as fractions of 255: 128 and 128 give 64.
        if (m_useGraphicAlpha) copy.color.a = static_cast<uint8_t>(color.a * original.color.a / 255);
    }
    return end;
}

}  // namespace Host
