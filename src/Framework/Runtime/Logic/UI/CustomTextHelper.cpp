/*
 * Rewrites the text's triangle stream: it colours and shifts the existing glyph vertices, then
 * appends a quad for each underlined stretch of a line. Line and character positions come from the
 * text's generator, which knows nothing of the extra spacing, so the underlines add that spacing
 * themselves. The glyph they are textured with is requested whenever the text's material is
 * dirtied, and looked up again when the mesh is built.
 */
#include "Framework/Runtime/Logic/UI/CustomTextHelper.h"

#include <algorithm>
#include <array>

#include "Log/Runtime/VLog.h"

namespace Framework::Logic::UI {
namespace {

constexpr size_t VerticesPerCharacter = 6;

/// The characters of a line; the last line ends before `count`.
CustomTextHelper::IndexRange RangeOf(std::span<const Host::TextGenerator::Line> lines, size_t line, int32_t count) {
    // Lines starting at 0 and 5 with a count of 9 give 0 to 4 and 5 to 8.
    return {lines[line].firstCharacter, (line + 1 < lines.size() ? lines[line + 1].firstCharacter : count) - 1};
}

}  // namespace

VELKO_DESCRIBE(CustomTextHelper, Host::MeshEffect) {
    VELKO_FIELDS(useGradientColor, gradientColor1, gradientColor2, gradientColor3, gradientColor4);
    VELKO_FIELDS(useAlign, wordSpace, lineSpace);
    VELKO_FIELDS(useUnderline, ignoreBreakSign, lineHeight, lineHeightJustify, lineOffset, lineColor);
    VELKO_FIELDS(lineAlignToMiddle, useCustomLineIndexArray, customLineIndexArray);
}

void CustomTextHelper::OnWake() {
    text = Owner()->GetComponent<Host::Text>();
    if (text) text->materialDirtied.Add(Core::Bind(this, &CustomTextHelper::RequestUnderlineGlyph));
}

void CustomTextHelper::OnDestroy() {
    if (text) text->materialDirtied.Remove(Core::Bind(this, &CustomTextHelper::RequestUnderlineGlyph));
}

std::optional<Host::Glyph> CustomTextHelper::UnderlineGlyph() const {
    const Host::TextStyle& style = text->Style();
    if (!style.font || !style.font->HasCharacter(U'*')) return std::nullopt;
    return style.font->GetGlyph(U'*', static_cast<float>(style.fontSize), style.fontStyle);
}

void CustomTextHelper::ModifyMesh(Host::VertexSet& mesh) {
    if (!IsRunning() || !text || !(useUnderline || useAlign || useGradientColor)) return;
    // A rect without area leaves the mesh as it came.
    if (const Host::Rect rect = text->GetRectLayout()->GetRect(); rect.width <= 0 || rect.height <= 0) return;

    std::vector<Host::Vertex>& stream = ScratchStream();
    mesh.GetTriangleStream(stream);
    if (useAlign || useGradientColor) ColorAndSpace(stream);
    // Comes last, since the step before finds characters by vertex index and would recolour the
    // underline quads as if they were glyphs.
    if (useUnderline) AddUnderlines(stream);
    mesh.Clear();
    mesh.AddTriangleStream(stream);
}

void CustomTextHelper::ColorAndSpace(std::vector<Host::Vertex>& stream) const {
    // One colour for each of the six vertices, in the order top left, top right, bottom right,
    // bottom right, bottom left, top left. The corners that the two triangles share thus get equal
    // colours.
    const std::array gradientColors{gradientColor1, gradientColor2, gradientColor4,
                                    gradientColor4, gradientColor3, gradientColor1};
    for (size_t index = 0; useGradientColor && index < stream.size(); ++index) {
        stream[index].color = gradientColors[index % VerticesPerCharacter];
    }

    const auto lines = text->Generator().Lines();
    const auto count = static_cast<int32_t>(text->Generator().Characters().size());
    for (size_t line = 0; useAlign && line < lines.size(); ++line) {
        const auto [first, last] = RangeOf(lines, line, count);
        const size_t begin = static_cast<size_t>(first) * VerticesPerCharacter;
        // Held to the stream's size, since the generator may list more characters than the mesh
        // has vertices for.
        const size_t end = std::min(static_cast<size_t>(last + 1) * VerticesPerCharacter, stream.size());
        for (size_t index = begin; index < end; ++index) {
            const size_t column = (index - begin) / VerticesPerCharacter;
            // With wordSpace 2 and lineSpace -5, the third character of the second line moves by
            // (4, -5). The first character of the first line stays put.
            stream[index].position += Host::Vector3(wordSpace, lineSpace, 0) * Host::Vector3(column, line, 0);
        }
    }
}

void CustomTextHelper::AddUnderlines(std::vector<Host::Vertex>& stream) const {
    const auto glyph = UnderlineGlyph();
    if (!glyph) VLog::LogWarning("GetCharacterInfo failed");
    // Without the glyph the underline is still drawn, textured from the point (0, 0).
    const Host::Vector2 uv = glyph ? glyph->uv.Center() : Host::Vector2();

    const auto lines = text->Generator().Lines();
    const int32_t visible = text->Generator().VisibleCharacterCount();
    const std::u16string textChars = ignoreBreakSign ? Core::ToUtf16(text->GetText()) : u"";
    const std::array everything{IndexRange{0, visible}};
    for (const auto [a, b] : useCustomLineIndexArray ? std::span<const IndexRange>(customLineIndexArray) : everything) {
        for (size_t line = 0; line < lines.size(); ++line) {
            const auto [first, last] = RangeOf(lines, line, visible);
            const int32_t start = std::max(first, std::min(a, b));
            int32_t end = std::min(last, std::max(a, b));
            // If the line feed was all there was, end drops below start and nothing is drawn.
            if (end >= start && end < std::ssize(textChars) && textChars[static_cast<size_t>(end)] == u'\n') --end;
            if (end >= start) AddSegment(stream, line, {start, end}, uv);
        }
    }
}

void CustomTextHelper::AddSegment(std::vector<Host::Vertex>& stream, size_t line, IndexRange range,
                                  Host::Vector2 uv) const {
    const auto characters = text->Generator().Characters();
    const Host::TextGenerator::Line& info = text->Generator().Lines()[line];
    const float pixelsPerUnit = text->PixelsPerUnit();
    // Repeats the shift that ColorAndSpace gave the glyphs, so the two must change together or the
    // underline drifts from its text.
    const auto cursorOf = [&](int32_t character) {
        const float spacing = useAlign ? wordSpace * static_cast<float>(character - info.firstCharacter) : 0;
        return characters[static_cast<size_t>(character)].cursor.x / pixelsPerUnit + spacing;
    };
    // The generator's values are in pixels, hence the division; lineSpace is already in mesh
    // units. With top 40, height 20, offset 2 and 2 pixels per unit, this is 9, or 14 when aligned
    // to the middle.
    const float bottom = (info.top - (lineAlignToMiddle ? info.height / 2 : info.height) - lineOffset) / pixelsPerUnit +
                         (useAlign ? lineSpace * static_cast<float>(line) : 0);

    const float left = cursorOf(range.x);
    const float right = cursorOf(range.y) + characters[static_cast<size_t>(range.y)].width / pixelsPerUnit;
    // With bottom at 9 and lineHeight 2, the quad spans 10 to 8 when justified and 9 to 7
    // otherwise.
    const float top = bottom + (lineHeightJustify ? lineHeight / 2 : 0);
    const float low = top - lineHeight;
    const auto at = [&](float x, float y) {
        return Host::Vertex{.position = {x, y, 0}, .color = lineColor, .uv0 = {uv, 0, 0}};
    };
    stream.insert(stream.end(),
                  {at(left, top), at(right, top), at(right, low), at(left, top), at(right, low), at(left, low)});
}

}  // namespace Framework::Logic::UI
