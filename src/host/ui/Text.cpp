/*
 * Turns a string and its style into textured quads, and measures them for layout. A change of
 * either drops the cached sizes and marks the vertices dirty; the next mesh build runs the
 * generator in pixels and scales the result back to layout units.
 */
#include "host/ui/Text.h"

#include <array>
#include <cmath>

namespace Host {

VELKO_DESCRIBE(Text, Graphic) {
    type.Field("text", &Text::m_text);
    type.Field("style", &Text::m_style);
}

void Text::SetText(std::string text) {
    if (m_text == text) return;
    m_text = std::move(text);
    SetContentDirty();
}

void Text::SetStyle(const TextStyle& style) {
    if (m_style == style) return;
    m_style = style;
    SetContentDirty();
}

void Text::SetContentDirty() {
    m_preferredWidth.reset();
    m_measuredBox.reset();
    SetVerticesDirty();
}

TextSettings Text::GetGenerationSettings() const {
    return {m_style, GetRectLayout()->GetRect(), GetColor(), PixelsPerUnit()};
}

float Text::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

float Text::PreferredWidth() {
    if (!m_preferredWidth) {
        TextSettings settings{m_style};
        settings.wrap = false;
        m_preferredWidth = TextGenerator::Measure(m_text, settings).x;
    }
    return *m_preferredWidth;
}

float Text::PreferredHeight() {
    const Rect rect = GetRectLayout()->GetRect();
    // Height depends on the width at which lines wrap, so a change of the rectangle's height alone
    // reuses the measurement.
    if (!m_measuredBox || m_measuredBox->x != rect.width) {
        m_measuredBox = Vector2(rect.width, TextGenerator::Measure(m_text, {m_style, rect}).y);
    }
    return m_measuredBox->y;
}

std::shared_ptr<Texture> Text::MainTexture() const { return m_style.font ? m_style.font->GetTexture() : nullptr; }

bool Text::IsMeshStale(const Rect& rect, float pixelsPerUnit) const {
    // A mesh without indices has no glyphs that a font restart could displace, so it stays valid.
    return Graphic::IsMeshStale(rect, pixelsPerUnit) || (m_fontRestarts != Font::Restarts() && !Mesh().indices.empty());
}

void Text::Draw(DrawList& list, Matrix toScreen, float alpha) const {
    // The glyphs lie whole pixels from the origin, so they are sharp when that lies on a pixel.
    Vector4& origin = toScreen[3];
    // Dividing by w gives the place on the screen, and multiplying restores the homogeneous form:
    // 21 with w 2 is 10.5, rounds to 11 and is stored as 22.
    for (int axis = 0; axis < 2; ++axis) origin[axis] = std::round(origin[axis] / origin.w) * origin.w;
    Graphic::Draw(list, toScreen, alpha);
}

void Text::OnPopulateMesh(VertexSet& mesh) {
    Generate({m_style, MeshRect(), GetColor(), MeshPixelsPerUnit()});
    AddGeneratedQuads(mesh);
}

const TextGenerator& Text::Generate(const TextSettings& settings) {
    m_generator.Populate(m_text, settings);
    // Read after Populate, so a restart during it counts as seen.
    m_fontRestarts = Font::Restarts();
    return m_generator;
}

void Text::AddGeneratedQuads(VertexSet& mesh) const {
    const float unitsPerPixel = 1 / MeshPixelsPerUnit();
    // Four vertices make a quad, so their number must be a multiple of four.
    for (auto rest = m_generator.Vertices(); !rest.empty(); rest = rest.subspan(4)) {
        std::array quad{rest[0], rest[1], rest[2], rest[3]};
        for (Vertex& corner : quad) corner.position *= unitsPerPixel;
        mesh.AddQuad(quad);
    }
}

}  // namespace Host
