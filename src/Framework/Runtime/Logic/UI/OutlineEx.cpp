/*
 * Pushes the corners of each triangle outwards by the outline's width and writes the shader's data
 * into its vertices. `OnWake` fixes the width, `ModifyMesh` derives the offsets from font size and
 * screen, and `Enlarge` stores both in each vertex. Without a text the width stays 0, so nothing
 * grows.
 */
#include "Framework/Runtime/Logic/UI/OutlineEx.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "host/display/Screen.h"

namespace Framework::Logic::UI {
namespace {

using Host::Vector2;

struct Edge {
    Edge(const Host::Vertex& from, const Host::Vertex& to)
        : along(to.position - from.position), uv(to.uv0 - from.uv0) {}

    // Keeps edges of almost no length out of the divisions below; they count as not flat and give
    // no change in texture coordinates.
    [[nodiscard]] bool HasLength() const { return glm::length(along) > 1e-5F; }
    [[nodiscard]] float Flatness() const { return HasLength() ? std::abs(along.x) / glm::length(along) : 0; }

    /// How the texture coordinates change for each unit to the right (axis 0) or upwards (axis 1).
    [[nodiscard]] Vector2 UvPerUnit(int axis) const {
        // The sign makes the edge's direction irrelevant: 20 units right with u rising by 0.1, or
        // 20 left with u falling by 0.1, both give 0.005. Both coordinates are kept, since a glyph
        // may lie turned in its texture.
        return HasLength() ? uv / glm::length(along) * (along[axis] > 0 ? 1.0F : -1.0F) : Vector2();
    }

    Vector2 along;
    Vector2 uv;
};

}  // namespace

VELKO_DESCRIBE(OutlineEx, Host::MeshEffect) { VELKO_FIELDS(m_min, m_max); }
VELKO_DESCRIBE(OutlineEx_Custom, OutlineEx) { VELKO_FIELDS(m_width, m_customMin, m_customMax); }

void OutlineEx::OnWake() {
    m_text = Owner()->GetComponent<Host::Text>();
    if (m_text) m_outlineWidth = GetOutlineWidth();
}

void OutlineEx::OnEnable() {
    MeshEffect::OnEnable();
    ForceRefreshCanvas();
}

void OutlineEx::RequestChannels() {
    using namespace Host::VertexChannels;
    const auto canvas = GetGraphic() ? GetGraphic()->GetCanvas() : nullptr;
    // Without a canvas the flag stays off, so the next mesh tries again.
    if (!canvas || std::exchange(m_isSeting, true)) return;
    canvas->additionalChannels |= TexCoord1 | TexCoord2 | TexCoord3 | Tangent | Normal;
}

void OutlineEx::ModifyMesh(Host::VertexSet& mesh) {
    if (!IsRunning()) return;
    RequestChannels();
    if (m_text) {
        const auto fontSize = static_cast<float>(m_text->Style().fontSize);
        // Font size 40 gives a share of 0.2, so the default third components 0.5 and 3 blend to 1;
        // a screen 2160 wide doubles that to 2.
        const float share = std::clamp((fontSize - m_minFont) / (m_maxFont - m_minFont), 0.0F, 1.0F);
        m_offset = (GetMin() + share * (GetMax() - GetMin())) * (Host::Screen::Size().x / 1080);
    }

    std::vector<Host::Vertex>& stream = ScratchStream();
    mesh.GetTriangleStream(stream);
    for (std::span rest = stream; rest.size() >= 3; rest = rest.subspan(3)) Enlarge(rest.first<3>());
    mesh.Clear();
    mesh.AddTriangleStream(stream);
}

void OutlineEx::Enlarge(std::span<Host::Vertex, 3> triangle) const {
    const auto lowest = [&](auto channel) {
        return Vector2(glm::min(glm::min(triangle[0].*channel, triangle[1].*channel), triangle[2].*channel));
    };
    const auto highest = [&](auto channel) {
        return Vector2(glm::max(glm::max(triangle[0].*channel, triangle[1].*channel), triangle[2].*channel));
    };
    // The centre and bounds must be taken before the loop overwrites the vertices. Both halves of
    // an upright quad have the same bounds, so each can be enlarged alone and their shared corners
    // still meet.
    const Vector2 centre = (lowest(&Host::Vertex::position) + highest(&Host::Vertex::position)) / 2.0F;
    const Vector2 uvMin = lowest(&Host::Vertex::uv0);
    const Vector2 uvMax = highest(&Host::Vertex::uv0);

    const Edge first(triangle[0], triangle[1]);
    const Edge second(triangle[1], triangle[2]);
    const bool firstIsX = first.Flatness() > second.Flatness();
    const Vector2 uvPerX = (firstIsX ? first : second).UvPerUnit(0);
    const Vector2 uvPerY = (firstIsX ? second : first).UvPerUnit(1);
    const auto changes = [&](int axis) { return second.along[axis] != 0 || second.uv[axis] != 0; };
    // The value is 2 if the second edge changes along both axes, counting position and texture
    // together. A diagonal does, and so does a level edge whose texture coordinates run along v.
    const float accept = changes(0) && changes(1) ? 2 : 0;

    for (Host::Vertex& vertex : triangle) {
        const Vector2 push(vertex.position.x > centre.x ? m_outlineWidth : -m_outlineWidth,
                           vertex.position.y > centre.y ? m_outlineWidth : -m_outlineWidth);
        vertex.position += Host::Vector3(push, 0);
        // Moving the texture coordinates along with the corner keeps the glyph's drawn size: at
        // 0.005 a unit, a push of -10 takes u from 0.1 to 0.05.
        vertex.uv0 = {Vector2(vertex.uv0) + uvPerX * push.x + uvPerY * push.y, 0, 0};
        vertex.uv1 = {uvMin, 0, 0};
        vertex.uv2 = {uvMax, 0, 0};
        vertex.uv3 = {m_outlineWidth, accept, 0, 0};
        vertex.tangent = m_offset;
    }
}

}  // namespace Framework::Logic::UI
