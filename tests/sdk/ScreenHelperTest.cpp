/*
 * Checks resizing, PNG encoding and screen capture against pixels worked out by hand. The second
 * test lays a red badge over a blue camera background, compares the rectangle helpers with each
 * other, then captures a block across the badge's corner.
 */
#include "host/display/Screen.h"
#include "host/graphics/ImageCodec.h"
#include "sdk/base/Util/ScreenHelper.h"

#include "support/HostTest.h"

namespace {

using namespace Velko::SDK::Tool;
using Host::Color32;

class ScreenHelperTest : public HostTest {};

TEST_F(ScreenHelperTest, ResizesAndEncodes) {
    Host::Texture source(2, 1);
    source.SetPixel(0, 0, {0, 100, 0, 255});
    source.SetPixel(1, 0, {200, 0, 0, 255});
    // The height 1.2 is rounded up to 2. Pixel (1, 1) lies halfway between the two source pixels,
    // so {0, 100, 0} and {200, 0, 0} mix to {100, 50, 0}.
    const auto wide = ScreenHelper::SizeTextureBilinear(source, 4, 1.2F);
    EXPECT_EQ(wide->Size(), Host::Vector2(4, 2));
    EXPECT_EQ(wide->GetPixel(1, 1), (Color32{100, 50, 0, 255}));
    EXPECT_EQ(wide->GetPixel(3, 0), source.GetPixel(1, 0));

    const auto decoded =
        Host::DecodeImage(Core::FromBase64(ScreenHelper::GetImageBase64(*ScreenHelper::TextureToTexture2D(*wide))));
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), wide->Pixels()));
    EXPECT_EQ(FailureOf([] { return ScreenHelper::GetImageBase64(Host::Texture(0, 0)); }), "EncodeToPNG fail!");
}

TEST_F(ScreenHelperTest, CapturesTheBlockWhereAnElementLies) {
    Host::Screen::SetSize(200, 100);
    const auto root = Spawn(R"({"name": "Root", "children": [
        {"name": "Camera", "components": {"Camera": {"orthographic": true, "backgroundColor": "#0000FF"}}},
        {"name": "Canvas",
         "components": {"RectLayout": {}, "Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "../Camera"}},
         "children": [{"name": "Badge", "components": {
             "RectLayout": {"anchoredPosition": [30, 20], "sizeDelta": [40, 20]}, "Image": {"color": "#FF0000"}}}]}]})");
    const auto camera = root->Find("Camera")->GetComponent<Host::Camera>();
    const auto badge = Host::RectLayout::Of(root->Find("Canvas/Badge"));
    RunFrame();

    // The badge's centre is (100 + 30, 50 + 20) = (130, 70), so its lower left corner is (110,
    // 60). The other helpers differ in y: 100 - 80 = 20, the top edge 80, and 100 - 60 = 40.
    const Host::Rect rect = CameraUtil::GetUIScreenRectLeftDownNoReverse(badge, camera);
    EXPECT_THAT((std::array{rect.x, rect.y, rect.width, rect.height, CameraUtil::GetUIScreenRect(badge, camera).y,
                            CameraUtil::GetUIScreenRectNoReverse(badge, camera).y,
                            CameraUtil::GetUIScreenRectLeftDown(badge, camera).y}),
                testing::Pointwise(testing::FloatNear(0.01F), {110, 60, 40, 20, 20, 80, 40}));

    ScreenHelper::Picture shot;
    // The block is 10 by 10 pixels from (105, 55), so the badge begins at (5, 5) within it. Pixel
    // (8, 8) is red, while (2, 8) and (8, 2) miss it on one axis.
    ScreenHelper::TryGetScreenShotWithCamera(camera, [&](auto picture) { shot = picture; }, 10, 10, 105, 55);
    EXPECT_EQ(shot->GetPixel(2, 8), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shot->GetPixel(8, 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shot->GetPixel(8, 8), (Color32{255, 0, 0, 255}));
    EXPECT_FALSE(camera->targetTexture);
}

}  // namespace
