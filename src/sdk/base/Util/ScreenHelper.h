#pragma once

#include <memory>
#include <string>

#include "host/display/Camera.h"
#include "host/ui/RectLayout.h"

// Main thread only. What the host's graphics throw reaches the caller.
namespace Velko::SDK::Tool {

namespace ScreenHelper {

using Picture = std::shared_ptr<Host::Texture>;

/// Has the camera draw at the size of the screen, and hands `action` a block of that, counted from the lower left.
void TryGetScreenShotWithCamera(Host::Ref<Host::Camera> camera, const Core::Delegate<void(Picture)>& action,
                                int32_t width, int32_t height, float startX = 0, float startY = 0,
                                Host::TextureFormat textureFormat = Host::TextureFormat::RGBA32);

/// The picture's PNG file as Base64.
[[nodiscard]] std::string GetImageBase64(const Host::Texture& texture2D);

/// A new picture of that size, rounded up. Each pixel is blended from the four around its lower-left corner.
[[nodiscard]] Picture SizeTextureBilinear(const Host::Texture& originalTexture, float toWidth, float toHeight);

/// A copy, in RGBA.
[[nodiscard]] Picture TextureToTexture2D(const Host::Texture& texture);

}  // namespace ScreenHelper

/// Where an element lies on the screen, as the camera that draws it sees it; without a camera, on an overlay.
/// The size is at most the screen's, and x is the left edge. They differ in y.
namespace CameraUtil {

using Element = Host::Ref<Host::RectLayout>;
using Camera = Host::Ref<Host::Camera>;

/// The top edge: from the top of the screen, and from its bottom.
[[nodiscard]] Host::Rect GetUIScreenRect(Element uiRectTransform, Camera uiCamera);
[[nodiscard]] Host::Rect GetUIScreenRectNoReverse(Element uiRectTransform, Camera uiCamera);

/// The bottom edge, likewise.
[[nodiscard]] Host::Rect GetUIScreenRectLeftDown(Element uiRectTransform, Camera uiCamera);
[[nodiscard]] Host::Rect GetUIScreenRectLeftDownNoReverse(Element uiRectTransform, Camera uiCamera);

}  // namespace CameraUtil
}  // namespace Velko::SDK::Tool
