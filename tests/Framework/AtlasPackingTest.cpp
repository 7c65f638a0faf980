/*
 * Checks how rectangles are packed into a bin, how textures are packed into an atlas that grows to
 * fit them, and how sprites are then found by name. The first tests work on bare rectangles, the
 * next on textures, and the last on a packed atlas and on one loaded from stored content.
 */
#include <random>

#include "Framework/Runtime/Logic/UI/UIAtlas/UDynamicTexturePacker.h"
#include "Framework/Runtime/Logic/Utility/UI.h"

#include "support/ScreenTest.h"
#include "support/TestContent.h"

namespace Framework::Logic::UI {
namespace {

using Host::Rect;
using testing::ElementsAre;
using testing::Optional;
using Heuristic = UTexturePacker::FreeRectChoiceHeuristic;
using Textures = std::vector<std::shared_ptr<Host::Texture>>;

// The colour doubles as the texture's name, so a sprite can be looked up by the colour that it
// should show.
std::shared_ptr<Host::Texture> Square(int32_t side, const char* color = "#FF0000") {
    auto texture = std::make_shared<Host::Texture>(side, side);
    std::ranges::fill(texture->Pixels(), Host::Color32::Parse(color));
    texture->name = color;
    return texture;
}

using AtlasPackingTest = HostTest;

TEST_F(AtlasPackingTest, EachHeuristicPicksItsOwnPlace) {
    const std::pair<Heuristic, float> cases[] = {{Heuristic::RectBestShortSideFit, 100},
                                                 {Heuristic::RectBestLongSideFit, 200},
                                                 {Heuristic::RectBestAreaFit, 300},
                                                 {Heuristic::RectBottomLeftRule, 400},
                                                 {Heuristic::RectContactPointRule, 0}};
    for (const auto& [method, x] : cases) {
        UTexturePacker packer(1000, 1000, false);
        // For a 10 x 10 square, the place at 100 leaves 0 on its shorter side, the one at 200
        // leaves 5 on both, the one at 300 wastes the least area (187 - 100 = 87), the one at 400
        // lies lowest, and the one at 0 touches the bin's edge. The last place ties with the one
        // at 200, and the earlier one wins.
        packer.freeRectangles = {{100, 9, 10, 90}, {200, 9, 15, 15}, {300, 9, 11, 17},
                                 {400, 1, 50, 50}, {0, 9, 50, 50},   {500, 9, 15, 15}};
        EXPECT_EQ(packer.Insert(10, 10, method).x, x);
    }
}

TEST_F(AtlasPackingTest, PlacedRectanglesStayInsideAndApart) {
    std::mt19937 random(1);
    for (int32_t method = 0; method < 5; ++method) {
        // The sides average 10.5, so 80 rectangles cover about 8,800 units, over twice the 4,096
        // of the bin, and some have to stay in `sizes`.
        std::vector<Rect> sizes(80);
        for (Rect& size : sizes)
            size = {0, 0, static_cast<float>(random() % 20 + 1), static_cast<float>(random() % 20 + 1)};
        std::vector<Rect> placed;
        UTexturePacker packer(64, 64, method % 2 == 0);
        packer.Insert(sizes, placed, Heuristic{method});
        EXPECT_EQ(sizes.size() + placed.size(), 80);
        EXPECT_GT(packer.Occupancy(), 0.7);

        Host::Texture bin(64, 64);
        for (const Rect& rect : placed) {
            for (auto y = static_cast<int32_t>(rect.y); y < static_cast<int32_t>(rect.Max().y); ++y) {
                for (auto x = static_cast<int32_t>(rect.x); x < static_cast<int32_t>(rect.Max().x); ++x) {
                    ASSERT_EQ(bin.GetPixel(x, y).a, 0);
                    bin.SetPixel(x, y, {});
                }
            }
        }
        EXPECT_EQ(packer.Insert(65, 1, Heuristic{method}), Rect());
    }
}

TEST_F(AtlasPackingTest, TheAtlasGrowsUpToTwiceTheLimit) {
    Host::Texture atlas(0, 0);
    const auto pack = [&](Textures textures, int32_t start, int32_t padding, int32_t maxSize) {
        return UTexturePacker::PackTextures(atlas, textures, start, start, padding, maxSize, false);
    };
    EXPECT_THAT(pack({Square(4)}, 4, 2, 16), Optional(ElementsAre(Rect{0, 0, 1, 1})));
    // A side of 5 does not fit in 4, so the atlas grows to 8 and the rectangle is 5 / 8 = 0.625.
    // The null texture keeps its place in the result.
    EXPECT_THAT(pack({nullptr, Square(5)}, 4, 2, 16), Optional(ElementsAre(Rect(), Rect{0, 0, 0.625F, 0.625F})));
    // A side of 32 is twice the limit of 16 and still fits, while 33 does not. The huge padding
    // does not matter to a lone texture.
    EXPECT_THAT(pack({Square(32)}, 4, INT32_MAX, 16), Optional(ElementsAre(Rect{0, 0, 1, 1})));
    EXPECT_FALSE(pack({Square(33)}, 4, 0, 16));
    EXPECT_FALSE(pack({Square(1)}, 0, 0, 16));
    EXPECT_FALSE(pack({Square(1)}, 1 << 30, 0, INT32_MAX));
}

TEST_F(AtlasPackingTest, APackedAtlasHasASpriteForEachTexture) {
    const auto texture = std::make_shared<Host::Texture>(0, 0);
    // The second square starts at 6 + 2 = 8, after the padding, whose rows 6 and 7 stay
    // transparent. The null texture still gets a sprite, without name or picture, so the indices
    // match the input.
    const auto atlas = UDynamicTexturePacker::DynamicTexturePacker(
        texture, Textures{Square(6), nullptr, Square(6, "#00FF00")}, 2, 64, true);
    ASSERT_EQ(atlas->m_sprites.size(), 3);
    EXPECT_TRUE(atlas->m_sprites[1]->m_name.empty() && !atlas->m_sprites[1]->m_sprite);
    EXPECT_EQ(atlas->GetSpriteByName("#00FF00")->rect, (Rect{0, 8, 6, 6}));
    EXPECT_EQ(atlas->m_sprites[2]->m_pivot, Host::Vector2(3, 3));
    EXPECT_THAT(texture->GetPixel(5, 7), IsColor("#00000000"));
    EXPECT_FALSE(atlas->GetSpriteTextureByName("#00FF00"));

    atlas->m_texture = texture;
    EXPECT_THAT(atlas->GetSpriteTextureByName("#00FF00")->Pixels(), testing::Each(IsColor("#00FF00")));
    // Halves round to the even number: 2.5 gives 2, and 3.5 gives 4.
    EXPECT_EQ(atlas->GetSpriteTextureBySprite(Host::Sprite::Create(texture, Rect{0, 0, 2.5F, 3.5F}))->Size(),
              Host::Vector2(2, 4));
}

TEST_F(AtlasPackingTest, AStoredAtlasGivesSpritesByName) {
    const TestContent content{{"Textures/Common.png", SolidPng(8, 8, "#FF0000")},
                              {"Assets/_Resources/Atlas/uicommonhot/uicommonhot.asset", R"({"m_sprites": [
        {"m_name": "coin"}, {"m_name": "coin", "m_sprite": {"texture": "Textures/Common.png", "rect": [0, 0, 3, 3]}}]})"}};
    AllowError("uiequipshot");
    std::shared_ptr<Host::Sprite> coin;
    Utility::UI::GetSprite(Utility::UI::ATLAS_EQUIP, "coin", [](const auto&) { ADD_FAILURE(); });
    Utility::UI::GetSprite(Utility::UI::ATLAS_COMMON, "coin", [&](const auto& sprite) { coin = sprite; });
    RunUntil([&] { return coin != nullptr; });
    // A width of 3 shows that the entry without a picture did not hide its namesake.
    EXPECT_EQ(coin->rect.width, 3);
}

}  // namespace
}  // namespace Framework::Logic::UI
