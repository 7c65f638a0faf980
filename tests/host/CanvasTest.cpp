/*
 * Checks how canvases lay out, draw, batch and hit-test their graphics, and how pictures are
 * encoded and decoded. The tests share a fixture with one spawned canvas, fill it with plain
 * coloured images, change a component, and then read back rectangles, single pixels, ray hits or
 * the running count of built meshes. Layout values are in canvas units, while probes and world
 * corners are in screen pixels. At the starting screen size four units make one pixel, so an image
 * 400 units wide reaches 50 pixels to either side of its centre.
 */
#include <algorithm>
#include <cmath>

#include "host/assets/Resources.h"
#include "host/graphics/ImageCodec.h"
#include "host/system/Settings.h"
#include "host/ui/Image.h"
#include "host/ui/MeshEffect.h"
#include "host/ui/Text.h"

#include "support/ScreenTest.h"

namespace Host {
namespace {

using testing::HasSubstr;

class CanvasTest : public ScreenTest {
protected:
    // The colour text doubles as the object's name, so a test can compare a drawn pixel with
    // image->Name(). Siblings added later are drawn over earlier ones, which makes the order of
    // calls matter.
    static Ref<Image> AddImage(Object parent, std::string_view color, Vector2 size = {400, 400}) {
        const Ref<Image> image = SceneObject::Create(std::string(color), parent)->AddComponent<Image>();
        image->SetColor(Color::Parse(color));
        image->GetRectLayout()->SetSizeDelta(size);
        return image;
    }

    /// A white disc of 64 pixels, to be sliced.
    static std::shared_ptr<Sprite> RoundedSprite() {
        const auto texture = std::make_shared<Texture>(66, 66);
        for (int32_t y = 0; y < 66; ++y) {
            for (int32_t x = 0; x < 66; ++x) {
                // Coverage falls from the centre outwards and becomes the alpha. Pixel (0, 32)
                // lies (32.5, 0.5) off the centre, less 0.5 gives (32, 0), so inside is 0.5 and
                // the rim is half transparent; corner (0, 0) gives a negative value and is not
                // set.
                const float inside = 32.5F - glm::length(glm::max(glm::abs(Vector2(x, y) - 32.5F) - 0.5F, 0.0F));
                if (inside > 0) texture->SetPixel(x, y, Color32::From({1, 1, 1, inside}));
            }
        }
        const auto sprite = Sprite::Create(texture);
        // Borders of 32 on both sides of 66 leave a middle strip of 2 pixels, the part that
        // slicing stretches.
        sprite->border = Vector4(32);
        return sprite;
    }

    // GoogleTest makes a new fixture object for each test, so groups, sorting orders and render
    // modes set on this canvas do not carry over.
    Object canvas = SpawnCanvas();
    const Vector2 middle{135, 240};
};

TEST_F(CanvasTest, RectanglesFollowAnchorsPivotAndOffsets) {
    const Ref<RectLayout> rect = RectLayout::Of(Spawn(R"({"name": "Panel", "components": {"RectLayout": {
        "anchorMin": [0, 0.5], "anchorMax": [1, 1], "pivot": [0, 1], "offsetMin": [40, 20], "offsetMax": [-80, -100]}}})",
                                                      canvas));
    // The anchors span 1080 by 960 units of the 1080 by 1920 canvas. The offsets take off 40 + 80
    // and 20 + 100, leaving 960 by 840, and pivot (0, 1) puts the origin at the top left, so y
    // starts at -840.
    EXPECT_EQ(rect->GetRect(), (Rect{0, -840, 960, 840}));
    EXPECT_EQ(rect->LocalPosition(), Vector3(-500, 860, 0));
    // In pixels, the left edge is 40 / 4 = 10 and the bottom is (960 + 20) / 4 = 245.
    EXPECT_EQ(rect->WorldCorners()[0], Vector3(10, 245, 0));
    EXPECT_EQ(rect->WorldCorners()[2], Vector3(250, 455, 0));
    EXPECT_EQ(rect->ScreenToLocalPoint({10, 245}), Vector2(0, -840));

    rect->SetLocalPosition({0, 0, 3});
    // With the pivot at the left edge the width shrinks from the right, so the position set just
    // before stays as it is.
    rect->SetSizeWithCurrentAnchors(RectLayout::Axis::Horizontal, 100);
    EXPECT_EQ(rect->LocalPosition(), Vector3(0, 0, 3));
    EXPECT_EQ(rect->GetRect(), (Rect{0, -840, 100, 840}));
}

TEST_F(CanvasTest, ScalersGiveTheDesignSizeExactlyOnScreensOfItsShape) {
    const auto scaler = canvas->GetComponent<CanvasScaler>();
    const auto sizeOn = [&](int32_t width, int32_t height) {
        Screen::SetSize(width, height);
        RunFrame();
        return RectLayout::Of(canvas)->SizeDelta();
    };
    // Width and height give the same scale on a 9:16 screen, so either match must yield the design
    // size. The comparison is exact: a rounding error at one of the 240 sizes fails the test.
    for (const float match : {0.0F, 1.0F}) {
        scaler->matchWidthOrHeight = match;
        for (int32_t step = 1; step <= 240; ++step) ASSERT_EQ(sizeOn(9 * step, 16 * step), Vector2(1080, 1920));
    }
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    // Expand takes the smaller scale, here 2048 / 1920 rather than 1536 / 1080, so the height
    // stays 1920 and the width grows to 1536 * 1920 / 2048 = 1440.
    EXPECT_EQ(sizeOn(1536, 2048), Vector2(1440, 1920));
    EXPECT_EQ(sizeOn(1080, 2340), Vector2(1080, 2340));

    Settings::Set("screen.insetTop", 100);
    Settings::Set("screen.insetBottom", 40);
    // The insets come off the 2340 pixel height: 2340 - 100 - 40 = 2200, starting 40 above the
    // bottom.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 1080, 2200}));
}

TEST_F(CanvasTest, DrawingAndRayCastsAgreeOnWhatIsInFront) {
    const auto red = AddImage(canvas, "#FF0000");
    const auto green = AddImage(canvas, "#00FF00");
    const auto blue = AddImage(SpawnCanvas(), "#0000FF");
    // Compares the first ray hit with the colour drawn at the same point, so picking and drawing
    // cannot drift apart unnoticed. The count also includes the graphics lying behind.
    const auto expectFront = [&](Ref<Image> image, size_t count) {
        std::vector<RaycastHit> hits;
        Canvases::RaycastAll(middle, hits);
        ASSERT_EQ(hits.size(), count);
        EXPECT_EQ(hits.front().graphic, image);
        EXPECT_THAT(PixelAt(middle), IsColor(image->Name()));
    };
    expectFront(blue, 3);
    blue->GetCanvas()->sortingOrder = -1;
    expectFront(green, 3);

    const auto nested = red->Owner()->AddComponent<Canvas>();
    // A nested canvas keeps its place in the parent's order until overrideSorting is set, so the
    // order of 5 has no effect yet.
    nested->sortingOrder = 5;
    expectFront(green, 3);
    nested->overrideSorting = true;
    expectFront(red, 3);
    // Disabling the nested canvas takes red out of both drawing and ray casts, hence two hits
    // instead of three.
    nested->SetEnabled(false);
    expectFront(green, 2);
    green->GetTransform()->localScale = {};
    expectFront(blue, 1);
}

TEST_F(CanvasTest, AFrameBuildsTheMeshesOfWhatChangedShapeAndOfAllThatTheChangeReaches) {
    const auto panel = AddImage(canvas, "#FF0000", {800, 800});
    const auto inner = AddImage(panel->Owner(), "#00FF00");
    inner->GetRectLayout()->Stretch({100, 100, 100, 100});
    const auto corner = AddImage(panel->Owner(), "#0000FF", {40, 40});
    corner->GetRectLayout()->SetAnchoredPosition({300, 300});
    const Object nested = SceneObject::Create("Nested", canvas);
    nested->AddComponent<Canvas>();
    const auto hidden = AddImage(nested, "#FFFFFF", {100, 100});
    const Object away = SceneObject::Create("Away");
    const auto outside = AddImage(away, "#FFFF00", {100, 100});
    RunFrame();
    // Returns how many meshes one change costs. The RunFrame before it has already built the first
    // meshes, so the difference holds just what the change itself caused.
    const auto builtBy = [&](const auto& change) {
        const uint64_t before = Canvases::MeshesBuilt();
        change();
        RunFrame();
        return Canvases::MeshesBuilt() - before;
    };

    EXPECT_EQ(builtBy([] {}), 0);
    EXPECT_EQ(builtBy([&] { panel->GetRectLayout()->SetAnchoredPosition({40, 0}); }), 0);
    // After the move by 40 units, 10 pixels, the inner image ends at 10 + 300 / 4 = 85 pixels
    // right of the middle and the panel at 110. The probe at 100 therefore sees the panel until
    // the panel grows.
    const Vector2 innerEdge = middle + Vector2(10 + 90, 0);
    EXPECT_THAT(PixelAt(innerEdge), IsColor("#FF0000"));
    // The panel and the stretched inner image change size, so two meshes are built. The corner
    // image keeps its 40 by 40 and is not rebuilt. The inner edge moves out to 10 + 400 / 4 = 110,
    // past the probe.
    EXPECT_EQ(builtBy([&] { panel->GetRectLayout()->SetSizeDelta({1000, 1000}); }), 2);
    EXPECT_THAT(PixelAt(innerEdge), IsColor("#00FF00"));

    nested->GetComponent<Canvas>()->SetEnabled(false);
    // A change under a disabled canvas costs nothing now; the mesh is built once when the canvas
    // is enabled again. The same holds below for an object with no canvas above it until it gets a
    // parent.
    EXPECT_EQ(builtBy([&] { hidden->GetRectLayout()->SetSizeDelta({200, 200}); }), 0);
    EXPECT_EQ(builtBy([&] { nested->GetComponent<Canvas>()->SetEnabled(true); }), 1);
    EXPECT_EQ(builtBy([&] { outside->GetRectLayout()->SetSizeDelta({200, 200}); }), 0);
    EXPECT_EQ(builtBy([&] { away->SetParent(canvas); }), 1);
    EXPECT_EQ(builtBy([&] { corner->SetColor(Color::Black()); }), 1);
}

TEST_F(CanvasTest, GroupsFadeAndMaterialsGreyWithoutANewMesh) {
    Package("red.png", SolidPng(4, 4, "#FF0000"));
    const auto image = AddImage(canvas, "#FFFFFF");
    image->SetSprite(Resources::Load<Sprite>("red.png"));
    EXPECT_THAT(PixelAt(middle), IsColor("#FF0000"));
    const uint64_t built = Canvases::MeshesBuilt();

    canvas->AddComponent<CanvasGroup>()->alpha = 0.5F;
    image->Owner()->AddComponent<CanvasGroup>()->alpha = 0.5F;
    // Group alphas multiply down the hierarchy: 0.5 * 0.5 * 255 is about 64, or 0x40, over a black
    // background.
    EXPECT_THAT(PixelAt(middle), IsColor("#400000"));
    canvas->GetComponent<CanvasGroup>()->alpha = image->Owner()->GetComponent<CanvasGroup>()->alpha = 1;

    image->SetMaterial(Material::FromShader("UI/UIGray"));
    EXPECT_THAT(PixelAt(middle), IsColor("#4C4C4C"));
    image->GetRectLayout()->SetAnchoredPosition(image->GetRectLayout()->AnchoredPosition() + Vector2(10, 0));
    RunFrames(3);
    EXPECT_EQ(Canvases::MeshesBuilt(), built);
    EXPECT_EQ(Material::FromShader("UI/Unknown"), nullptr);

    // Sprite and colour change before the next drawing, so both together cost one mesh.
    image->SetSprite(nullptr);
    image->SetColor(Color::Parse("#00FF00"));
    EXPECT_THAT(PixelAt(middle), IsColor("#959595"));
    EXPECT_EQ(Canvases::MeshesBuilt(), built + 1);
}

TEST_F(CanvasTest, SpritesOfOneAtlasAreFreshUprightAndOneBatch) {
    Texture texture(6, 6);
    // Rows 0 to 2 are red and rows 3 to 5 blue. Row 0 is the bottom, as the probes below the
    // middle show.
    for (int32_t index = 0; index < 36; ++index) {
        texture.SetPixel(index % 6, index / 6, Color32::Parse(index < 18 ? "#FF0000" : "#0000FF"));
    }
    Package("Icons.png", Core::AsText(EncodePng(texture)));
    Package("Icons.asset.json", R"({"texture": "Icons.png", "sprites": {"low": {"rect": [1, 0, 3, 3]},
                                                                        "all": {"rect": [0, 0, 6, 6]}}})");
    const auto atlas = Resources::Load<SpriteAtlas>("Icons.asset.json");
    // Each call hands out a new sprite, so a caller changing one does not affect another.
    EXPECT_NE(atlas->GetSprite("low"), atlas->GetSprite("low"));
    EXPECT_EQ(atlas->GetSprite("none"), nullptr);

    AddImage(canvas, "#FFFFFF", {800, 800})->SetSprite(atlas->GetSprite("all"));
    AddImage(canvas, "#FFFFFF", {100, 100})->SetSprite(atlas->GetSprite("low"));
    EXPECT_THAT(PixelAt(middle + Vector2(0, 90)), IsColor("#0000FF"));
    EXPECT_THAT(PixelAt(middle - Vector2(0, 90)), IsColor("#FF0000"));
    // Eleven pixels up is still inside the small image, which reaches 12.5, but over the blue half
    // of the large one. Red here shows that the small sprite draws its own rectangle, without
    // colour from the blue row next to it.
    EXPECT_THAT(PixelAt(middle + Vector2(0, 11)), IsColor("#FF0000"));

    DrawList list;
    Canvases::Draw(list);
    // Both sprites share one texture, which allows a single batch.
    EXPECT_EQ(list.batches.size(), 1);
}

TEST_F(CanvasTest, SlicedImagesHaveNoSeamsAtAnyScale) {
    AddImage(canvas, "#FFFFFF", {5000, 5000});
    const auto panel = AddImage(canvas, "#00000080", {701, 333});
    panel->SetSprite(RoundedSprite());
    panel->SetType(ImageType::Sliced);
    // Half-transparent black over white gives 0x7F. A gap between slices would show lighter and an
    // overlap darker, so each pixel along the middle row and column is compared, at widths that
    // scale the borders to uneven sizes.
    for (const int32_t width : {203, 377, 540, 1213}) {
        Screen::SetSize(width, width / 2);
        const auto picture = Screen::Capture();
        const glm::ivec2 low(panel->GetRectLayout()->WorldCorners()[0]);
        const glm::ivec2 high(panel->GetRectLayout()->WorldCorners()[2]);
        for (int32_t x = low.x + 2; x < high.x - 2; ++x)
            ASSERT_THAT(picture->GetPixel(x, width / 4), IsColor("#7F7F7F"));
        for (int32_t y = low.y + 2; y < high.y - 2; ++y)
            ASSERT_THAT(picture->GetPixel(width / 2, y), IsColor("#7F7F7F"));
        // The corner of the rectangle lies outside the rounded shape, so the white background
        // shows through.
        EXPECT_THAT(picture->GetPixel(low.x + 1, low.y + 1), IsColor("#FFFFFF"));
    }
}

TEST_F(CanvasTest, EffectsRewriteTheMeshWhileTheyRun) {
    const auto image = AddImage(canvas, "#FFFFFF");
    const auto shadow = image->Owner()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color::Parse("#FF0000"));
    shadow->SetEffectDistance({100, 0});
    EXPECT_THAT(PixelAt(middle), IsColor("#FFFFFF"));
    // The image ends 50 pixels from the middle and its shadow, shifted by 100 / 4 = 25, ends at
    // 75. At 60 only the shadow can be seen.
    EXPECT_THAT(PixelAt(middle + Vector2(60, 0)), IsColor("#FF0000"));
    shadow->SetEnabled(false);
    EXPECT_THAT(PixelAt(middle + Vector2(60, 0)), IsColor("#000000"));
}

TEST_F(CanvasTest, ACameraDrawsItsOwnCanvasesWhereverItStands) {
    const auto camera = Spawn<Camera>();
    camera->GetTransform()->SetPosition({30, -20, 5});
    camera->GetTransform()->SetLocalEulerAngles({10, 70, 0});
    camera->backgroundColor = Color::Parse("#0000FF");
    canvas->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->GetComponent<Canvas>()->worldCamera = camera;
    const auto image = AddImage(canvas, "#FF0000", {100, 100});
    // The offset is (100, 200) pixels, which puts the image at (135 + 100, 240 + 200) = (235,
    // 440), clear of the green image in the middle.
    image->GetRectLayout()->SetAnchoredPosition({400, 800});
    AddImage(SpawnCanvas(), "#00FF00");

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(PixelAt(image->Owner()), IsColor("#FF0000"));
        EXPECT_LT(glm::distance(Interaction::ScreenPointOf(image->Owner()), Vector2(235, 440)), 0.1);
        EXPECT_LT(glm::length(*image->GetRectLayout()->ScreenToLocalPoint({235, 440}, camera)), 0.1);
    }
    camera->targetTexture = std::make_shared<RenderTexture>(270, 480);
    camera->Render();
    EXPECT_THAT(camera->targetTexture->GetPixel(235, 440), IsColor("#FF0000"));
    // The green image belongs to a canvas without this camera, so the texture shows the camera's
    // background in the middle.
    EXPECT_THAT(camera->targetTexture->GetPixel(135, 240), IsColor("#0000FF"));
    EXPECT_THAT(PixelAt(Vector2(235, 440)), IsColor("#000000"));
}

TEST_F(CanvasTest, ARowFollowsTheTextInsideIt) {
    const Object row = Spawn(R"({"name": "Row", "components": {
        "RectLayout": {}, "RowLayout": {"spacing": 10, "padding": [20, 0]}, "SizeFitter": {}}, "children": [
            {"name": "Icon", "components": {"RectLayout": {"sizeDelta": [50, 50]}}},
            {"name": "Value", "components": {"Text": {"text": "一", "style": {"fontSize": 40}}, "SizeFitter": {}}}]})",
                             canvas);
    RunFrame();
    // Padding 20 + 20, icon 50, spacing 10 and one character of 40 make 140.
    EXPECT_EQ(RectLayout::Of(row)->GetRect().width, 140);

    row->GetComponentInChildren<Text>()->SetText("一二三");
    // Lays the row out at once, without waiting for a frame. Three characters take 120, so the row
    // is 220 wide; the text's centre is 20 + 50 + 10 + 60 = 140 from the left, 30 past the row's
    // centre.
    LayoutController::ApplyBelow(row);
    EXPECT_EQ(RectLayout::Of(row)->GetRect().width, 220);
    EXPECT_EQ(RectLayout::Of(row->Find("Value"))->AnchoredPosition().x, 30);
}

TEST_F(CanvasTest, PicturesDecodeExactlyAndBadOnesAreRefused) {
    Screen::SaveCapture(folder / "screen.png");
    EXPECT_EQ(DecodeImage(Core::ReadFile(folder / "screen.png"))->Size(), Screen::Size());
    const std::string png = SolidPng(3, 2, "#10203040");
    EXPECT_EQ(DecodeImage(Core::AsBytes(png))->GetPixel(2, 1), Color32::Parse("#10203040"));
    const std::string jpeg(Core::AsText(Core::FromBase64(
        "/9j/2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQH/2wBD"
        "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQH/wAARCAAIAAgD"
        "ASIAAhEBAxEB/9oADAMBAAIRAxEAPwDn6KKK/wArz/bA/9k=")));
    EXPECT_THAT(DecodeImage(Core::AsBytes(jpeg))->GetPixel(7, 7), IsColor("#C86432"));

    const auto refusal = [](std::string file) {
        return FailureOf<Core::FormatError>([&] { return DecodeImage(Core::AsBytes(file)); });
    };
    // A PNG stores its width big-endian from byte 16, so a 1 in byte 17 makes 65536 + 3 pixels.
    // The size has to be refused from the header, before memory is set aside for the pixels.
    EXPECT_THAT(refusal(std::string(png).replace(17, 1, "\x01")), HasSubstr("too large"));
    // In a JPEG frame header the height follows the marker, the length and the precision, at
    // offset 5. A high byte of 0x7F means at least 32512 rows.
    EXPECT_THAT(refusal(std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 1, "\x7F")), HasSubstr("too large"));
    EXPECT_THAT(refusal("GIF89a"), HasSubstr("neither"));
    // A PNG with one data chunk takes at least 8 + 25 + 12 + 12 = 57 bytes, so each of these
    // prefixes is cut short and must end in a FormatError.
    for (size_t length = 0; length < 50; ++length) {
        refusal(png.substr(0, length));
        refusal(jpeg.substr(0, length));
    }
}

}  // namespace
}  // namespace Host
