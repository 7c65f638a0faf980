/*
 * Drives buttons, toggles, sliders and input fields with injected pointer and key input, as a
 * player would. The fixture's factory builds a 400 by 400 control with a text child under a shared
 * canvas, and the tests read the outcome from click counts, recorded notifications and the colour
 * at the control's centre. Controls added later cover earlier ones, so the order of creation
 * decides which of them gets the input.
 */
#include "core/text/Text.h"
#include "host/assets/Resources.h"
#include "host/ui/Animator.h"
#include "host/ui/Button.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"

#include "support/ScreenTest.h"

namespace Host {
namespace {

using testing::ElementsAre;

class ControlsTest : public ScreenTest {
protected:
    // The image gives the control something to hit and tint. The child "Part" is stretched over
    // the whole control and serves as slider fill or as the text of an input field. The component
    // is added last, when its image and child already exist.
    template <class Control>
    Ref<Control> Add() {
        const Object object = Spawn(R"({"name": "Control", "components": {
            "RectLayout": {"sizeDelta": [400, 400]}, "Image": {}}, "children": [
                {"name": "Part", "components": {"RectLayout": {"stretch": [0, 0, 0, 0]}, "Text": {}}}]})",
                                    canvas);
        return object->AddComponent<Control>();
    }

    Object canvas = SpawnCanvas();
    const Vector2 middle{135, 240};
    const Vector2 outside{5, 5};
    std::vector<std::string> notes;
    int clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    const auto button = Add<Button>();
    button->onClick.Add([&] { ++clicks; });

    Point(PointerAction::Down, middle);
    EXPECT_THAT(PixelAt(middle), IsColor("#C7C7C7"));
    // Leaving the button while holding removes the pressed tint, and the release outside is no
    // click. The next pair, pressed outside and released inside, is none either.
    Point(PointerAction::Move, outside);
    EXPECT_THAT(PixelAt(middle), IsColor("#FFFFFF"));
    Point(PointerAction::Up, outside);
    Point(PointerAction::Down, outside);
    Point(PointerAction::Up, middle);
    EXPECT_EQ(clicks, 0);

    Click(button->Owner());
    EXPECT_EQ(clicks, 1);

    const auto group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_THAT(PixelAt(middle), IsColor("#636363"));
    Click(button->Owner());
    group->SetInteractable(true);
    EXPECT_THAT(PixelAt(middle), IsColor("#FFFFFF"));
    group->SetInteractable(false);
    // Removing a disabling group must refresh the button just as enabling the group does,
    // otherwise it would keep the disabled tint.
    DestroyNow(group);
    EXPECT_THAT(PixelAt(middle), IsColor("#FFFFFF"));
    // The cover is a later sibling of the same size, so it takes the click meant for the button
    // until blocksRaycasts is off.
    const auto cover = Add<CanvasGroup>();
    Click(button->Owner());
    EXPECT_EQ(clicks, 1);
    cover->blocksRaycasts = false;
    Click(button->Owner());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AHandlerMayThrowOrDestroyItsControl) {
    const auto button = Add<Button>();
    button->onClick.Add([&] {
        DestroyNow(button->Owner());
        throw Core::Error("from a click");
    });
    ExpectError("from a click");
    // Both clicks are queued before the frame runs. The first handler destroys the button and
    // throws, so the second click has to cope with a control that is gone.
    Input::InjectClick(middle);
    Input::InjectClick(middle);
    RunFrame();
    EXPECT_FALSE(button);
}

TEST_F(ControlsTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Add<Button>()->onClick.Add([&] { ++clicks; });
    // Press and release of finger 1 fall into one frame, as with a very quick tap.
    const auto tap = [&] {
        Input::Inject(PointerInput{PointerAction::Down, middle, 1});
        Point(PointerAction::Up, middle, 1);
    };
    Point(PointerAction::Down, outside, 0);
    tap();
    EXPECT_EQ(clicks, 1);
    // Finger 0 still rests outside, and the tap adds one entry for its press and one for its
    // release.
    ASSERT_EQ(Input::Touches().size(), 3);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Began);

    Input::SetMultiTouchEnabled(false);
    tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::Touches().size(), 1);
}

TEST_F(ControlsTest, AnAnimatedButtonShrinksWhilePressedEvenInAPause) {
    const auto button = Add<Button>();
    const auto animator = button->Owner()->AddComponent<Animator>();
    animator->controller = Resources::Load<AnimatorController>("ui/ButtonAnimation.asset.json");
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    button->SetTransition(Transition::Animation);
    button->GetTransform()->localScale = Vector3(2);
    // Stops scaled time, so the animation moves on only because its animator uses unscaled time.
    Time::SetTimeScale(0);

    Point(PointerAction::Down, middle);
    RunFor(100ms);
    // 1.84 is 0.92 of the scale 2 set above: the animation works relative to the button's own
    // scale and does not overwrite it with a fixed size.
    EXPECT_FLOAT_EQ(button->GetTransform()->localScale.x, 1.84F);
    Point(PointerAction::Up, middle);
    RunFor(100ms);
    EXPECT_EQ(button->GetTransform()->localScale.x, 2);

    Point(PointerAction::Down, middle);
    // Deactivating a button in mid-press must put its scale back, or it would reappear shrunken.
    button->Owner()->SetActive(false);
    EXPECT_EQ(button->GetTransform()->localScale.x, 2);
}

TEST_F(ControlsTest, TogglesAndSlidersReportOnlyRealChanges) {
    const auto toggle = Add<Toggle>();
    toggle->onValueChanged.Add([&](bool isOn) { notes.push_back(Core::ToText(isOn)); });
    // The click reports True. Setting the same value is silent, and so is the change without
    // notice; after that, setting it on is a real change and reports the second True.
    Click(toggle->Owner());
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(true);

    const auto slider = Add<Slider>();
    slider->fillRect = RectLayout::Of(slider->Owner()->Find("Part"));
    slider->onValueChanged.Add([&](float value) { notes.push_back(Core::ToText(value)); });
    Point(PointerAction::Down, middle);
    // The slider is 400 units or 100 pixels wide, so 25 pixels are a quarter: 0.5 becomes 0.75,
    // and the fill 300 units.
    Point(PointerAction::Move, middle + Vector2(25, 0));
    EXPECT_EQ(slider->fillRect->GetRect().width, 300);
    // 7 is clamped to 1 and reported once. Setting 1 again changes nothing, and a NaN is ignored.
    slider->SetValue(7);
    slider->SetValue(1);
    slider->SetValue(std::nanf(""));
    EXPECT_THAT(notes, ElementsAre("True", "True", "0.5", "0.75", "1"));
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersWhileFocused) {
    const auto field = Add<InputField>();
    field->textComponent = field->Owner()->GetComponentInChildren<Text>();
    field->characterLimit = 5;
    field->onValueChanged.Add([&](const std::string& text) { notes.push_back(text); });
    field->onEndEdit.Add([&](const std::string& text) { notes.push_back("end " + text); });

    Type("unheard");
    Click(field->Owner());
    // The line break is dropped. The rest counts 1 + 2 + 1 = 4 UTF-16 units against the limit of
    // 5, so the second emoji, needing two, is refused whole instead of being split.
    Type("a\U0001F600\n中");
    Type("\U0001F600");
    PressKey(Key::LeftArrow);
    // The caret stands before the last character, so this removes the complete emoji.
    PressKey(Key::Backspace);
    // Selects from the start to the caret, that is the "a", which the typed "b" then replaces.
    field->SetSelectionAnchorPosition(0);
    Type("b");
    PressKey(Key::Return);
    EXPECT_EQ(field->Keyboard(), KeyboardStatus::Done);
    EXPECT_EQ(field->textComponent->GetText(), "b中");

    Click(field->Owner());
    Type("c");
    // Escape brings back the text from before this edit, which is reported as a change and then as
    // an end. Setting the same text later reports nothing.
    PressKey(Key::Escape);
    Click(field->Owner());
    Point(PointerAction::Down, outside);
    EXPECT_FALSE(field->IsFocused());
    field->SetText("b中");
    EXPECT_EQ(Core::Join(notes, "|"), "a\U0001F600中|a中|b中|end b中|b中c|b中|end b中|end b中");
}

TEST_F(ControlsTest, ALongInputShowsThePartAtTheCaret) {
    const auto field = Add<InputField>();
    field->textComponent = field->Owner()->GetComponentInChildren<Text>();
    field->textComponent->SetStyle({.fontSize = 100});
    field->Activate();
    Type("一二三四五六");
    // Four characters of size 100 fill the 400 units. The text component holds just this visible
    // part, not the field's whole text.
    EXPECT_EQ(field->textComponent->GetText(), "三四五六");
    PressKey(Key::Home);
    EXPECT_EQ(field->textComponent->GetText(), "一二三四");
}

}  // namespace
}  // namespace Host
