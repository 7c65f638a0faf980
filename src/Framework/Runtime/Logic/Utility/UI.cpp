/*
 * Converts between world points, screen pixels and design units, wraps moving rectangles round the
 * screen, and fetches sprites from atlases. World points first become pixels through the screen
 * manager's camera, and then units measured from the middle of the screen.
 */
#include "Framework/Runtime/Logic/Utility/UI.h"

#include <algorithm>
#include <cmath>

#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/UI/UIAtlas/UAtlasData.h"

namespace Framework::Logic::Utility::UI {

using Host::Ref;
using Host::Vector2;
using Host::Vector3;

Vector2 UISize{-1, -1};

float ScreenRatio() { return Host::Screen::Size().y / Host::Screen::Size().x; }
bool IsScreenLong() { return ScreenRatio() > 1.7777778F; }

Vector2 GetWindowSize() {
    // Being static, this does not follow a later change of the screen's size, unlike `GetUISize`.
    static const Vector2 windowSize(DesignWidth, std::max<float>(ScreenRatio() * DesignWidth, DesignHeight));
    return windowSize;
}

Vector2 GetUISize() {
    const Vector2 screen = Host::Screen::Size();
    // The result is also kept in `UISize`. A screen of 1080 by 2400 is long and gives 1080 by
    // 2400; one of 1536 by 2048 is not, and gives 1440 by 1920.
    return UISize = IsScreenLong() ? Vector2(DesignWidth, screen.y * DesignWidth / screen.x)
                                   : Vector2(screen.x * DesignHeight / screen.y, DesignHeight);
}

Vector2 ScreenPosToUIPos(Vector2 screenPos) {
    return GetUISize() * ((screenPos - Host::Screen::Size() * 0.5F) / Host::Screen::Size());
}

Vector2 World2Screen(Vector3 worldPos, Ref<Host::Camera> camera) {
    return Vector2(camera->WorldToViewportPoint(worldPos)) * Host::Screen::Size();
}

Vector2 World2Screen(Vector3 worldPos) {
    const Ref<Host::Camera> camera = GameApp::View->UICamera();
    return camera ? World2Screen(worldPos, camera) : Vector2(worldPos);
}

Vector2 WorldPos2UIPos(Vector3 worldPos) { return ScreenPosToUIPos(World2Screen(worldPos)); }

Vector2 WorldToUILocalPos(Vector3 worldPos, Ref<Host::RectLayout> parent) {
    // A point that cannot be projected onto the rectangle gives the origin.
    return parent->ScreenToLocalPoint(World2Screen(worldPos), GameApp::View->UICamera()).value_or(Vector2());
}

void MoveUIInScreen(Ref<Host::RectLayout> rect, Vector2 offset, Vector2 padding) {
    const Vector2 position = rect->AnchoredPosition() + offset;
    // The move is applied first, so that the corners read below are those of the new place.
    rect->SetAnchoredPosition(position);
    const auto corners = rect->WorldCorners();
    const Vector2 topLeft = World2Screen(corners[1]);
    const Vector2 bottomRight = World2Screen(corners[3]);
    const Vector2 screen = Host::Screen::Size();
    rect->SetAnchoredPosition(
        {CalculateInScreenPos(offset.x, position.x, topLeft.x, bottomRight.x, screen.x, padding.x).position,
         CalculateInScreenPos(offset.y, position.y, bottomRight.y, topLeft.y, screen.y, padding.y).position});
}

InScreenPos CalculateInScreenPos(float offsetValue, float originValue, float cornersMin, float cornersMax,
                                 float screenValue, float paddingValue) {
    // Wraps only in the direction of travel, so a rectangle coming in from outside is not thrown
    // back. With corners at 1100 and 1200, a screen of 1080 and no padding, the excess is 20 and
    // the shift -1180, which puts the corners at -80 and 20. `fmod` keeps a large overshoot within
    // one screen.
    if (const float excess = cornersMin - screenValue - paddingValue; offsetValue > 0 && excess > 0) {
        return {true, originValue - (cornersMax - std::fmod(excess, screenValue))};
    }
    // The mirror case: corners at -120 and -20 shift by 1180, to 1060 and 1160.
    if (const float excess = -paddingValue - cornersMax; offsetValue < 0 && excess > 0) {
        return {true, originValue + (screenValue - cornersMin - std::fmod(excess, screenValue))};
    }
    return {false, originValue};
}

void GetSprite(std::string_view atlasName, std::string spriteName,
               Core::Delegate<void(const std::shared_ptr<Host::Sprite>& sprite)> callback) {
    const auto load = GameApp::Resources->LoadAssetAsync<Logic::UI::UAtlasData>(
        Core::Format("Assets/_Resources/Atlas/{0}/{1}.asset", atlasName, atlasName));
    // The handle is captured by value for use on completion. A failed load is released here; a
    // successful one is not, which keeps the atlas loaded.
    load.OnCompleted([load, name = std::move(spriteName), report = std::move(callback)] {
        if (!load.Succeeded()) return ResourcesManager::Release(load);
        if (report) report(load.Result()->GetSpriteByName(name));
    });
}

float GetAddHeight() { throw Core::NotImplementedError("GetAddHeight() 为实现！！！！"); }

}  // namespace Framework::Logic::Utility::UI
