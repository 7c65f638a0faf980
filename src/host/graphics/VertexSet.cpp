/*
 * Builds a mesh by appending vertices and the indices that refer to them. It can also be unrolled
 * into a plain list of three vertices for each triangle, and such a list can be appended again.
 */
#include "host/graphics/VertexSet.h"

#include <array>

namespace Host {

void VertexSet::Clear() {
    vertices.clear();
    indices.clear();
}

void VertexSet::AddTriangle(int32_t first, int32_t second, int32_t third) {
    indices.insert(indices.end(), {first, second, third});
}

void VertexSet::AddQuad(std::span<const Vertex, 4> corners) {
    // Indices count from the vertices already there: after one quad, the next adds (4, 5, 6) and
    // (6, 7, 4).
    const auto first = static_cast<int32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexSet::AddRect(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color) {
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{.position = {x, y, 0}, .color = color, .uv0 = {u, v, 0, 0}};
    };
    AddQuad(std::array{corner(min.x, min.y, uvMin.x, uvMin.y), corner(min.x, max.y, uvMin.x, uvMax.y),
                       corner(max.x, max.y, uvMax.x, uvMax.y), corner(max.x, min.y, uvMax.x, uvMin.y)});
}

// The stream must not be this set's own vertices, since it is cleared first. An index out of range
// throws.
void VertexSet::GetTriangleStream(std::vector<Vertex>& stream) const {
    stream.clear();
    for (const int32_t index : indices) stream.push_back(vertices.at(static_cast<size_t>(index)));
}

// Shared corners stay separate, so an unrolled quad comes back as six vertices.
void VertexSet::AddTriangleStream(std::span<const Vertex> stream) {
    for (const Vertex& vertex : stream) {
        indices.push_back(static_cast<int32_t>(vertices.size()));
        vertices.push_back(vertex);
    }
}

}  // namespace Host
