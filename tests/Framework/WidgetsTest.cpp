/*
 * Tests the single widgets by building each from a JSON template below the first view layer,
 * operating it, and checking pixels, mesh data or layout. Input goes through simulated clicks with
 * set gaps, so the times at which handlers run are exact. Several cases change a widget twice or
 * alter its children in between, because the original look has to come back afterwards. Others
 * compare sizes that follow from the text's measured width or font size.
 */
#include "Framework/Runtime/Logic/Tools/UIExtensions/CustomToggle.h"
#include "Framework/Runtime/Logic/UI/ButtonCurrencyCtrl.h"
#include "Framework/Runtime/Logic/UI/CustomChooseButtonGroup.h"
#include "Framework/Runtime/Logic/UI/CustomOutLine.h"
#include "Framework/Runtime/Logic/UI/HintTexts.h"
#include "Framework/Runtime/Logic/UI/LineTextCtrl.h"
#include "Framework/Runtime/Logic/UI/SimpleGrayButton.h"
#include "Framework/Runtime/Logic/UI/UIGray.h"

#include "support/ViewTest.h"

namespace Framework::Logic::UI {
namespace {

using Host::Color;
using testing::ElementsAre;

class WidgetsTest : public ViewTest {
protected:
    // The parent is a layer of the view manager, so the widget is laid out and drawn like part of
    // a screen.
    Object Add(std::string_view json) { return Spawn(json, view->m_layerObjects[0]); }

    std::vector<std::string> notes;
};

TEST_F(WidgetsTest, AButtonCountsFromItsLastClickAndAToggleFromItsLastAttempt) {
    const auto button =
        Add(R"({"name": "B", "components": {"Image": {}, "CustomButton": {}}})")->GetComponent<CustomButton>();
    const auto note = [&](const char* what) {
        notes.push_back(Core::Format("{0} {1:0.00}", what, Host::Time::Unscaled()));
    };
    button->onClick.Add([&] { note("listener"); });
    button->m_onClick = [&] { note("action"); };
    button->SetInteractable(false);
    Click(button->Owner(), 900ms);
    button->SetInteractable(true);
    // The gap comes before each click, so these fall at 1.00, 1.15 and 1.25. The second is too
    // close to the first; the third is 0.25 after the last accepted click and counts, though only
    // 0.10 after the ignored one.
    for (const auto gap : {100ms, 150ms, 100ms}) Click(button->Owner(), gap);

    const auto toggle = Add(R"({"name": "T", "components": {"Image": {}, "CustomToggle": {},
        "Animator": {"controller": {"states": [{"name": "Normal"}, {"name": "Selected"}]}}}})")
                            ->GetComponent<CustomToggle>();
    toggle->onValueChanged.Add([&](bool isOn) { note(isOn ? "on" : "off"); });
    // Clicks fall at 2.00, 2.08, 2.16 and 2.30. Here an ignored click restarts the wait: 2.16 is
    // 0.16 after the accepted one but 0.08 after the last attempt, so it is dropped, while 2.30
    // comes 0.14 after and passes.
    for (const auto gap : {750ms, 80ms, 80ms, 140ms}) Click(toggle->Owner(), gap);
    // Changes the look but raises no event, which is why no second "on" appears in the notes.
    toggle->SetIsOnWithoutNotify(true);
    RunFrame();
    EXPECT_EQ(toggle->Owner()->GetComponent<Host::Animator>()->CurrentState()->name, "Selected");
    EXPECT_THAT(notes,
                ElementsAre("listener 1.00", "action 1.00", "listener 1.25", "action 1.25", "on 2.00", "off 2.30"));
}

TEST_F(WidgetsTest, TheGreyLookComesOffAgainWhateverHappenedMeanwhile) {
    const Object object = Add(R"({"name": "B", "components": {"Image": {"color": "#0000FF"}, "CustomButton": {}},
        "children": [
            {"name": "Label", "components": {"Text": {"color": "#FF0000"}, "CustomOutLine": {"effectColor": "#00FF00"}}},
            {"name": "Badge", "tag": "GrayIgnore", "active": false, "components": {"Image": {}}},
            {"name": "Doomed", "active": false, "components": {"Image": {}}}]})");
    const auto button = object->GetComponent<CustomButton>();
    const auto label = object->GetComponentInChildren<Host::Text>();
    const auto outline = object->GetComponentInChildren<CustomOutLine>();
    button->SetGray();
    // The second call must not record the grey look as the original, or SetNormal would bring back
    // grey.
    button->SetGray();
    EXPECT_THAT(PixelAt(object), IsColor("#1C1C1C"));
    EXPECT_EQ(label->GetColor().g, 0.6431F);
    EXPECT_EQ(outline->EffectColor(), Color::Black());
    // The tag GrayIgnore exempts a child, so its image gets no material.
    EXPECT_FALSE(object->Find("Badge")->GetComponent<Host::Image>()->GetMaterial());

    // One child vanishes and another is switched off while grey. Restoring has to pass over the
    // first and still reach the second.
    Host::DestroyNow(object->Find("Doomed"));
    label->Owner()->SetActive(false);
    button->SetNormal();
    EXPECT_THAT(PixelAt(object), IsColor("#0000FF"));
    EXPECT_EQ(label->GetColor(), Color::Parse("#FF0000"));
    EXPECT_EQ(outline->EffectColor(), Color::Parse("#00FF00"));

    const auto all = object->AddComponent<UIGrays>();
    all->SetUIGray();
    EXPECT_THAT(PixelAt(object), IsColor("#1C1C1C"));
    all->Recovery();
    EXPECT_THAT(PixelAt(object), IsColor("#0000FF"));
}

TEST_F(WidgetsTest, ASimpleGreyButtonIsDimmedByOneOverlay) {
    const Object object = Add(R"({"name": "B", "components": {"SimpleGrayButton": {"interactable": false}},
        "children": [{"name": "Back", "components": {"Image": {"type": "Sliced"}}}]})");
    const auto button = object->GetComponent<SimpleGrayButton>();
    // The button is not grey yet, so there is nothing to undo and the second argument has no
    // effect either: it stays disabled.
    button->SetImageGray(false, true);
    EXPECT_FALSE(button->Interactable());
    button->SetImageGray(true, false);
    button->SetImageGray(true, false);
    // One overlay halves white to 7F; a second one from the repeated call would bring it down to
    // about 3F.
    EXPECT_THAT(PixelAt(object), IsColor("#7F7F7F"));
    button->SetImageGray(false, true);
    EXPECT_THAT(PixelAt(object), IsColor("#FFFFFF"));
    EXPECT_TRUE(button->Interactable());
}

TEST_F(WidgetsTest, AGroupKeepsOneButtonSelected) {
    const Object object = Add(R"({"name": "Tabs", "components": {"CustomChooseButtonGroup": {}}, "children": [
        {"name": "A", "components": {"CustomChooseButton": {"m_isCoercionSelect": false}}},
        {"name": "B", "components": {"Image": {}, "CustomChooseButton": {"m_isCoercionSelect": false, "m_SelectObj": "On"}},
         "children": [{"name": "On"}]},
        {"name": "A", "components": {"CustomChooseButton": {}}}]})");
    const auto group = object->GetComponent<CustomChooseButtonGroup>();
    EXPECT_EQ(Logged("two buttons named A").size(), 1);
    group->OnSwitch = [&](auto button) { notes.push_back(button->Name()); };

    group->ChooseButtonName("A");
    // Of two buttons with the same name, the first one is chosen.
    EXPECT_EQ(group->CurrentButton(), group->Buttons[0]);
    EXPECT_FALSE(object->Find("B/On")->ActiveSelf());
    Click(object->Find("B"));
    EXPECT_TRUE(object->Find("B/On")->ActiveSelf());

    ExpectError("CustomChooseButtonGroup.ChooseButtonName Error: C not found!");
    group->ChooseButtonName("C");
    group->ChooseButtonName("");
    // A name that is not found leaves the selection alone, and OnSwitch is not called for it, as
    // the notes show.
    EXPECT_EQ(group->CurrentButtonName(), "B");
    EXPECT_THAT(notes, ElementsAre("A", "B"));

    group->Buttons[1]->m_isCoercionSelect = true;
    Click(object->Find("B"), 1s);
    EXPECT_EQ(group->CurrentButtonName(), "") << "it flips itself after the group has selected it";
}

TEST_F(WidgetsTest, ATextReplacesBreaksAndShrinksUntilNothingIsCutOff) {
    const auto text = Add(R"({"name": "T", "components": {"RectLayout": {"sizeDelta": [100, 80]}, "CustomText": {
        "bestFitWrapFirst": true, "style": {"bestFit": true, "bestFitMinSize": 20, "bestFitMaxSize": 40}}}})")
                          ->GetComponent<CustomText>();
    // The text holds a backslash and an n, not a line break; the widget turns the pair into one.
    // Three full-width characters in 100 units allow 33 each, hence the font size. The break gets
    // a quad too, making five quads of four vertices.
    text->SetText("一二三\\n四");
    RunFrame();
    EXPECT_EQ(text->Generator().FontSize(), 33);
    EXPECT_EQ(text->VisibleLines(), 2);
    EXPECT_EQ(text->Mesh().vertices.size(), 5 * 4);

    // With m_autoLine off the pair stays as typed, while m_autoSpace turns the space into a
    // no-break one. Forty letters do not fit, so the size stops at the minimum of 20.
    text->m_autoLine = false;
    text->m_autoSpace = true;
    text->SetText(std::string(40, 'x') + " \\n");
    RunFrame();
    EXPECT_TRUE(text->GetText().ends_with("x\u00A0\\n"));
    EXPECT_EQ(text->Generator().FontSize(), 20);
}

TEST_F(WidgetsTest, AnOutlineHasItsCountOfCopiesBehindTheText) {
    const Object object = Add(R"({"name": "T", "components": {"CustomOutLine": {"effectColor": "#FF0000"},
        "RectLayout": {"sizeDelta": [200, 200]}, "Text": {"text": "A"}}})");
    const auto text = object->GetComponent<Host::Text>();
    for (const auto [size, drop, copies] : {std::tuple(50, -1.0F, 17U), {50, -0.5F, 14U}, {100, -2.0F, 53U}}) {
        text->SetStyle({.fontSize = size});
        object->GetComponent<CustomOutLine>()->SetEffectDistance({1, drop});
        RunFrame();
        const auto& vertices = text->Mesh().vertices;
        // One letter takes six vertices, and the copies come first so that they are drawn behind
        // it. With 17 copies, vertices 0 to 101 are red and 102 to 107 are the white letter. An
        // assertion is used because the lines below index into the list.
        ASSERT_EQ(vertices.size(), (copies + 1) * 6);
        EXPECT_THAT(vertices[copies * 6 - 1].color, IsColor("#FF0000"));
        EXPECT_THAT(vertices[copies * 6].color, IsColor("#FFFFFF"));
        // The distance is given for font size 50 and scales with it: a drop of -2 at size 100
        // moves the first copy by 4.
        EXPECT_FLOAT_EQ(vertices[0].position.y - vertices[copies * 6].position.y,
                        -drop * static_cast<float>(size) / 50);
    }
}

TEST_F(WidgetsTest, LinesAndPricesAreLaidOutAroundTheirText) {
    const auto title = Add(R"({"name": "Title", "components": {"RectLayout": {"sizeDelta": [600, 50]}, "LineTextCtrl": {
        "Image_LeftLine": "L", "Image_RightLine": "R", "Text_Content": "T", "AutoRefresh": true}}, "children": [
            {"name": "L", "components": {"Image": {}}}, {"name": "R", "components": {"Image": {}}},
            {"name": "T", "components": {"Text": {"style": {"fontSize": 60}}}}]})")
                           ->GetComponent<LineTextCtrl>();
    title->SetText("一二三");
    EXPECT_EQ(title->Image_LeftLine->GetRectLayout()->SizeDelta().x, 100);
    EXPECT_EQ(title->Image_RightLine->GetRectLayout()->AnchoredPosition().x, -200);
    // Set behind the control's back, so only AutoRefresh can notice it, on the next frame. The
    // text shrinks from three characters of 60 to one; the 120 units gained are shared, and each
    // line grows from 100 to 160.
    title->Text_Content->SetText("一");
    RunFrame();
    EXPECT_EQ(title->Image_LeftLine->GetRectLayout()->SizeDelta().x, 160);

    const auto price = Add(R"({"name": "Buy", "components": {"RectLayout": {}, "RowLayout": {}, "SizeFitter": {},
        "ButtonCurrencyCtrl": {"Text_Value": "T"}},
        "children": [{"name": "T", "components": {"CustomText": {}, "SizeFitter": {}}}]})")
                           ->GetComponent<ButtonCurrencyCtrl>();
    price->SetValue(1234567);
    // The button is as wide as its price, with no frame run since SetValue.
    EXPECT_EQ(Host::RectLayout::Of(price->Owner())->GetRect().width, price->Text_Value->PreferredWidth());
}

TEST_F(WidgetsTest, AHintIsClearUntilItsAnimationTakesOver) {
    const auto hint = Add(R"({"name": "Hint", "components": {"Text": {}, "CustomButton": {"m_setDefaultAnim": false},
        "Animator": {"enabled": false, "controller": {"states": [{"alpha": {"keys": [[0, 0.5]]}}]}},
        "TapToCloseCtrl": {"Text_Content": ".", "m_idleAni": ".", "Button_Close": "."}}})")
                          ->GetComponent<TapToCloseCtrl>();
    hint->OnClose = [&] { notes.emplace_back("closed"); };
    RunFrame();
    EXPECT_FALSE(hint->m_idleAni->Enabled());
    // After the first frame the animator is still off and the text fully transparent, so it does
    // not flash up before the animation sets its alpha. From the next frame on, the animation's
    // 0.5 applies.
    EXPECT_EQ(hint->Text_Content->GetColor(), (Color{1, 1, 1, 0}));
    RunFrame();
    Click(hint->Owner());
    EXPECT_EQ(hint->Text_Content->GetColor().a, 0.5F);
    EXPECT_THAT(notes, ElementsAre("closed"));
}

}  // namespace
}  // namespace Framework::Logic::UI
