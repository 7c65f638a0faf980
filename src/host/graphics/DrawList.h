#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/graphics/Texture.h"
#include "host/graphics/VertexSet.h"

namespace Host {

/// A picture as triangles in screen pixels, back to front. Meshes that follow each other with one texture and one
/// saturation make one batch. It keeps its memory when cleared.
struct DrawList {
    struct Point {
        Vector2 position;
        Color32 color;
        Vector2 uv;
    };

    struct Batch {
        std::shared_ptr<Texture> texture;  ///< Null for plain colour.
        float saturation = 1;
        size_t firstPoint = 0;
        size_t pointCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        std::optional<Rect> clip{};  ///< Nothing is drawn outside it.
    };

    void Clear();

    /// `toScreen` may project. Glyphs that an outline effect has grown for a shader are drawn outlined in black.
    void Add(const VertexSet& mesh, const Matrix& toScreen, Color tint, std::shared_ptr<Texture> texture,
             float saturation);

    Color background = Color::Black();
    std::vector<Point> points;
    std::vector<int32_t> indices;  ///< Counted from the first point of their batch.
    std::vector<Batch> batches;
};

}  // namespace Host
