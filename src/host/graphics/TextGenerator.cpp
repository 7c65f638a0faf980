/*
 * A text is first turned into units, one for each UTF-16 unit, with advances measured at a font
 * size of 1. Those units are then broken into runs, one for each line, for whatever size is
 * wanted, which lets the best fit try many sizes without asking the font again. Placing walks the
 * runs from the top and writes lines, characters and four vertices for each character. Measuring
 * stops after the breaking and places no glyphs.
 */
#include "host/graphics/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Host {
namespace {

/// Lets a text fit a rectangle that was made to its measure.
constexpr float Tolerance = 0.01F;
constexpr int32_t LargestBestFit = 500;
constexpr char32_t NoBreakSpace = 0xA0;
constexpr char32_t ZeroWidthSpace = 0x200B;

bool IsAmong(char32_t character, std::u32string_view all) { return all.find(character) != all.npos; }
bool IsBlank(char32_t character) { return character <= ' ' || character == ZeroWidthSpace || character == 0x3000; }

bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

// The order of the tests matters. A blank never starts a line, so blanks stay at the end of the
// line before; a no-break space forbids a break on both sides; and the punctuation rules come
// before the ideographic one, which would otherwise allow a break there.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || before == NoBreakSpace || after == NoBreakSpace) return false;
    if (IsBlank(before)) return true;
    if (IsAmong(after, U",.!?:;)]}%，。、！？：；）】》」』”’…ー々っゃゅょッャュョ")) return false;
    if (IsAmong(before, U"([{（【《「『“‘")) return false;
    return before == '-' || IsIdeographic(before) || IsIdeographic(after) || IsAmong(after, U"เแโใไ");
}

float HeightOf(size_t lineCount, float size, const TextStyle& style) {
    return size * Font::LineHeight * (1 + static_cast<float>(lineCount - 1) * style.lineSpacing);
}

}  // namespace

/// A text measured at a size of 1, which can then be broken into lines for any size.
class TextGenerator::Paragraph {
public:
    struct Unit {
        char32_t shown = 0;  ///< 0 for what draws nothing.
        float advance = 0;
        bool blank = false;
        bool endsLine = false;
        bool mayStartLine = false;
    };

    struct Run {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;  ///< Without the blanks at its end.
    };

    /// One serves all generators, so that setting a text allocates nothing once it is warm.
    static Paragraph& Of(std::string_view text, const TextStyle& style) {
        // Each call overwrites the units of the one before, so a paragraph must be finished with
        // before the next text is measured.
        static auto& shared = *new Paragraph;
        shared.units.clear();
        for (char32_t previous = 0; !text.empty();) {
            const char32_t character = Core::TakeCodePoint(text);
            shared.Append(previous, character, style);
            previous = character;
        }
        return shared;
    }

    void Break(float size, const TextSettings& settings) {
        // The advances are for a size of 1, so the width is scaled down instead: 200 units at size
        // 20 leave room for about 10.
        const float room = settings.wrap ? (settings.rect.width + Tolerance) / size  //
                                         : std::numeric_limits<float>::infinity();
        runs.clear();
        // Each run takes at least one unit, even one wider than the room, so the loop ends.
        for (size_t begin = 0; begin < units.size(); begin = runs.back().end) runs.push_back(TakeRun(begin, room));
        // An empty text, or one that ends in a line feed, still has an empty last line. This also
        // keeps the runs from being empty, which the maximum in Extent relies on.
        if (units.empty() || units.back().endsLine) runs.push_back({units.size(), units.size()});
    }

    [[nodiscard]] Vector2 Extent(float size, const TextStyle& style) const {
        return {std::ranges::max(runs, {}, &Run::width).width * size, HeightOf(runs.size(), size, style)};
    }

    // Tries sizes downwards in steps of 1 and stops at the first that fits. The smallest size is
    // returned without being tried, so the text may still be too large at it. The runs are left as
    // broken for the last size tried, so the caller has to break again.
    int32_t BestFit(const TextSettings& settings) {
        int32_t size = std::min(settings.bestFitMaxSize, LargestBestFit);
        for (; size > std::max(settings.bestFitMinSize, 1); --size) {
            Break(static_cast<float>(size), settings);
            const Vector2 excess = Extent(static_cast<float>(size), settings) - settings.rect.Size();
            if (excess.x <= Tolerance && excess.y <= Tolerance) break;
        }
        return size;
    }

    std::vector<Unit> units;
    std::vector<Run> runs;

private:
    void Append(char32_t previous, char32_t character, const TextStyle& style) {
        Unit unit{.blank = IsBlank(character), .endsLine = character == '\n'};
        unit.mayStartLine = !units.empty() && MayBreakBetween(previous, character);
        if (character == '\t' || character == NoBreakSpace) {
            unit.advance = style.font->Advance(' ', style.fontStyle) * (character == '\t' ? 4.0F : 1.0F);
        } else if (character >= ' ' && character != ZeroWidthSpace) {
            unit.shown = character;
            unit.advance = style.font->Advance(character, style.fontStyle);
            // Kerning widens or narrows the character before, since that moves this one's left
            // edge.
            if (!units.empty() && units.back().shown) units.back().advance += style.font->Kerning(previous, character);
        }
        units.push_back(unit);
        // Such a character takes two UTF-16 units. The empty second unit keeps indices in step
        // with them, and having no advance, it cannot be what overflows a line.
        if (character > 0xFFFF) units.emplace_back();
    }

    [[nodiscard]] Run TakeRun(size_t begin, float room) const {
        Run run{begin, begin};
        Run atLastBreak = run;
        for (float pen = 0; run.end < units.size();) {
            const Unit& unit = units[run.end];
            // Remembers the run as it was before this unit, which is where the line ends if a
            // later unit does not fit.
            if (unit.mayStartLine) atLastBreak = run;
            pen += unit.advance;
            // Blanks move the pen but neither overflow the line nor count in its width, so they
            // may hang over the edge.
            if (!unit.blank && unit.advance > 0) {
                // With a room of 5 and advances of 1, "ab cde" overflows at "e" and goes back to
                // the break before "c": the run holds 3 units and has a width of 2. Without a
                // break since the start, the word is cut here.
                if (pen > room && run.end > begin) return atLastBreak.end > begin ? atLastBreak : run;
                run.width = pen;
            }
            ++run.end;
            if (unit.endsLine) break;
        }
        return run;
    }
};

VELKO_DESCRIBE(TextStyle) {
    VELKO_FIELDS(font, fontSize, fontStyle, alignment, lineSpacing, wrap, truncate, bestFit, bestFitMinSize,
                 bestFitMaxSize);
}

Vector2 TextGenerator::Measure(std::string_view text, const TextSettings& settings) {
    if (!settings.font) return {};
    const auto size = static_cast<float>(std::max(settings.fontSize, 1));
    Paragraph& paragraph = Paragraph::Of(text, settings);
    paragraph.Break(size, settings);
    return paragraph.Extent(size, settings);
}

void TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
    // Without a font everything is reset, so that nothing of an earlier text remains.
    if (!settings.font) {
        *this = {};
        return;
    }
    Paragraph& paragraph = Paragraph::Of(text, settings);
    m_fontSize = std::max(settings.bestFit ? paragraph.BestFit(settings) : settings.fontSize, 1);
    paragraph.Break(static_cast<float>(m_fontSize), settings);

    // When the font's texture begins anew on the way, the glyphs placed before that are void.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const uint32_t restarts = Font::Restarts();
        Place(paragraph, settings);
        if (Font::Restarts() == restarts) break;
    }
}

void TextGenerator::Place(const Paragraph& paragraph, const TextSettings& settings) {
    m_characters.clear();
    m_lines.clear();
    m_vertices.clear();

    const auto size = static_cast<float>(m_fontSize);
    size_t lineCount = paragraph.runs.size();
    // Drops lines from the bottom until the rest fits, which may leave none.
    while (settings.truncate && lineCount > 0 && HeightOf(lineCount, size, settings) > settings.rect.height + Tolerance)
        --lineCount;

    // The enumerators run row by row, three to a row: MiddleRight is 5, so its column is 2 and its
    // row 1, and the share is (1, 0.5).
    const auto anchor = static_cast<int32_t>(settings.alignment);
    const Vector2 share = Vector2(anchor % 3, anchor / 3) * 0.5F;  // Of the spare room, to the left and above.
    const float spareHeight = settings.rect.height - HeightOf(std::max<size_t>(lineCount, 1), size, settings);
    const float pixelSize = size * settings.pixelsPerUnit;
    const float lineHeight = pixelSize * Font::LineHeight;
    const Color32 color = Color32::From(settings.color);

    // The y axis points up, so the first line starts at the top edge less its share of the spare
    // height, and later lines subtract from that.
    Vector2 cursor(0, (settings.rect.Max().y - spareHeight * share.y) * settings.pixelsPerUnit);
    for (const Paragraph::Run& run : std::span(paragraph.runs).first(lineCount)) {
        m_lines.push_back({static_cast<int32_t>(run.begin), lineHeight, cursor.y,  //
                           lineHeight * (settings.lineSpacing - 1)});
        cursor.x = (settings.rect.x + (settings.rect.width - run.width * size) * share.x) * settings.pixelsPerUnit;
        for (const Paragraph::Unit& unit : std::span(paragraph.units).subspan(run.begin, run.end - run.begin)) {
            // The glyph sits on whole pixels, and the fraction lost in x goes to the font instead:
            // a cursor at 12.3 gives a pen at 12 and passes on 0.3.
            const Vector2 pen(std::floor(cursor.x), std::round(cursor.y - pixelSize * Font::Ascent));
            const Glyph glyph =
                unit.shown ? settings.font->GetGlyph(unit.shown, pixelSize, settings.fontStyle, cursor.x - pen.x)
                           : Glyph();
            AddCharacter({cursor, unit.advance * pixelSize}, pen, glyph, color);
            cursor.x += unit.advance * pixelSize;
        }
        cursor.y -= lineHeight * settings.lineSpacing;
    }
    // Counted before the dropped characters are added. Those follow at the last cursor with no
    // width, so that there is still one entry for each unit.
    m_visibleCount = static_cast<int32_t>(m_characters.size());
    while (m_characters.size() < paragraph.units.size()) AddCharacter({cursor}, cursor, {}, color);
}

void TextGenerator::AddCharacter(Character character, Vector2 pen, const Glyph& glyph, Color32 color) {
    m_characters.push_back(character);
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
        m_vertices.push_back({.position = {pen + glyph.box.Min() + glyph.box.Size() * corner, 0},
                              .color = color,
                              .uv0 = {glyph.uv.Min() + glyph.uv.Size() * corner, 0, 0}});
    }
}

}  // namespace Host
