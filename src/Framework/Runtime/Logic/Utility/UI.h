#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/display/Camera.h"
#include "host/display/Screen.h"
#include "host/graphics/Sprite.h"
#include "host/ui/RectLayout.h"

/// Sizes and coordinates between the screen, the world and the design's units. Main thread only.
namespace Framework::Logic::Utility::UI {

inline constexpr int32_t DesignWidth = 1080;
inline constexpr int32_t DesignHeight = 1920;
inline constexpr std::string_view ATLAS_COMMON = "uicommonhot";
inline constexpr std::string_view ATLAS_EQUIP = "uiequipshot";

/// What `GetUISize` gave last; (-1, -1) before that.
extern Host::Vector2 UISize;

// In pixels.
[[nodiscard]] inline int32_t Width() { return Host::Screen::Width(); }
[[nodiscard]] inline int32_t Height() { return Host::Screen::Height(); }
[[nodiscard]] inline int32_t ScreenWidth() { return Width(); }
[[nodiscard]] inline int32_t ScreenHeight() { return Height(); }

/// Height by width, and whether that is beyond 16:9.
[[nodiscard]] float ScreenRatio();
[[nodiscard]] bool IsScreenLong();

/// The design's width, and the height that goes with it, at least the design's. Worked out once, on the first call.
[[nodiscard]] Host::Vector2 GetWindowSize();

/// The screen in design units: the design's size, extended one way.
[[nodiscard]] Host::Vector2 GetUISize();

/// Gives design units from the middle of the screen.
[[nodiscard]] Host::Vector2 ScreenPosToUIPos(Host::Vector2 screenPos);

[[nodiscard]] Host::Vector2 World2Screen(Host::Vector3 worldPos, Host::Ref<Host::Camera> camera);

// These go through the screen manager's camera. Where it has none, the layers are overlays and the world is the screen.

[[nodiscard]] Host::Vector2 World2Screen(Host::Vector3 worldPos);
[[nodiscard]] Host::Vector2 WorldPos2UIPos(Host::Vector3 worldPos);
[[nodiscard]] Host::Vector2 WorldToUILocalPos(Host::Vector3 worldPos, Host::Ref<Host::RectLayout> parent);

/// Moves a rectangle, and brings it back in at the other side once it has left the screen by more than `padding`.
/// The way back is measured in pixels and applied as units.
void MoveUIInScreen(Host::Ref<Host::RectLayout> rect, Host::Vector2 offset, Host::Vector2 padding = {});

struct InScreenPos {
    bool wrapped = false;
    float position = 0;
};

/// One axis of that.
[[nodiscard]] InScreenPos CalculateInScreenPos(float offsetValue, float originValue, float cornersMin, float cornersMax,
                                               float screenValue, float paddingValue);

/// Calls back with the sprite, or with null when the atlas lacks it; not at all when the atlas cannot be loaded.
/// The atlas stays loaded.
void GetSprite(std::string_view atlasName, std::string spriteName,
               Core::Delegate<void(const std::shared_ptr<Host::Sprite>& sprite)> callback);

/// Always throws `NotImplementedError`.
float GetAddHeight();

}  // namespace Framework::Logic::Utility::UI
