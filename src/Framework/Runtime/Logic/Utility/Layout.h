#pragma once

#include <string>

#include "host/ui/RectLayout.h"

// Rectangles in a portrait design of 1080 by 1920 units, and the safe area. Main thread only.
namespace Framework::Logic::Utility {

inline constexpr Host::Vector2 DesignSize{1080, 1920};
inline constexpr float DesignAspect = 0.5625F;

// Insets from the anchors, positive inwards.

void SetLeft(Host::Ref<Host::RectLayout> rect, float left);
void SetRight(Host::Ref<Host::RectLayout> rect, float right);
void SetTop(Host::Ref<Host::RectLayout> rect, float top);
void SetBottom(Host::Ref<Host::RectLayout> rect, float bottom);
[[nodiscard]] inline float GetLeft(Host::Ref<Host::RectLayout> rect) { return rect->OffsetMin().x; }
[[nodiscard]] inline float GetRight(Host::Ref<Host::RectLayout> rect) { return 0 - rect->OffsetMax().x; }
[[nodiscard]] inline float GetTop(Host::Ref<Host::RectLayout> rect) { return 0 - rect->OffsetMax().y; }
[[nodiscard]] inline float GetBottom(Host::Ref<Host::RectLayout> rect) { return rect->OffsetMin().y; }

/// Its "Right" has the opposite sign to `GetRight`.
[[nodiscard]] std::string GetFourPaddingString(Host::Ref<Host::RectLayout> rect);

/// The pixels above the safe area as a negative whole number, and those below it.
[[nodiscard]] float GetTopHeight();
[[nodiscard]] float GetBottomHeight();

/// No size delta, scale, offset from the parent's origin or rotation.
void ResetPose(Host::Ref<Host::RectLayout> rect);

/// Has it span the design's width in the middle of its parent, and the parent's height within the safe area.
void SetForPadding(Host::Ref<Host::RectLayout> rect);

/// The same with the parent's whole height.
void SetForPaddingLR(Host::Ref<Host::RectLayout> rect);

/// The design's width by the safe height of the first layer, though never less than the design's height; and the one
/// divided by the other.
[[nodiscard]] Host::Vector2 GetScreenSize();
[[nodiscard]] float GetScreenAspect();

}  // namespace Framework::Logic::Utility
