/*
 * Places rectangles by their offsets and fits them to the safe area. The insets on the right and
 * top are stored negated, since an offset maximum grows outwards. Both padding functions go
 * through `Pad`, which resets the pose and then insets the rectangle within its parent, while the
 * screen's size is worked out from the first layer.
 */
#include "Framework/Runtime/Logic/Utility/Layout.h"

#include <algorithm>
#include <cmath>

#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/GameApp.h"
#include "host/display/Screen.h"

namespace Framework::Logic::Utility {
namespace {

using Host::RectLayout;
using Host::Ref;

/// `bottom` and `top` are offsets in screen pixels.
void Pad(Ref<RectLayout> rect, float bottom, float top) {
    // The offsets are scaled from pixels to the parent's units. With a screen 2000 high and a
    // parent 1200 by 2400, a `top` of -100 becomes an inset of 120, and each side gets (1200 -
    // 1080) / 2 = 60.
    const Host::Vector2 screen = Host::Screen::Size();
    ResetPose(rect);
    rect->Stretch();
    rect->SetSizeWithCurrentAnchors(RectLayout::Axis::Horizontal, screen.x);
    rect->SetSizeWithCurrentAnchors(RectLayout::Axis::Vertical, screen.y);
    const Ref<RectLayout> parent = RectLayout::Of(rect->Owner()->Parent());
    // Without a parent the rectangle keeps the screen's size set above.
    if (!parent) return;
    const Host::Vector2 room = parent->GetRect().Size();
    const float side = (room.x - DesignSize.x) * 0.5F;
    rect->Stretch({side, room.y * bottom / screen.y, side, -room.y * top / screen.y});
}

}  // namespace

void SetLeft(Ref<RectLayout> rect, float left) { rect->SetOffsetMin({left, rect->OffsetMin().y}); }
void SetRight(Ref<RectLayout> rect, float right) { rect->SetOffsetMax({-right, rect->OffsetMax().y}); }
void SetTop(Ref<RectLayout> rect, float top) { rect->SetOffsetMax({rect->OffsetMax().x, -top}); }
void SetBottom(Ref<RectLayout> rect, float bottom) { rect->SetOffsetMin({rect->OffsetMin().x, bottom}); }

std::string GetFourPaddingString(Ref<RectLayout> rect) {
    return Core::Format("Left:{0},Right:{1},Top:{2},Bottom:{3}", GetLeft(rect), rect->OffsetMax().x, GetTop(rect),
                        GetBottom(rect));
}

// The fraction is dropped before the sign is turned: 99.5 pixels above the safe area give -99.
float GetTopHeight() { return 0 - std::trunc(Host::Screen::Size().y - Host::Screen::SafeArea().Max().y); }
float GetBottomHeight() { return Host::Screen::SafeArea().y; }

void ResetPose(Ref<RectLayout> rect) {
    rect->SetSizeDelta({});
    rect->localScale = Host::Vector3(1);
    rect->SetLocalPosition({});
    rect->SetLocalEulerAngles({});
}

void SetForPadding(Ref<RectLayout> rect) { Pad(rect, GetBottomHeight(), GetTopHeight()); }
void SetForPaddingLR(Ref<RectLayout> rect) { Pad(rect, 0, 0); }

Host::Vector2 GetScreenSize() {
    const float height = RectLayout::Of(GameApp::View->m_layerObjects.at(0))->GetRect().height;
    const auto inUnits = [&](float pixels) { return height * pixels / Host::Screen::Size().y; };
    // The top height is negative, hence the `abs`. A layer of 2400 units on 1200 pixels, with 50
    // lost at the top, gives 2300.
    return {DesignSize.x,
            std::max(height - inUnits(std::abs(GetTopHeight())) - inUnits(GetBottomHeight()), DesignSize.y)};
}

float GetScreenAspect() { return DesignSize.x / GetScreenSize().y; }

}  // namespace Framework::Logic::Utility
