/*
 * Holds the screen, layout and lookup helpers to exact results in a live scene. The layout tests
 * share one panel under the view's first layer: they resize the screen, apply a helper and read
 * the panel's edges or position back. The last test spawns a tree with clashing names to show
 * which object a search or a table settles on.
 */
#include "Framework/Runtime/Basic/ViewModule/ViewTools.h"
#include "Framework/Runtime/Logic/Modules/GameObjectExpand.h"
#include "Framework/Runtime/Logic/Utility/Duration.h"
#include "Framework/Runtime/Logic/Utility/Layout.h"
#include "Framework/Runtime/Logic/Utility/Objects.h"
#include "Framework/Runtime/Logic/Utility/UI.h"
#include "host/system/Settings.h"

#include "support/ViewTest.h"

namespace Framework::Logic::Utility {
namespace {

using Host::Vector2;

class ScreenHelpersTest : public ViewTest {
protected:
    void Resize(int32_t width, int32_t height) {
        Host::Screen::SetSize(width, height);
        RunFrames(2);
    }

    const Host::Ref<Host::RectLayout> rect =
        Host::SceneObject::Create("Panel", view->m_layerObjects[0])->AddComponent<Host::RectLayout>();
};

TEST_F(ScreenHelpersTest, BothInsetsOfTheSafeAreaTakeRoomAway) {
    Resize(540, 1170);
    Host::Settings::Set("screen.insetTop", 60);
    Host::Settings::Set("screen.insetBottom", 30);
    // At 540 pixels wide each pixel is 2 units of the 1080-wide UI, so the insets cost (60 + 30) *
    // 2 = 180 of the 2340 units of height.
    EXPECT_EQ(GetScreenSize(), Vector2(1080, 2160));
    EXPECT_EQ(GetScreenAspect(), 0.5F);
    SetForPadding(rect);
    SetRight(rect, 7);
    EXPECT_EQ(GetFourPaddingString(rect), "Left:0,Right:-7,Top:120,Bottom:60");
    EXPECT_EQ(UI::GetUISize(), Vector2(1080, 2340));
    EXPECT_EQ(UI::GetWindowSize(), Vector2(1080, 2340));

    // On this wider screen the content keeps 1080 units, and (1242 - 1080) / 2 = 81 are left over
    // on each side. UI positions count from the centre, so x = 1242 becomes 621.
    Resize(1242, 1920);
    SetForPaddingLR(rect);
    EXPECT_EQ(GetFourPaddingString(rect), "Left:81,Right:-81,Top:0,Bottom:0");
    EXPECT_EQ(GetScreenAspect(), 0.5625F);
    EXPECT_EQ(UI::ScreenPosToUIPos({1242, 960}), Vector2(621, 0));
    EXPECT_EQ(UI::GetWindowSize(), Vector2(1080, 2340));
}

TEST_F(ScreenHelpersTest, WhatDriftsOffTheScreenComesBackAtTheOtherSide) {
    Resize(1080, 1920);
    const struct {
        // The panel is 100 units across, so it is out of sight past 540 + 50 = 590 and comes back
        // 1180 further over: 580 + 30 = 610 becomes -570. A padding of 25 moves the limit to 615,
        // and without an offset nothing wraps.
        Vector2 from, offset, padding, to;
    } cases[] = {{{580, 0}, {30, 0}, {}, {-570, 0}},
                 {{580, 0}, {30, 0}, {25, 0}, {610, 0}},
                 {{-580, -1000}, {-30, -30}, {}, {570, 990}},
                 {{5000, 0}, {}, {}, {5000, 0}}};
    for (const auto& [from, offset, padding, to] : cases) {
        rect->SetAnchoredPosition(from);
        UI::MoveUIInScreen(rect, offset, padding);
        EXPECT_EQ(rect->AnchoredPosition(), to);
    }
}

TEST_F(ScreenHelpersTest, SearchesGoBreadthFirstAndTablesKeepTheLaterName) {
    const Object root = Spawn(R"({"name": "Root", "components": {"ComponentRegister": {"m_gameObjectDatas": [
        {"m_name": "a", "m_object": "Off"}, {"m_name": "a", "m_object": "On"}]}}, "children": [
            {"name": "On", "children": [{"name": "Deep", "children": [{"name": "X"}]}]},
            {"name": "Off", "active": false, "children": [{"name": "X"}]}]})");
    // The flag limits a search to active objects. Off/X lies one level higher than On/Deep/X and
    // wins until inactive branches are left out.
    EXPECT_EQ(FindDeepChild(root, "X", false)->Path(), "Root/Off/X");
    EXPECT_EQ(FindDeepChild(root, "X", true)->Path(), "Root/On/Deep/X");
    EXPECT_EQ(FindDeepChildren(root, "X", false).size(), 2);
    EXPECT_FALSE(FindDeepChild(root, "Off", true));
    EXPECT_EQ(ViewTools::CollectAllGameObjects(root).At("X")->Path(), "Root/Off/X");
    EXPECT_FALSE(ViewTools::GetChildComponent<Host::Transform>(root, "On/X"));

    const auto names = Host::Instantiate(root)->GetComponent<Component::ComponentRegister>();
    EXPECT_EQ(ViewTools::GetRegedGameObject(names, "a"), names->Owner()->Find("On"));
    ExpectError("GetComponent Error == a");
    EXPECT_FALSE(ViewTools::GetRegComponent<Host::Transform>({}, "a"));

    Modules::GameObjectExpand::SetLayer(root, 5, true);
    EXPECT_EQ(root->Find("On/Deep")->layer, 5);
    // The recursive change passes over the inactive child.
    EXPECT_EQ(root->Find("Off")->layer, 0);
    // Minutes are not carried into hours.
    EXPECT_EQ(GetSecond2String(3600), "60:00");
}

}  // namespace
}  // namespace Framework::Logic::Utility
