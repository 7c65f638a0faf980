#include "host/graphics/DrawList.h"

namespace Host {

void DrawList::Clear() {
    points.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Add(const VertexSet& mesh, const Matrix& toScreen, Color tint, std::shared_ptr<Texture> texture,
                   float saturation) {
    if (mesh.indices.empty()) return;
    if (batches.empty() || batches.back().clip || batches.back().texture != texture ||
        batches.back().saturation != saturation) {
        batches.push_back({std::move(texture), saturation, points.size(), 0, indices.size(), 0});
    }
    Batch& batch = batches.back();
    for (const int32_t index : mesh.indices) indices.push_back(index + static_cast<int32_t>(batch.pointCount));
    const bool tinted = tint != Color::White();
    for (const Vertex& vertex : mesh.vertices) {
        const Vector4 position = toScreen * Vector4(vertex.position, 1);
        const Color32 color = tinted ? Color32::From(vertex.color.ToColor() * tint) : vertex.color;
        points.push_back({Vector2(position) / position.w, color, Vector2(vertex.uv0)});
    }
    batch.pointCount += mesh.vertices.size();
    batch.indexCount += mesh.indices.size();
}

}  // namespace Host
