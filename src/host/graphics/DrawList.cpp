#include "host/graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

namespace Host {
namespace {

/// Directions in which copies of an outlined glyph go, at its width and at half of it.
constexpr int32_t OutlineDirections = 16;

/// What an outline effect leaves in a glyph's vertices for a shader: the glyph's UV bounds in `uv1` and `uv2`, and the
/// outline's width in `uv3.x`, by which the glyph's quad has grown on every side.
bool IsOutlinedGlyph(const Vertex& vertex) {
    return vertex.uv3.x > 0 && vertex.uv2.x >= vertex.uv1.x && vertex.uv2.y >= vertex.uv1.y;
}

/// The glyph's own part of a triangle of its grown quad: each corner back by the width on both axes, towards the
/// middle, and its UV clamped to the glyph, so that nothing of a neighbour in the atlas is sampled.
std::array<Vertex, 3> GlyphPart(std::span<const Vertex, 3> corners) {
    Vector2 low(corners[0].position), high = low;
    for (const Vertex& corner : corners) {
        low = glm::min(low, Vector2(corner.position));
        high = glm::max(high, Vector2(corner.position));
    }
    const Vector2 centre = (low + high) / 2.0F;
    std::array<Vertex, 3> part{corners[0], corners[1], corners[2]};
    for (Vertex& corner : part) {
        const float width = corner.uv3.x;
        corner.position.x += corner.position.x > centre.x ? -width : width;
        corner.position.y += corner.position.y > centre.y ? -width : width;
        corner.uv0 = {glm::clamp(Vector2(corner.uv0), Vector2(corner.uv1), Vector2(corner.uv2)), 0, 0};
        corner.uv1 = corner.uv2 = corner.uv3 = {};
    }
    return part;
}

/// How the outline looks without a shader: copies of each glyph in black around it, under the glyphs themselves. Only a
/// triangle that is outlined at all three corners is a glyph's; one outlined at some corners only (another effect has
/// written over the glyph's bounds since) is drawn once, as it stands, with no outline.
VertexSet OutlinedLook(const VertexSet& mesh) {
    VertexSet look;
    std::vector<Vertex> glyphs;
    std::vector<float> widths;  ///< Of each triangle of `glyphs`; 0 for one that is not outlined.
    for (size_t first = 0; first + 3 <= mesh.indices.size(); first += 3) {
        const std::array<Vertex, 3> corners{mesh.vertices[static_cast<size_t>(mesh.indices[first])],
                                            mesh.vertices[static_cast<size_t>(mesh.indices[first + 1])],
                                            mesh.vertices[static_cast<size_t>(mesh.indices[first + 2])]};
        const bool outlined = std::ranges::all_of(corners, IsOutlinedGlyph);
        const auto part = outlined ? GlyphPart(corners) : corners;
        glyphs.insert(glyphs.end(), part.begin(), part.end());
        widths.push_back(outlined ? corners[0].uv3.x : 0);
    }
    std::vector<Vertex> copies;
    for (size_t first = 0; first < glyphs.size(); first += 3) {
        const float width = widths[first / 3];
        if (width <= 0) continue;
        for (int32_t step = 0; step < 2 * OutlineDirections; ++step) {
            const float angle = static_cast<float>(step) * 2 * std::numbers::pi_v<float> / OutlineDirections;
            const float reach = step < OutlineDirections ? width : width / 2;
            const Vector3 offset(reach * std::cos(angle), reach * std::sin(angle), 0);
            for (size_t corner = first; corner < first + 3; ++corner) {
                Vertex& copy = copies.emplace_back(glyphs[corner]);
                copy.position += offset;
                copy.color = {0, 0, 0, copy.color.a};
            }
        }
    }
    look.AddTriangleStream(copies);
    look.AddTriangleStream(glyphs);
    return look;
}

}  // namespace

void DrawList::Clear() {
    points.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Add(const VertexSet& mesh, const Matrix& toScreen, Color tint, std::shared_ptr<Texture> texture,
                   float saturation) {
    if (mesh.indices.empty()) return;
    // Once, never again on the look: a triangle that is not wholly outlined keeps its corners.
    const bool outlined = std::ranges::any_of(mesh.vertices, IsOutlinedGlyph);
    const VertexSet look = outlined ? OutlinedLook(mesh) : VertexSet();
    const VertexSet& drawn = outlined ? look : mesh;
    if (batches.empty() || batches.back().clip || batches.back().texture != texture ||
        batches.back().saturation != saturation) {
        batches.push_back({std::move(texture), saturation, points.size(), 0, indices.size(), 0});
    }
    Batch& batch = batches.back();
    for (const int32_t index : drawn.indices) indices.push_back(index + static_cast<int32_t>(batch.pointCount));
    const bool tinted = tint != Color::White();
    for (const Vertex& vertex : drawn.vertices) {
        const Vector4 position = toScreen * Vector4(vertex.position, 1);
        const Color32 color = tinted ? Color32::From(vertex.color.ToColor() * tint) : vertex.color;
        points.push_back({Vector2(position) / position.w, color, Vector2(vertex.uv0)});
    }
    batch.pointCount += drawn.vertices.size();
    batch.indexCount += drawn.indices.size();
}

}  // namespace Host
