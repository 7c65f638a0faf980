/*
 * Checks text layout and glyph drawing by two routes. Layout tests fill a TextGenerator directly
 * and read back its lines, characters and vertices, which are counted in UTF-16 units. Drawing
 * tests hang Text components on the fixture's canvas, capture the screen and look at the pixels.
 * Both rest on four vertices per unit, so that a unit's index leads to its quad.
 */
#include <algorithm>
#include <set>

#include "host/graphics/ImageCodec.h"
#include "host/ui/Text.h"

#include "support/ScreenTest.h"

namespace Host {
namespace {

using testing::ElementsAreArray;

class TextTest : public ScreenTest {
protected:
    Ref<Text> AddText(std::string content, Vector2 size, Vector2 position = {}) {
        const Ref<Text> text = SceneObject::Create("Text", canvas)->AddComponent<Text>();
        text->SetText(std::move(content));
        text->GetRectLayout()->SetSizeDelta(size);
        text->GetRectLayout()->SetAnchoredPosition(position);
        return text;
    }

    // The generator tells only where a line starts. Going from the last line to the first, the
    // tail is cut off the UTF-16 copy, so that what is left ends with the line before. "one two
    // three" at width 45 starts lines at 0 and 8: "three" is taken first, then "one two ".
    static std::vector<std::string> LinesOf(std::string_view text, float width) {
        TextGenerator generator;
        generator.Populate(text, {{.fontSize = 10}, {0, 0, width, 1000}});
        std::u16string rest = Core::ToUtf16(text);
        std::vector<std::string> lines;
        for (auto line = generator.Lines().rbegin(); line != generator.Lines().rend(); ++line) {
            lines.insert(lines.begin(), Core::ToUtf8(rest.substr(static_cast<size_t>(line->firstCharacter))));
            rest.resize(static_cast<size_t>(line->firstCharacter));
        }
        return lines;
    }

    Object canvas = SpawnCanvas();
};

TEST_F(TextTest, EveryLanguageHasItsGlyphsAndLeavesInk) {
    const std::vector<std::string> samples = {
        "English: The quick brown fox, AVATAR 12.50MB",
        "Español: ¿Descargar la actualización? ¡Sí, niño!",
        "简体中文：正在检查资源更新，请稍候……",
        "繁體中文：正在檢查資源更新，請稍候。",
        "日本語：リソースを確認しています。働く峠",
        "Français : Vérification à l’œuvre, ça coûte « 5 € »",
        "Deutsch: Größe der Änderungen prüfen",
        "Italiano: È già più di così, perché può",
        "русский: Проверка обновлений, ещё чуть-чуть",
        "한국어: 리소스 업데이트를 확인하는 중입니다",
        "ไทย: กำลังตรวจสอบที่นี่ เพื่อดาวน์โหลด",
        "Português: Verificação das atualizações, você",
        "Bahasa Indonesia: Memeriksa pembaruan",
        "Tiếng việt: Đang kiểm tra bản cập nhật, chờ ở giữa",
        "Türkçe: İndiriliyor, lütfen şimdi ağı açın",
    };
    Screen::SetSize(540, 960);
    std::vector<Ref<Text>> texts;
    for (const std::string& sample : samples) {
        // The size is read before the push, so the first text sits at 840 and the fifteenth at
        // -840. Steps of 120 keep the boxes, 100 high, from overlapping.
        texts.push_back(AddText(sample, {1040, 100}, {0, 840 - 120 * static_cast<float>(texts.size())}));
        texts.back()->SetStyle({.fontSize = 40, .alignment = TextAnchor::MiddleLeft});
    }
    const auto picture = Screen::Capture();
    KeepPicture("languages");

    for (const Ref<Text>& text : texts) {
        const std::u32string characters = Core::ToUtf32(text->GetText());
        // This index counts code points, the mesh UTF-16 units. They agree because the samples
        // hold nothing above U+FFFF; an emoji would shift the quads after it.
        for (size_t index = 0; index < characters.size(); ++index) {
            if (characters[index] == ' ') continue;
            SCOPED_TRACE(Core::Format("character {0} of {1}", index, text->GetText()));
            EXPECT_TRUE(Font::Default()->HasCharacter(characters[index]));
            // Vertex 3 is the lower left corner and vertex 1 the upper right, so the loops below
            // cover the glyph's box.
            const auto corner = [&](size_t which) {
                return glm::ivec2(
                    text->GetTransform()->TransformPoint(text->Mesh().vertices[index * 4 + which].position));
            };
            uint8_t brightest = 0;
            for (int32_t y = corner(3).y; y < corner(1).y; ++y) {
                for (int32_t x = corner(3).x; x < corner(1).x; ++x)
                    brightest = std::max(brightest, picture->GetPixel(x, y).r);
            }
            EXPECT_GT(brightest, 80);
        }
    }
    // A private use code point, to catch a HasCharacter that agrees to everything.
    EXPECT_FALSE(Font::Default()->HasCharacter(0x10FFF0));
}

TEST_F(TextTest, NoTwoVietnameseLettersLookTheSame) {
    Screen::SetSize(40, 40);
    const Ref<Text> text = AddText("", {1080, 1080});
    text->SetStyle({.fontSize = 600, .alignment = TextAnchor::MiddleCenter});
    std::set<Core::Bytes> pictures;
    // These are 90 letters. The insertion fails for a picture seen before, as when two letters
    // lose the marks that tell them apart.
    for (char32_t letter = 0x1EA0; letter <= 0x1EF9; ++letter) {
        std::string shown;
        Core::AppendUtf8(shown, letter);
        text->SetText(shown);
        EXPECT_TRUE(pictures.insert(EncodePng(*Screen::Capture())).second) << shown;
    }
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    // At size 10 an ideograph is 10 wide. A space stays at the end of its line, and a final line
    // feed leaves an empty line after it. 三 would still fit in 30, but goes down with the comma,
    // which may not start a line. A word without a break point is cut where the width ends, and
    // width 0 still takes one character a line.
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 45, {"one two ", "three"}},
        {"a\n\nb\n", 100, {"a\n", "\n", "b\n", ""}},
        {"one two\u00A0three", 50, {"one ", "two\u00A0three"}},
        {"一二三四五", 20, {"一二", "三四", "五"}},
        {"一二三，四", 30, {"一二", "三，四"}},
        {"0000000", 18, {"000", "000", "0"}},
        {"ab", 0, {"a", "b"}},
        {"ที่ที่", 1, {"ที่", "ที่"}},
        {"", 10, {""}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_THAT(LinesOf(text, width), ElementsAreArray(lines));
}

TEST_F(TextTest, EveryUnitHasAQuadAndOnlyWholeLinesAreVisible) {
    TextGenerator generator;
    // The 13 units are 4 in the first line, 3 in the second, where the emoji is a surrogate pair,
    // and 6 in "hidden". Lines are 12 high, so two fit in 30 and a third would need 36. The second
    // line's top is 30 - 12 = 18.
    generator.Populate("a b\n\U0001F600\nhidden", {{.fontSize = 10}, {0, 0, 100, 30}});

    EXPECT_EQ(generator.Characters().size(), 13);
    EXPECT_EQ(generator.Vertices().size(), 13 * 4);
    EXPECT_EQ(generator.VisibleCharacterCount(), 7);
    ASSERT_EQ(generator.Lines().size(), 2);
    EXPECT_EQ(generator.Lines()[1].top, 18);

    const auto quad = generator.Vertices();
    EXPECT_TRUE(quad[0].position.x < quad[1].position.x && quad[1].position.y > quad[2].position.y);
    // The second quad belongs to the space. Its opposite corners coincide, so it keeps its place
    // in the index but covers no area.
    EXPECT_EQ(quad[4].position, quad[6].position);
}

TEST_F(TextTest, AlignmentBestFitAndPreferredSizeHoldAtEveryScale) {
    const Ref<Text> text = AddText("一二三四", {120, 50});
    text->SetStyle({.fontSize = 20, .alignment = TextAnchor::LowerRight});
    const Ref<Text> fitted = AddText("一二三四", {120, 50});
    fitted->SetStyle({.bestFit = true});

    for (const int32_t width : {270, 411, 1080}) {
        Screen::SetSize(width, 2 * width);
        RunFrame();
        // The text is 4 * 20 = 80 wide in a box from -60 to 60 and -25 to 25. Flush right it
        // starts at 60 - 80 = -20, and a line of 24 on the bottom has its top at -1. The division
        // takes the screen's scale out of the result.
        const Vector2 cursor = text->Generator().Characters()[0].cursor / text->PixelsPerUnit();
        EXPECT_NEAR(cursor.x, -20, 0.01);
        EXPECT_NEAR(cursor.y, -1, 0.01);
        EXPECT_EQ(text->PreferredWidth(), 80);
        EXPECT_EQ(fitted->Generator().FontSize(), 30);
    }
    text->GetRectLayout()->SetSizeDelta({40, text->GetRectLayout()->SizeDelta().y});
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 48);
}

TEST_F(TextTest, TextsSurviveTheFontTextureFillingUp) {
    const Ref<Text> first = AddText("Velko", {400, 200});
    first->SetStyle({.fontSize = 100});
    const auto before = Screen::Capture();

    std::string many;
    for (char32_t character = 0x4E00; character < 0x4E00 + 40; ++character) Core::AppendUtf8(many, character);
    const uint32_t restarts = Font::Restarts();
    // Glyphs this large overfill the font texture and make it start again, after which the first
    // text must still be drawn alike. The position keeps the new text out of the picture.
    AddText(many, {100, 100}, {5000, 0})->SetStyle({.fontSize = 1000, .wrap = false, .truncate = false});

    EXPECT_TRUE(std::ranges::equal(Screen::Capture()->Pixels(), before->Pixels()));
    EXPECT_GT(Font::Restarts(), restarts);
}

TEST_F(TextTest, AMissingFontFileIsReportedOnceAndTheNextOneServes) {
    Font font;
    font.files = {"nowhere.ttf", Font::Default()->files.front()};
    ExpectError("nowhere.ttf");
    EXPECT_TRUE(font.HasCharacter('a') && font.HasCharacter('b'));
    EXPECT_EQ(Logged("nowhere.ttf cannot").size(), 1);
}

}  // namespace
}  // namespace Host
