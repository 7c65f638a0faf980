#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/graphics/Texture.h"

namespace Host {

enum class FontStyle : int32_t { Normal, Bold };
VELKO_ENUM(FontStyle, Normal, Bold)

/// The picture of one character at one size.
struct Glyph {
    Rect box;  ///< In pixels, from the pen on the baseline. Empty for a blank.
    Rect uv;   ///< In the font's texture.
};

/// A list of font files, of which each character takes the first that has it, and one texture of the glyphs in use.
///
/// Widths are measured once and scale exactly, so that text breaks at the same places on every screen. Glyphs are drawn
/// for the size at which they are shown, and small ones for each quarter of a pixel that they may start at.
class Font final : public Asset {
    VELKO_CLASS(Font);

public:
    /// The height of a line, and the part of it above the baseline, for a size of 1.
    static constexpr float LineHeight = 1.2F;
    static constexpr float Ascent = 0.95F;

    Font();
    ~Font() override;

    /// Its files are the setting "ui.fonts", joined by ":". By default they cover all the framework's languages.
    [[nodiscard]] static const std::shared_ptr<Font>& Default();

    [[nodiscard]] bool HasCharacter(char32_t character);

    /// How far the pen moves, for a size of 1: past a character, and in addition between two.
    [[nodiscard]] float Advance(char32_t character, FontStyle style);
    [[nodiscard]] float Kerning(char32_t previous, char32_t character);

    /// Puts the glyph into the texture if it is not there. `penFraction` is how far into a pixel the pen stands.
    [[nodiscard]] Glyph GetGlyph(char32_t character, float pixelSize, FontStyle style, float penFraction = 0);

    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

    /// Rises when the texture of any font is full and begins anew, which voids the glyphs given before.
    [[nodiscard]] static uint32_t Restarts();

    /// Absolute, or packaged with the app. They are opened on first use; one that cannot be is logged and left out.
    std::vector<std::string> files;

private:
    class Face;

    struct Character {
        Face* face = nullptr;
        float advance = 0;
        bool exists = false;
    };

    const Character& Find(char32_t character);
    PixelRect Reserve(int32_t width, int32_t height);
    void BeginAnew();

    std::vector<std::unique_ptr<Face>> m_faces;
    std::unordered_map<char32_t, Character> m_characters;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
    std::shared_ptr<Texture> m_texture = std::make_shared<Texture>(0, 0);
    PixelRect m_shelf;  ///< The row of the texture that is being filled, as far as it is taken.
    int64_t m_frameBegun = -1;
};

}  // namespace Host
