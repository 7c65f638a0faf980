/*
 * Drives small interface controls with simulated pointers, keys and frames and checks what they
 * report or how they move. Most tests build a control from JSON, append what its callbacks say to
 * a string and compare the whole string, so order and repeats count as much as content. Others
 * read angles, sizes, sorting or positions after a set time. The cloud group runs in ViewTest
 * because it is placed in a layer of that fixture's view.
 */
#include "Framework/Runtime/Game/UI/UIPointEvent.h"
#include "Framework/Runtime/Logic/UI/ChapterMapCloud/ChapterMapCloudMoveGroup.h"
#include "Framework/Runtime/Logic/UI/Chat/ChatInputCtrl.h"
#include "Framework/Runtime/Logic/UI/Chat/ChatItem_LoadingView.h"
#include "Framework/Runtime/Logic/UI/UILoadingCtrl.h"
#include "effects/EffectsTest.h"
#include "host/loop/Time.h"
#include "host/rendering/Renderer.h"

#include "support/ViewTest.h"

namespace Framework::Logic::UI {
namespace {

using Host::RectLayout;
using Host::Vector2;
using SmallControlsTest = EffectsTest;

TEST_F(SmallControlsTest, ThePointerRelayTellsItsSubscribers) {
    const auto relay = Add(R"("Image": {}, "UIPointEvent": {})")->GetComponent<UIPointEvent>();
    std::string heard;
    // Kept in a variable so that the same handler can be handed to Remove later.
    const UIPointEvent::Handlers::Handler down = [&](const Host::PointerEvent&) { heard += "down "; };
    relay->OnPointerDownHandler.Add(down);
    relay->OnDragHandler.Add([&](const Host::PointerEvent& event) { heard += Core::Format("{0} ", event.delta.x); });
    relay->OnPointerUpHandler.Add([&](const Host::PointerEvent&) { heard += "up "; });
    Point(PointerAction::Down, {270, 480});
    Point(PointerAction::Move, {300, 480});
    Point(PointerAction::Up, {300, 480});
    // With the down handler gone, the last click is heard as a lone "up ". The 30 before it is the
    // drag from x 270 to x 300.
    relay->OnPointerDownHandler.Remove(down);
    Click(relay->Owner());
    EXPECT_EQ(heard, "down 30 up up ");
}

TEST_F(SmallControlsTest, TheLoadingControlSpinsAndOffersARetry) {
    const Object object = Add(R"("UILoadingCtrl": {"rotate": "Wifi", "wifiObj": "Wifi", "retryObj": "Retry",
                                                   "buttonRetry": "Retry", "textRetry": "Retry"})",
                              R"({"name": "Wifi", "components": {"RectLayout": {}}},
        {"name": "Retry", "components": {"CustomText": {}, "CustomButton": {"m_audioPath": "", "m_setDefaultAnim": false}}})");
    const auto control = object->GetComponent<UILoadingCtrl>();
    control->OnInit();
    // Scaled time stands still, so the spin has to run on unscaled time. The 500 ms after OnClose
    // must add nothing to the 90 degrees.
    Host::Time::SetTimeScale(0);
    control->OnShow();
    RunFor(2500ms);
    control->OnClose();
    RunFor(500ms);
    EXPECT_NEAR(control->rotate->LocalEulerAngles().z, 90, 0.1);
    EXPECT_FALSE(control->retryObj->ActiveSelf());

    int retries = 0;
    // The first click reaches the callback. OnDeInit takes it off the button, so the second click
    // leaves the count at 1. Of the two texts set, the retry label shows the first.
    control->ShowRetry([&] { ++retries; });
    control->SetText("Again", "Loading");
    Click(control->retryObj);
    control->OnDeInit();
    Click(control->retryObj, 1s);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(control->textRetry->GetText(), "Again");
    EXPECT_FALSE(control->wifiObj->ActiveSelf());
}

// A press inside, even on a child, keeps the pop-up open, and so does dragging that pointer off
// it: what counts is where a press begins. A second pointer going down at (5, 5) closes it while
// the first is still held. A press that lands on another object's image closes it as well.
TEST_F(SmallControlsTest, APopUpClosesOnAPressOutsideIt) {
    const Object other = Add(R"("RectLayout": {"anchoredPosition": [0, 300]}, "Image": {})");
    const Object popUp = Add(R"("UIPopClose": {})", R"({"name": "Child", "components": {"Image": {}}})");
    RunFrame();
    Click(popUp->Child(0));
    Point(PointerAction::Down, {270, 480}, 0);
    Point(PointerAction::Move, {5, 5}, 0);
    EXPECT_TRUE(popUp->ActiveSelf());
    Point(PointerAction::Down, {5, 5}, 1);
    EXPECT_FALSE(popUp->ActiveSelf());
    popUp->SetActive(true);
    Click(other);
    EXPECT_FALSE(popUp->ActiveSelf());
}

TEST_F(SmallControlsTest, SortingFollowsTheHostCanvas) {
    const Object object = Add(R"("Image": {}, "UISortOrder": {"target": ".", "particleParent": "Fx", "canvas": "Fx",
                                                              "orderOffset": 2})",
                              R"({"name": "Fx", "components": {"Canvas": {}, "ParticleSystemRenderer": {}}})");
    const Object plain = Add(R"("Canvas": {}, "UISortOrder": {"canvas": ".", "orderOffset": -30})");
    canvas->GetComponent<Host::Canvas>()->sortingLayer = 3;
    // Two orders in turn show that the sorting is followed frame by frame and not read once:
    // offset 2 gives 12 and then 22, offset -30 gives -20 and then -10.
    for (const int32_t order : {10, 20}) {
        canvas->GetComponent<Host::Canvas>()->sortingOrder = order;
        RunFrame();
        EXPECT_EQ(object->Child(0)->GetComponent<Host::Canvas>()->sortingOrder, order + 2);
        EXPECT_EQ(object->Child(0)->GetComponent<Host::Renderer>()->sortingOrder, order + 2);
        EXPECT_EQ(plain->GetComponent<Host::Canvas>()->sortingOrder, order - 30);
    }
    EXPECT_EQ(object->Child(0)->GetComponent<Host::Renderer>()->sortingLayer, 3);
    // The JSON does not ask for overrideSorting; UISortOrder has to switch it on for the nested
    // canvas.
    EXPECT_TRUE(plain->GetComponent<Host::Canvas>()->overrideSorting);
}

TEST_F(SmallControlsTest, TheChatInputReportsFocusAndTheEndOfEditing) {
    const Object object =
        Add(R"("Text": {}, "InputField": {"textComponent": "."}, "ChatInputCtrl": {"MainInput": "."})");
    const auto chat = object->GetComponent<Chat::ChatInputCtrl>();
    std::string heard;
    chat->OnInputFocus = [&](bool focus) { heard += focus ? "in " : "out "; };
    chat->OnEndEdit = [&] { heard += chat->GetInputContent() + " "; };
    Click(object);
    Type("hi");
    PressKey(Host::Key::Return);
    EXPECT_EQ(chat->LastTouchScreenKeyboardStatus(), Host::KeyboardStatus::Done);
    Click(object);
    // Return submits the text before focus is reported lost. A single further click leaves "in "
    // twice at the end, so a handler can be told of focus repeatedly and must not treat the calls
    // as a toggle.
    EXPECT_EQ(heard, "in hi out in in ");
    // The field still has focus here, and the callback writes to a local string that is gone
    // before the fixture is torn down. Clearing it keeps a late end of editing from reaching that
    // string.
    chat->OnEndEdit = {};
}

// The anchors and pivot put the row's top edge at the given offset from the top of an 800 high
// list. A bottom row grows by what shows above the lower edge: 800 - 760 gives 40, and at -30 it
// is capped at 100. A chat row comes in from above: 40 past the top leaves 100 - 40 = 60, and 125
// past it gives 0, not a negative size.
TEST_F(SmallControlsTest, LoadingRowsGrowAsTheyScrollIntoView) {
    const std::tuple<std::string, float, float> cases[] = {
        {"ScrollListBottomLoadingItem", -30, 100},  {"ScrollListBottomLoadingItem", -760, 40},
        {"UIGuildListBottomLoadingItem", -760, 40}, {"ChatItem_LoadingView", 125, 0},
        {"ChatItem_LoadingView", 40, 60},           {"ChatItem_LoadingView", -400, 100}};
    for (const auto& [kind, top, size] : cases) {
        const Object list = Add(R"("RectLayout": {"sizeDelta": [300, 800]}, "ListView": {})",
                                R"({"name": "Row", "components": {"ListItem": {},
            "RectLayout": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]}, ")" +
                                    kind +
                                    R"(": {"RotateRTF": "Spin", "ScaleRTF": "Spin", "ObjLoading": "Spin"}},
            "children": [{"name": "Spin", "components": {"RectLayout": {}}}]})");
        const auto row = list->GetComponentInChildren<ScrollListUI::LoadingRow>();
        RectLayout::Of(row->Owner())->SetAnchoredPosition({0, top});
        // The chat row needs its list item as well as the list. The two bottom rows, the guild one
        // included, go through the same base type.
        if (const auto chat = row.As<Chat::ChatItem_LoadingView>()) {
            chat->SetScroll(list->GetComponent<Host::ListView>(), row->Owner()->GetComponent<Host::ListItem>());
        } else {
            row.As<ScrollListUI::ScrollListBottomLoadingItem>()->SetScroll(list->GetComponent<Host::ListView>());
        }
        RunFrame();
        // The size is read after this call and one more frame, so having no more data must not
        // collapse the row. The angle is a turn of -14.4 degrees, read back as 345.6.
        row->SetAsNoMoreData();
        RunFrame();
        EXPECT_EQ(row->ScaleRTF->SizeDelta(), Vector2(size)) << kind;
        EXPECT_NEAR(row->RotateRTF->LocalEulerAngles().z, 360 - 14.4, 0.01);
    }
}

using CloudGroupTest = ViewTest;

// Equal minimum and maximum offsets take the chance out of the scatter: the cloud starts at (5, 7)
// and ends at (35, 2), a drift of 30 across and 5 down. The null entry has to be skipped, and
// ClearChildList must not disturb the cloud's place.
TEST_F(CloudGroupTest, AGroupOfCloudsIsScatteredAndDrifts) {
    const Object object = Spawn(R"({"name": "Sky", "components": {"RectLayout": {}, "ChapterMapCloudMoveGroup": {
            "Clouds": ["Cloud", null], "RandomPosOffsetMin": [5, 7], "RandomPosOffsetMax": [5, 7]}},
        "children": [{"name": "Cloud", "components": {"RectLayout": {}}}]})",
                                view->m_layerObjects[0]);
    RunFor(1s);
    object->GetComponent<ChapterMapCloud::ChapterMapCloudMoveGroup>()->ClearChildList();
    RunFor(1s);
    EXPECT_THAT(object->Child(0)->GetTransform()->LocalPosition(), IsAt(35, 2, 0));
}

// Three authored children and three made clouds give six, so child 5 is the last one made. At a
// speed of 1000 the 10 units between the corners take 10 ms, which forces frequent returns to the
// left edge.
TEST_F(SmallControlsTest, MadeCloudsStayBetweenTheirCorners) {
    const Object sky = Spawn(R"({"name": "Sky", "components": {"CloudMoveController": {"m_prefabs": ["Cloud"],
            "m_topLeft": "A", "m_bottomRight": "B", "m_count": 3, "m_speed": [1000, -100, 0]}},
        "children": [{"name": "Cloud", "active": false},
                     {"name": "A", "components": {"Transform": {"localPosition": [-5, 3, 0]}}},
                     {"name": "B", "components": {"Transform": {"localPosition": [5, -3, 0]}}}]})");
    RunFrame();
    ASSERT_EQ(sky->ChildCount(), 6);
    const Object cloud = sky->Child(5);
    int returns = 0;
    for (int frame = 0; frame < 120; ++frame, RunFrame()) {
        const Host::Transform& pose = *cloud->GetTransform();
        // The exact comparison works because a returning cloud is put on the left corner's x
        // itself.
        returns += pose.Position().x == -5;
        EXPECT_TRUE(cloud->ActiveSelf() && std::abs(pose.Position().x) <= 5 && std::abs(pose.Position().y) <= 3);
        EXPECT_TRUE(pose.localScale.x >= 0.5F && pose.localScale.x <= 1);
    }
    EXPECT_GE(returns, 2);
    // The controller is the last component on the object. Destroying it must take its clouds
    // along, leaving the three authored children; the frame lets that happen.
    Host::Destroy(sky->GetComponents<Host::Component>().back());
    RunFrame();
    EXPECT_EQ(sky->ChildCount(), 3);
}

}  // namespace
}  // namespace Framework::Logic::UI
