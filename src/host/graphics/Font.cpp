/*
 * Finds characters in a list of font files, measures them, and draws them into one texture per
 * font. A glyph that is not yet cached is drawn as coverage by the face that has its character,
 * widened if bold, averaged down, and put into a row of the texture. When no row is left, the
 * texture and the cached glyphs are dropped together and a count shared by all fonts rises, so
 * whoever keeps glyphs must watch that count. Measuring has its own font handle and does not
 * depend on the sizes drawn.
 */
#include "host/graphics/Font.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "core/Console.h"
#include "core/Numbers.h"
#include "core/text/Text.h"
#include "host/assets/Resources.h"
#include "host/loop/Time.h"
#include "host/system/Settings.h"

namespace Host {
namespace {

/// The Chinese font has Latin letters too, but its apostrophe is a whole character wide and its "ờ" has the wrong tone.
constexpr const char* DefaultFiles =
    "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf:"
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc:/usr/share/fonts/opentype/tlwg/Loma.otf";

// Advances come in whole pixels, so a large size keeps the rounding small: 1024 pixels here are
// 0.5 for a size of 1.
constexpr int MeasuringSize = 2048;
constexpr float LargestGlyph = 256;  ///< A larger one is this one, stretched.
// A part of the size, added to both the ink and the advance, so that bold letters keep their gaps:
// 2 pixels at size 50.
constexpr float BoldWidening = 0.04F;
constexpr int32_t SmallestTexture = 512;
constexpr int32_t LargestTexture = 4096;

uint32_t restarts = 0;

/// How much of each pixel a glyph covers. Rows go upwards.
struct Coverage {
    // Counted from the corner of the box, not from the pen, and not checked.
    [[nodiscard]] uint8_t& At(int32_t x, int32_t y) { return values[static_cast<size_t>(y * box.width + x)]; }

    PixelRect box;  ///< From the pen.
    std::vector<uint8_t> values;
};

Coverage Blank(PixelRect box) { return {box, std::vector<uint8_t>(static_cast<size_t>(box.width * box.height))}; }

// Spreads each pixel over the `extra` ones to its right and keeps the greatest value, as a sum
// could overflow a byte. With an extra of 1, the row 0, 200, 50 becomes 0, 200, 200, 50.
Coverage Widened(Coverage glyph, int32_t extra) {
    Coverage wide = Blank({glyph.box.x, glyph.box.y, glyph.box.width + extra, glyph.box.height});
    for (int32_t y = 0; y < glyph.box.height; ++y) {
        for (int32_t x = 0; x < glyph.box.width; ++x) {
            for (int32_t to = x; to <= x + extra; ++to) wide.At(to, y) = std::max(wide.At(to, y), glyph.At(x, y));
        }
    }
    return wide;
}

/// Averages squares of `samples` pixels a side, and leaves a clear pixel all round for filtering.
Coverage Reduced(Coverage glyph, int32_t samples) {
    // Rounds down below zero too: with 4 samples, -1 and -4 fall in cell -1, and -5 in cell -2.
    // Plain division would put -1 and 1 in the same cell.
    const auto cell = [samples](int32_t fine) { return (fine - (fine < 0 ? samples - 1 : 0)) / samples; };
    const PixelRect& fine = glyph.box;
    const int32_t left = cell(fine.x) - 1;
    const int32_t bottom = cell(fine.y) - 1;
    // The last cell, the clear one after it, and one more to make a count. With 4 samples, pixels
    // -2 to 4 lie in cells -1 to 1; `left` is -2 and the width is 5.
    Coverage small = Blank({left, bottom, cell(fine.x + fine.width - 1) + 2 - left,  //
                            cell(fine.y + fine.height - 1) + 2 - bottom});
    // Wider than a byte, since 16 full samples add up to 4080, which the division turns back into
    // 255.
    std::vector<int32_t> sums(small.values.size());
    for (int32_t y = 0; y < fine.height; ++y) {
        for (int32_t x = 0; x < fine.width; ++x) {
            const int32_t place = (cell(fine.y + y) - bottom) * small.box.width + cell(fine.x + x) - left;
            sums[static_cast<size_t>(place)] += glyph.At(x, y);
        }
    }
    std::ranges::transform(sums, small.values.begin(),
                           [samples](int32_t sum) { return static_cast<uint8_t>(sum / (samples * samples)); });
    return small;
}

}  // namespace

/// One font file, open twice: at a fixed large size for measuring, and at the size of the last glyph drawn.
class Font::Face {
public:
    explicit Face(const Core::Path& file) : m_measuring(Open(file)), m_drawing(Open(file)) {}

    [[nodiscard]] bool Has(char32_t character) const {
        return TTF_GlyphIsProvided32(m_measuring.get(), character) != 0;
    }

    [[nodiscard]] float Advance(char32_t character) const {
        int advance = 0;
        TTF_GlyphMetrics32(m_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringSize;
    }

    [[nodiscard]] float Kerning(char32_t previous, char32_t character) const {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(m_measuring.get(), previous, character)) /
               MeasuringSize;
    }

    [[nodiscard]] Coverage Draw(char32_t character, int size) {
        // The size is set anew only when it differs from that of the last glyph.
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_drawing.get(), size);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(m_drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);
        // White on black in this mode gives one byte a pixel, from 0 for the background to 255,
        // which is read as coverage below.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Shaded(m_drawing.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}),
            SDL_FreeSurface);
        if (!line) return {};

        // The surface is a whole line of text, which has grown to the left and upwards if the glyph reaches out of it.
        const int baseline = std::max(TTF_FontAscent(m_drawing.get()), top);
        const auto at = [&](int x, int y) { return static_cast<const uint8_t*>(line->pixels)[y * line->pitch + x]; };
        SDL_Rect ink{};
        // The union with an empty rectangle is the other one, so the box starts at the first inked
        // pixel. Without any ink it stays empty, and so does the result.
        for (int y = 0; y < line->h; ++y) {
            for (int x = 0; x < line->w; ++x) {
                const SDL_Rect pixel{x, y, 1, 1};
                if (at(x, y) != 0) SDL_UnionRect(&ink, &pixel, &ink);
            }
        }
        // Column 0 is the pen, or `left` if the glyph starts before it. The bottom is counted up
        // from the baseline: with a baseline of 40 and 35 rows of ink from row 10, it is -5.
        Coverage glyph = Blank({ink.x + std::min(left, 0), baseline - ink.y - ink.h, ink.w, ink.h});
        for (int y = 0; y < ink.h; ++y) {
            // The surface begins with its top row, coverage with its bottom one.
            for (int x = 0; x < ink.w; ++x) glyph.At(x, ink.h - 1 - y) = at(ink.x + x, ink.y + y);
        }
        return glyph;
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Handle Open(const Core::Path& file) {
        if (TTF_WasInit() == 0) TTF_Init();
        Handle font(TTF_OpenFont(file.c_str(), MeasuringSize), TTF_CloseFont);
        if (!font) throw Core::IoError(Core::Format("The font {0} cannot be opened: {1}", file, SDL_GetError()));
        // Hinting would fit the outlines to the pixels of each size, and widths measured at one
        // size would no longer scale to another.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    Handle m_measuring;
    Handle m_drawing;
    // Both handles are opened at this size, so drawing at it first needs no change.
    int m_size = MeasuringSize;
};

VELKO_DESCRIBE(Font, Asset) { VELKO_FIELDS(files); }

Font::Font() = default;
Font::~Font() = default;

const std::shared_ptr<Font>& Font::Default() {
    // Never freed, so the font stays usable while other static objects are destroyed at exit. The
    // setting is read once, on the first call.
    static const auto& shared = *new auto([] {
        auto font = std::make_shared<Font>();
        font->files = Core::Split(Settings::GetOr("ui.fonts", DefaultFiles), ':');
        return font;
    }());
    return shared;
}

const Font::Character& Font::Find(char32_t character) {
    if (const auto known = m_characters.find(character); known != m_characters.end()) return known->second;
    // Some character is always entered right after this, so the files are opened once, and a later
    // change to `files` has no effect.
    if (m_characters.empty()) {
        for (const std::string& file : files) {
            Core::Guarded([&] { m_faces.push_back(std::make_unique<Face>(Resources::Locate(file).value_or(file))); });
        }
    }
    // Entered even when no file could be opened; it then has no face and no width. References into
    // the map survive its growth.
    Character& added = m_characters[character];
    if (m_faces.empty()) return added;
    const auto face = std::ranges::find_if(m_faces, [&](const auto& each) { return each->Has(character); });
    added.exists = face != m_faces.end();
    // A character that no face has is still measured and drawn with the first one, though `exists`
    // is false.
    added.face = (added.exists ? *face : m_faces.front()).get();
    added.advance = added.face->Advance(character);
    return added;
}

uint32_t Font::Restarts() { return restarts; }

bool Font::HasCharacter(char32_t character) { return Find(character).exists; }

float Font::Advance(char32_t character, FontStyle style) {
    const float advance = Find(character).advance;
    // A character that does not move the pen, such as a combining mark, must not do so in bold
    // either.
    return style == FontStyle::Bold && advance > 0 ? advance + BoldWidening : advance;
}

float Font::Kerning(char32_t previous, char32_t character) {
    // A font file knows only pairs of its own characters, so two from different faces get no
    // kerning.
    const Face* face = Find(previous).face;
    return face && face == Find(character).face ? face->Kerning(previous, character) : 0;
}

Glyph Font::GetGlyph(char32_t character, float pixelSize, FontStyle style, float penFraction) {
    // At 512 the box of the glyph for 256 is doubled and its UV kept. The pen's fraction is left
    // out.
    if (pixelSize > LargestGlyph) {
        const auto [box, uv] = GetGlyph(character, LargestGlyph, style);
        const float stretch = pixelSize / LargestGlyph;
        return {{box.x * stretch, box.y * stretch, box.width * stretch, box.height * stretch}, uv};
    }
    // Small glyphs are drawn larger and averaged down: size 20 is drawn at 80 and reduced by 4.
    const int32_t samples = pixelSize <= 48 ? 4 : pixelSize <= 96 ? 2 : 1;
    const auto size = Core::RoundToEven<uint16_t>(pixelSize * static_cast<float>(samples));
    // In samples, and never a whole pixel: a fraction of 0.5 is 2 of 4 samples, and with one
    // sample the shift is always 0.
    const int32_t shift =
        std::min<int32_t>(Core::SaturatingCast<uint8_t>(penFraction * static_cast<float>(samples)),  //
                          samples - 1);
    // The samples belong in the key, because sizes 40 and 80 are both drawn at 160, but reduced by
    // 4 and by 2.
    const uint64_t key = uint64_t{character} << 32 | uint64_t{size} << 16 |
                         static_cast<uint64_t>(samples << 8 | shift << 4 | static_cast<int32_t>(style));
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;

    Face* face = Find(character).face;
    Coverage drawn = face && size > 0 ? face->Draw(character, size) : Coverage();
    // Remembers the blank, so that a space is not drawn again each time.
    if (drawn.values.empty()) return m_glyphs[key];
    // Widening and shift count in samples, so both must come before the reduction, which makes
    // fractions of a pixel of them. At 80 the widening is 3 samples, three quarters of a pixel.
    if (style == FontStyle::Bold) drawn = Widened(std::move(drawn), Core::RoundToEven<int32_t>(size * BoldWidening));
    drawn.box.x += shift;
    drawn = Reduced(std::move(drawn), samples);

    // This may clear `m_glyphs` and resize the texture, so the entry is made, and the UV worked
    // out, only afterwards.
    const PixelRect place = Reserve(drawn.box.width, drawn.box.height);
    for (int32_t y = 0; y < place.height; ++y) {
        for (int32_t x = 0; x < place.width; ++x) {
            m_texture->SetPixel(place.x + x, place.y + y, {255, 255, 255, drawn.At(x, y)});
        }
    }
    m_texture->Apply();

    const auto scaled = [](PixelRect rect, float factor) {
        const Vector4 edges = Vector4(rect.x, rect.y, rect.width, rect.height) * factor;
        return Rect{edges.x, edges.y, edges.z, edges.w};
    };
    // One factor serves both axes because the texture is square: 64 pixels of 512 are 0.125.
    return m_glyphs[key] = {scaled(drawn.box, 1), scaled(place, 1 / m_texture->Size().x)};
}

PixelRect Font::Reserve(int32_t width, int32_t height) {
    // The next row starts above the tallest glyph of this one: after heights of 20 and 30 from 0,
    // at 30.
    if (m_shelf.width + width > m_texture->Width()) m_shelf = {.y = m_shelf.y + m_shelf.height};
    // The texture starts out 0 by 0, so the first glyph leads here as well and gives it its first
    // size.
    if (m_shelf.y + height > m_texture->Height()) BeginAnew();
    const PixelRect place{m_shelf.width, m_shelf.y, width, height};
    m_shelf.width += width;
    m_shelf.height = std::max(m_shelf.height, height);
    return place;
}

void Font::BeginAnew() {
    // Filling up twice in one frame shows that it is the glyphs in use that do not fit, not those of the past.
    const bool tooSmall = std::exchange(m_frameBegun, Time::FrameCount()) == Time::FrameCount();
    const int32_t side = std::clamp(m_texture->Width() * (tooSmall ? 2 : 1), SmallestTexture, LargestTexture);
    m_texture->Resize(side, side);
    // White though clear, so that filtering at a glyph's edge changes its alpha and not its
    // colour.
    std::ranges::fill(m_texture->Pixels(), Color32{255, 255, 255, 0});
    // These point at pixels that are gone. The measured characters do not depend on the texture
    // and stay.
    m_glyphs.clear();
    m_shelf = {};
    ++restarts;
}

}  // namespace Host
