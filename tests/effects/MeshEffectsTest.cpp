/*
 * Checks the effects that rewrite a graphic's vertices or material: gradients, spacing,
 * underlines, outlines, index channels, mirrors and ramp drivers. Most tests spawn a text with an
 * effect, run a frame through MeshOf and compare the vertices with those of a plain text or with
 * values worked out by hand. Others capture the screen and look at pixels, to show that the mesh
 * data also survives the painter. Plain glyph quads have four vertices, while the spacing,
 * underline and outline effects work on six for each character, so the same corner has different
 * indices in the two meshes.
 */
#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "Framework/Runtime/Logic/UI/CustomTextHelper.h"
#include "Framework/Runtime/Logic/UI/OutlineEx.h"
#include "app/_Art/Shaders/UI/ArtEffects.h"
#include "effects/EffectsTest.h"
#include "host/graphics/DrawList.h"
#include "host/graphics/ImageCodec.h"

namespace Framework::Logic::UI {
namespace {

using Host::Vector2;
using Host::Vector4;

class MeshEffectsTest : public EffectsTest {
protected:
    // The text lands inside a JSON string, so a line break has to be passed as an escaped
    // backslash and n. The effect is pasted in as one or more further components, and doubled
    // braces are literal ones for Format.
    Object AddText(const std::string& text, const std::string& effect, int32_t y = 0, int32_t size = 50) const {
        return Add(Core::Format(R"("RectLayout": {{"sizeDelta": [500, 200], "anchoredPosition": [0, {0}]}},
                                   "Text": {{"text": "{1}", "style": {{"fontSize": {2}}}}}, {3})",
                                y, text, size, effect));
    }
};

TEST_F(MeshEffectsTest, GradientAndSpacingGoByCharacterAndLine) {
    const Object text = AddText("ab\\ncde", R"("CustomTextHelper": {"gradientColor1": "#010000", "wordSpace": 2,
        "gradientColor2": "#020000", "gradientColor3": "#030000", "gradientColor4": "#040000", "lineSpace": 5})");
    const auto plain = MeshOf(text);
    const auto helper = text->GetComponent<CustomTextHelper>();
    helper->useGradientColor = helper->useAlign = true;
    // The flags are plain fields, so the graphic is marked dirty to have its mesh built again with
    // them in the next frame.
    helper->GetGraphic()->SetVerticesDirty();
    const auto mesh = MeshOf(text);
    // The line break counts as a character too: six characters of six vertices make 36.
    ASSERT_EQ(mesh.size(), 36U);
    std::string corners;
    // Each gradient colour carries its number in the red channel, so the string shows which corner
    // colour each vertex of the last character, e, received. Its two triangles take colours 1, 2,
    // 4 and 4, 3, 1.
    for (size_t index = 30; index < 36; ++index) corners += std::to_string(mesh[index].color.r);
    EXPECT_EQ(corners, "124431");
    EXPECT_THAT(mesh[6].position - plain[4].position, IsAt(2, 0, 0));
    // Character 5 starts at vertex 30 of the new mesh and at vertex 20 of the plain one. As the
    // third in its line it moves by two word spaces, 2 * 2 = 4, and as part of the second line it
    // moves by one line space of 5.
    EXPECT_THAT(mesh[30].position - plain[20].position, IsAt(4, 5, 0));
}

TEST_F(MeshEffectsTest, UnderlinesCoverTheirRangesLineByLine) {
    using Ranges = std::vector<CustomTextHelper::IndexRange>;
    const Object object =
        AddText("ab\\n\\ncd\\nef", R"("CustomTextHelper": {"useUnderline": true, "lineHeight": 2})", 0, 30);
    const auto helper = object->GetComponent<CustomTextHelper>();
    const Host::TextGenerator& generator = object->GetComponent<Host::Text>()->Generator();
    // Indices count the line breaks: ab is 0 and 1, the breaks are 2, 3 and 6, cd is 4 and 5, ef
    // is 7 and 8. A range is put in order, cut to the text and split by line, so 7 to 1 becomes 1
    // to 1, 4 to 5 and 7 to 7. Ranges that hold just a break, or lie wholly outside the text, draw
    // nothing.
    const std::pair<Ranges, Ranges> cases[] = {
        {{}, {{0, 1}, {4, 5}, {7, 8}}},
        {{{7, 1}}, {{1, 1}, {4, 5}, {7, 7}}},
        {{{-5, 0}, {8, INT32_MAX}}, {{0, 0}, {8, 8}}},
        {{{3, 3}, {9, 12}, {-4, -2}}, {}},
    };
    for (const auto& [asked, drawn] : cases) {
        helper->useCustomLineIndexArray = !asked.empty();
        helper->customLineIndexArray = asked;
        helper->GetGraphic()->SetVerticesDirty();
        const auto mesh = MeshOf(object);
        // Nine characters fill the first 54 vertices, and each underline adds six after them.
        ASSERT_EQ(mesh.size(), (9 + drawn.size()) * 6);
        for (size_t index = 0; index < drawn.size(); ++index) {
            const auto first = generator.Characters()[static_cast<size_t>(drawn[index].x)];
            const auto last = generator.Characters()[static_cast<size_t>(drawn[index].y)];
            const float bottom = first.cursor.y - 36;
            // With a line height of 2 the underline reaches one unit above and one below the
            // bottom of its line.
            EXPECT_THAT(mesh[54 + index * 6].position, IsAt(first.cursor.x, bottom + 1, 0));
            EXPECT_THAT(mesh[56 + index * 6].position, IsAt(last.cursor.x + last.width, bottom - 1, 0));
        }
    }
}

TEST_F(MeshEffectsTest, TheShaderOutlineEnlargesGlyphsAndLeavesBlanksFinite) {
    const auto plain = MeshOf(AddText("H H", R"("Shadow": [])", 0, 25));
    const auto mesh = MeshOf(AddText("H H", R"("OutlineEx_Custom": {"m_width": 3})", 0, 25));
    // The ratio turns a shift in the atlas back into canvas units. The checks below can then show
    // that the texture coordinates grew by the same 3 units as the corners, which keeps the glyph
    // itself at its size.
    const Vector2 uvPerUnit = Vector2(plain[2].uv0 - plain[0].uv0) / Vector2(plain[2].position - plain[0].position);
    EXPECT_THAT(mesh[0].position - plain[0].position, IsAt(-3, 3, 0));
    EXPECT_THAT(mesh[3].position - plain[2].position, IsAt(3, -3, 0));
    EXPECT_THAT(Host::Vector3(Vector2(mesh[0].uv0 - plain[0].uv0) / uvPerUnit, 0), IsAt(-3, 3, 0));
    // The second and third channels hold the glyph's original bounds in the atlas, lower left and
    // upper right, taken before the quad grew.
    EXPECT_EQ(mesh[0].uv1, plain[3].uv0);
    EXPECT_EQ(mesh[0].uv2, plain[1].uv0);
    EXPECT_EQ(mesh[0].uv3, Vector4(3, 0, 0, 0));
    EXPECT_EQ(mesh[0].tangent, Vector4(0, 0, 0.25F, 0));
    // The blank between the letters has a quad without extent, so working out its texture ratio
    // would divide by zero. A NaN or an infinity in either coordinate also makes the sum not
    // finite.
    for (const Host::Vertex& vertex : mesh) EXPECT_TRUE(std::isfinite(vertex.uv0.x + vertex.uv0.y));
    EXPECT_EQ(canvas->GetComponent<Host::Canvas>()->additionalChannels, 31);
    EXPECT_THAT(MeshOf(AddText("H", R"("OutlineEx": {})", 0, 120))[0].tangent, IsAt(0.1F, 0.065F, 1.5F));
}

TEST_F(MeshEffectsTest, WithoutAShaderTheShaderOutlineIsDrawnAroundEachGlyphAlone) {
    constexpr int32_t Width = 4;
    Add(R"("RectLayout": {"stretch": [0, 0, 0, 0]}, "Image": {"color": "#304058"})");
    const Object text = AddText("H  O  W", R"("OutlineEx_Custom": {"m_width": 4})", 0, 100);
    const auto mesh = MeshOf(text);
    KeepPicture("outline-ex");
    const auto picture = Host::Screen::Capture();

    // In the band by which each glyph grew: the outline or the background, and nothing of the atlas around the glyph.
    int32_t outline = 0;
    for (size_t first = 0; first + 6 <= mesh.size(); first += 6) {
        if (mesh[first].uv1 == mesh[first].uv2) continue;  // A blank.
        Vector2 low(text->GetTransform()->TransformPoint(mesh[first].position)), high = low;
        for (size_t corner = first; corner < first + 6; ++corner) {
            const Vector2 at(text->GetTransform()->TransformPoint(mesh[corner].position));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        const glm::ivec2 from(low), to(high);
        for (int32_t x = from.x; x < to.x; ++x) {
            for (int32_t y = from.y; y < to.y; ++y) {
                // The band is three pixels deep on each side, one less than the outline's width,
                // which leaves a pixel of margin towards the glyph's own edge.
                const bool inBand =
                    x < from.x + Width - 1 || x > to.x - Width || y < from.y + Width - 1 || y > to.y - Width;
                if (!inBand) continue;
                const Host::Color32 pixel = picture->GetPixel(x, y);
                // The limit is the background's own sum, 48 + 64 + 88 = 200. Bits of neighbouring
                // glyphs from the atlas would be light and exceed it.
                EXPECT_LE(pixel.r + pixel.g + pixel.b, 0x30 + 0x40 + 0x58) << x << ", " << y;
                outline += pixel.r + pixel.g + pixel.b < 0x20 ? 1 : 0;
            }
        }
    }
    // A band of bare background would pass the limit above, so enough dark pixels are required as
    // well to show that an outline was drawn.
    EXPECT_GT(outline, 50);
}

TEST_F(MeshEffectsTest, AGlyphWhoseOutlineBoundsAnotherEffectOverwroteIsDrawnOnceWithoutAnOutline) {
    Add(R"("RectLayout": {"stretch": [0, 0, 0, 0]}, "Image": {"color": "#304058"})");
    for (const char* outline : {R"("OutlineEx": {})", R"("OutlineEx_Custom": {"m_width": 4})"}) {
        const Object text = AddText("H", std::string(outline) + R"(, "VertIndexAsUV": {})", 0, 100);
        const auto mesh = MeshOf(text);
        // The second effect replaces the lower bounds in uv1 with vertex indices. A corner given
        // (0, 0) still looks outlined, while one given (1, 1) has a lower bound beyond its upper
        // one. The two assertions confirm that the glyph really mixes both sorts of corner.
        const auto outlinedCorners = std::ranges::count_if(mesh, [](const Host::Vertex& corner) {
            return corner.uv3.x > 0 && corner.uv2.x >= corner.uv1.x && corner.uv2.y >= corner.uv1.y;
        });
        ASSERT_GT(outlinedCorners, 0) << outline;
        ASSERT_LT(outlinedCorners, std::ssize(mesh)) << outline;

        // Once: the painter gets the mesh's own triangles at the mesh's own corners, and no copies around them.
        const Host::VertexSet& set = text->GetComponent<Host::Graphic>()->Mesh();
        Host::DrawList list;
        list.Add(set, Host::Matrix(1), Host::Color::White(), nullptr, 1);
        ASSERT_EQ(list.indices, set.indices) << outline;
        ASSERT_EQ(list.points.size(), set.vertices.size()) << outline;
        for (size_t corner = 0; corner < set.vertices.size(); ++corner) {
            EXPECT_EQ(list.points[corner].position, Vector2(set.vertices[corner].position)) << outline << corner;
        }

        // Without an outline: the glyph is light on the background, and nothing around it is black.
        KeepPicture("outline-mixed");
        const auto picture = Host::Screen::Capture();
        int32_t glyph = 0, black = 0;
        for (int32_t x = 0; x < picture->Width(); ++x) {
            for (int32_t y = 0; y < picture->Height(); ++y) {
                const Host::Color32 pixel = picture->GetPixel(x, y);
                // The background's red is 0x30 and its channels add up to 200, so it counts
                // neither as glyph nor as black.
                glyph += pixel.r > 0xC0 ? 1 : 0;
                black += pixel.r + pixel.g + pixel.b < 0x20 ? 1 : 0;
            }
        }
        EXPECT_GT(glyph, 100) << outline;
        EXPECT_EQ(black, 0) << outline;
        // The text must go before the next round, or its pixels would be counted with those of the
        // other outline.
        Host::DestroyNow(text);
    }
}

TEST_F(MeshEffectsTest, TheVertexIndexGoesIntoTheSecondChannel) {
    std::vector<Vector2> indices;
    for (const auto& vertex : MeshOf(AddText("ab", R"("VertIndexAsUV": {})"))) indices.emplace_back(vertex.uv1);
    // Six entries cover the four corners of a, which form a unit square, and the first two of b,
    // whose square starts at (2, 2).
    indices.resize(6);
    EXPECT_EQ(indices, (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 2}, {2, 3}}));
}

TEST_F(MeshEffectsTest, OnlyTheFrameworksRampDriverKeepsWritingItsFloats) {
    const std::pair<std::string, float> kinds[] = {{"Framework.Art.UIShaderGradientRampAdd", 9},
                                                   {"UIShaderGradientRampAdd", 30}};
    // Both kinds start with an angle of 30 and are changed to 9 after their first frame. The one
    // in the Framework namespace passes the 9 on, while the other leaves the material at 30. The
    // texture offset follows the field in both.
    for (const auto& [kind, angle] : kinds) {
        const Object object = Add(R"("Image": {}, ")" + kind + R"(": {"mat": {}, "_Angle": 30})");
        const auto driver = object->GetComponent<Art::UIShaderGradientRampAdd>();
        RunFrame();
        driver->_Angle = 9;
        driver->_GradientOffset = {1, 2};
        RunFrame();
        const auto material = object->GetComponent<Host::Image>()->GetMaterial();
        // The image draws with a material of its own, so the values written do not reach the one
        // the driver was given. With useForMask, below, the given material is used directly.
        EXPECT_NE(material, driver->mat);
        EXPECT_EQ(material->GetFloat("_Angle"), angle);
        EXPECT_EQ(material->GetTextureOffset("_GradientRamp"), Vector2(1, 2));
    }
    const Object mask = Add(R"("Image": {}, "UIShaderGradientRampAdd": {"mat": {}, "useForMask": true})");
    RunFrame();
    EXPECT_EQ(mask->GetComponent<Host::Image>()->GetMaterial(), mask->GetComponent<::UIShaderGradientRampAdd>()->mat);
}

TEST_F(MeshEffectsTest, UnderlinesAndMirrorsReachTheScreen) {
    Add(R"("RectLayout": {"stretch": [0, 0, 0, 0]}, "Image": {"color": "#304058"})");
    AddText("Gradient 渐变", R"("CustomTextHelper": {"useGradientColor": true, "gradientColor1": "#FFF080",
            "gradientColor2": "#FFF080", "gradientColor3": "#FF3010", "gradientColor4": "#FF3010"})",
            360);
    AddText("Spaced out\\nlines", R"("CustomTextHelper": {"useAlign": true, "wordSpace": 14, "lineSpace": -20})", 280);
    const Object underlined = AddText("Under 下划线\\nlined", R"("CustomTextHelper": {"useUnderline": true,
                                      "lineHeight": 4, "lineColor": "#40FF80"})",
                                      110);
    AddText("Outlined 描边", R"("CustomOutLine": {"effectColor": "#A02000", "effectDistance": [1.5, -1]})", -40);
    Host::Texture wing(100, 100);
    for (int32_t y = 0; y < 100; ++y) {
        // The diagonal split makes the picture lopsided, so a mirrored half can be told from a
        // repeated one.
        for (int32_t x = 0; x < 100; ++x) wing.SetPixel(x, y, Host::Color32::Parse(x > y ? "#FFC000" : "#0060FF"));
    }
    Package("wing.png", Core::AsText(Host::EncodePng(wing)));
    Add(R"("RectLayout": {"anchoredPosition": [-50, -130]}, "Image": {"sprite": "wing.png"},
           "UIMirror": {"m_Horizontal": true})");
    // Underlines come after the glyphs, so the last vertex belongs to the underline of the second
    // line. MeshOf also runs a frame with everything above already added.
    const Host::Vector3 lineStart = underlined->GetTransform()->TransformPoint(MeshOf(underlined).back().position);
    KeepPicture("mesh-effects");
    const auto picture = Host::Screen::Capture();
    EXPECT_THAT(picture->GetPixel(static_cast<int32_t>(lineStart.x) + 20, static_cast<int32_t>(lineStart.y) + 2),
                IsColor("#40FF80"));
    // The mirror axis is at x = 270. The wing's middle row is yellow near the axis and blue at the
    // far end, so 260 and 280 must match, as must 180 and 360. A repeated picture would be blue at
    // 280.
    for (const int32_t side : {-1, 1}) {
        EXPECT_THAT(picture->GetPixel(270 + side * 10, 350), IsColor("#FFC000"));
        EXPECT_THAT(picture->GetPixel(270 + side * 90, 350), IsColor("#0060FF"));
    }
}

}  // namespace
}  // namespace Framework::Logic::UI
