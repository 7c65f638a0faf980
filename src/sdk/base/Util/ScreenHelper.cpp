#include "sdk/base/Util/ScreenHelper.h"

#include <algorithm>

#include "core/Console.h"
#include "core/Numbers.h"
#include "core/ScopeExit.h"
#include "host/display/Screen.h"
#include "host/graphics/ImageCodec.h"

namespace Velko::SDK::Tool {
namespace {

using Core::SaturatingCast;
using Host::Texture;

ScreenHelper::Picture CopyOf(const Texture& source, Host::PixelRect block, Host::TextureFormat format) {
    auto copy = std::make_shared<Texture>(block.width, block.height, format);
    copy->CopyPixels(source, block);
    copy->Apply();
    return copy;
}

/// The two source pixels, along one axis, that a pixel of the result lies between.
struct Between {
    Between(int32_t position, int32_t sourceSize, float toSize) {
        const float inSource = static_cast<float>(sourceSize) / toSize * static_cast<float>(position);
        low = std::min(SaturatingCast<int32_t>(inSource), sourceSize - 1);
        high = std::min(low + 1, sourceSize - 1);
        fraction = inSource - static_cast<float>(low);
    }

    int32_t low;
    int32_t high;
    float fraction;
};

enum class Edge { Bottom, Top };
enum class From { Bottom, Top };

Host::Rect ScreenRect(CameraUtil::Element element, CameraUtil::Camera camera, Edge edge, From from) {
    auto corners = element->WorldCorners();
    for (Host::Vector3& corner : corners) corner = camera ? camera->WorldToScreenPoint(corner) : corner;
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
    const Host::Vector2 screen = Host::Screen::Size();
    const float y = edge == Edge::Top ? topLeft.y : bottomLeft.y;
    return {bottomLeft.x, from == From::Top ? screen.y - y : y, std::min(topRight.x - bottomLeft.x, screen.x),
            std::min(topRight.y - bottomLeft.y, screen.y)};
}

}  // namespace

void ScreenHelper::TryGetScreenShotWithCamera(Host::Ref<Host::Camera> camera,
                                              const Core::Delegate<void(Picture)>& action, int32_t width,
                                              int32_t height, float startX, float startY,
                                              Host::TextureFormat textureFormat) {
    const auto drawn = std::make_shared<Host::RenderTexture>(Host::Screen::Width(), Host::Screen::Height());
    {
        const auto own = std::exchange(camera->targetTexture, drawn);
        const Core::ScopeExit restore([&] {
            if (camera) camera->targetTexture = own;
        });
        camera->Render();
    }
    const Host::PixelRect block{SaturatingCast<int32_t>(startX), SaturatingCast<int32_t>(startY), width, height};
    Picture shot = CopyOf(*drawn, block, textureFormat);
    if (action) action(std::move(shot));
}

std::string ScreenHelper::GetImageBase64(const Texture& texture2D) {
    try {
        return Core::ToBase64(Host::EncodePng(texture2D));
    } catch (...) {
        Core::Console::Print(Core::LogKind::Log, Core::Describe(Core::CurrentFailure()));
        throw Core::Error("EncodeToPNG fail!");
    }
}

ScreenHelper::Picture ScreenHelper::SizeTextureBilinear(const Texture& originalTexture, float toWidth, float toHeight) {
    const auto source = [&](int32_t x, int32_t y) {
        const Host::Color color = originalTexture.GetPixel(x, y).ToColor();
        return Host::Vector4(color.r, color.g, color.b, color.a);
    };
    auto sized = std::make_shared<Texture>(SaturatingCast<int32_t>(std::ceil(toWidth)),
                                           SaturatingCast<int32_t>(std::ceil(toHeight)));
    for (int32_t y = 0; y < sized->Height(); ++y) {
        const auto [y0, y1, fy] = Between(y, originalTexture.Height(), toHeight);
        for (int32_t x = 0; x < sized->Width(); ++x) {
            const auto [x0, x1, fx] = Between(x, originalTexture.Width(), toWidth);
            const Host::Vector4 blend = (1 - fy) * (1 - fx) * source(x0, y0) + (1 - fy) * fx * source(x1, y0) +
                                        fy * (1 - fx) * source(x0, y1) + fy * fx * source(x1, y1);
            sized->SetPixel(x, y, Host::Color32::From({blend.x, blend.y, blend.z, blend.w}));
        }
    }
    sized->Apply();
    return sized;
}

ScreenHelper::Picture ScreenHelper::TextureToTexture2D(const Texture& texture) {
    return CopyOf(texture, {0, 0, texture.Width(), texture.Height()}, Host::TextureFormat::RGBA32);
}

Host::Rect CameraUtil::GetUIScreenRect(Element uiRectTransform, Camera uiCamera) {
    return ScreenRect(uiRectTransform, uiCamera, Edge::Top, From::Top);
}

Host::Rect CameraUtil::GetUIScreenRectNoReverse(Element uiRectTransform, Camera uiCamera) {
    return ScreenRect(uiRectTransform, uiCamera, Edge::Top, From::Bottom);
}

Host::Rect CameraUtil::GetUIScreenRectLeftDown(Element uiRectTransform, Camera uiCamera) {
    return ScreenRect(uiRectTransform, uiCamera, Edge::Bottom, From::Top);
}

Host::Rect CameraUtil::GetUIScreenRectLeftDownNoReverse(Element uiRectTransform, Camera uiCamera) {
    return ScreenRect(uiRectTransform, uiCamera, Edge::Bottom, From::Bottom);
}

}  // namespace Velko::SDK::Tool
