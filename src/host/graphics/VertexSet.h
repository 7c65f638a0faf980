#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/math/Geometry.h"

namespace Host {

/// The host draws by `position`, `color` and `uv0`. The other channels are carried for mesh effects; only the inputs
/// of an outline shader are read by the host as well (see `DrawList::Add`).
struct Vertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
};

/// The mesh of a graphic: vertices, and three indices for each triangle. It keeps its memory when cleared.
struct VertexSet {
    void Clear();

    void AddTriangle(int32_t first, int32_t second, int32_t third);

    /// Adds the corners, and the triangles (0, 1, 2) and (2, 3, 0) of them.
    void AddQuad(std::span<const Vertex, 4> corners);

    /// A quad with its corners in the order bottom left, top left, top right, bottom right.
    void AddRect(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color);

    /// Replaces the content of `stream` with three vertices for each triangle.
    void GetTriangleStream(std::vector<Vertex>& stream) const;
    void AddTriangleStream(std::span<const Vertex> stream);

    std::vector<Vertex> vertices;
    std::vector<int32_t> indices;
};

}  // namespace Host
