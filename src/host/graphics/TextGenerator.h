#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "host/graphics/Font.h"
#include "host/graphics/VertexSet.h"

namespace Host {

// clang-format off
enum class TextAnchor : int32_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on
VELKO_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

/// How a text is set.
struct TextStyle {
    VELKO_CLASS(TextStyle);

    bool operator==(const TextStyle&) const = default;

    std::shared_ptr<Font> font = Font::Default();
    int32_t fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;      ///< Lines break where they would leave the rectangle.
    bool truncate = true;  ///< Lines that would leave it at the bottom are dropped.
    bool bestFit = false;  ///< The largest size between the next two at which all fits takes the place of `fontSize`.
    int32_t bestFitMinSize = 10;
    int32_t bestFitMaxSize = 40;
};

struct TextSettings : TextStyle {
    Rect rect{};  ///< In the units of the font size.
    Color color = Color::White();
    float pixelsPerUnit = 1;
};

/// Sets a text into a rectangle. What it reports is in pixels, and counts characters in UTF-16 units.
///
/// Lines break at line feeds, after blanks and hyphens, between Chinese and Japanese characters except where
/// punctuation would be stranded, and before Thai leading vowels; a word that is wider than the rectangle breaks
/// anywhere. Nothing is shaped: each character is one glyph, and text runs from left to right.
class TextGenerator {
public:
    struct Character {
        Vector2 cursor;  ///< Its left edge, at the top of its line.
        float width = 0;
    };

    struct Line {
        int32_t firstCharacter = 0;
        float height = 0;
        float top = 0;
        float leading = 0;  ///< The gap to the next line.
    };

    void Populate(std::string_view text, const TextSettings& settings);

    /// The room that the text needs at `fontSize`, in units: wrapped at the rectangle's width, if it wraps.
    [[nodiscard]] static Vector2 Measure(std::string_view text, const TextSettings& settings);

    /// One for each character, visible or not.
    [[nodiscard]] std::span<const Character> Characters() const { return m_characters; }

    /// The visible lines, and how many characters they hold.
    [[nodiscard]] std::span<const Line> Lines() const { return m_lines; }
    [[nodiscard]] int32_t VisibleCharacterCount() const { return m_visibleCount; }

    /// Four for each character: top left, top right, bottom right, bottom left. What draws nothing has no area.
    [[nodiscard]] std::span<const Vertex> Vertices() const { return m_vertices; }

    /// The size that was used.
    [[nodiscard]] int32_t FontSize() const { return m_fontSize; }

private:
    class Paragraph;

    void Place(const Paragraph& paragraph, const TextSettings& settings);
    void AddCharacter(Character character, Vector2 pen, const Glyph& glyph, Color32 color);

    std::vector<Character> m_characters;
    std::vector<Line> m_lines;
    std::vector<Vertex> m_vertices;
    int32_t m_visibleCount = 0;
    int32_t m_fontSize = 0;
};

}  // namespace Host
