/*
 * Drives a four-box code entry widget and a set of scene, formatting and image helpers, and
 * compares what they leave behind. The widget fixture spawns its tool, subscribes to both
 * completion events and focuses the field, so each test starts ready for typing. The tests then
 * change the text and read the boxes back as one joined string. The helper tests build a small
 * object tree from JSON and run queries and changes on it in order, so later expectations rest on
 * earlier calls.
 */
#include "binding/BindingFixture.h"
#include "host/physics/Collider.h"
#include "sdk/ui/Custom/ImageSwitcher.h"
#include "sdk/ui/Util/GlobalTools.h"
#include "sdk/ui/Util/MathUtil.h"

using namespace testing;
using namespace Velko::UI::CN;

namespace {

class CodeWidgetTest : public BindingFixture {
protected:
    CodeWidgetTest() {
        // The first event opens a bracket with the code and the second closes it, so "<1234>"
        // shows that both ran, once each and in this order.
        tool->OnBeforCodeComplete.Add([this](const std::string& code) { completed += "<" + code; });
        tool->OnCodeComplete.Add([this](const std::string& /*code*/) { completed += ">"; });
        Focus();
    }

    void Focus() {
        tool->SetFocusToInputField();
        RunFrames(3);
    }

    /// The boxes, with a star in each one whose frame shows.
    [[nodiscard]] std::string Boxes() const {
        std::vector<std::string> boxes;
        for (const Object& box : tool->VCodes) {
            boxes.push_back(box->GetComponent<Host::Text>()->GetText() + (box->Find("Image")->ActiveSelf() ? "*" : ""));
        }
        return Core::Join(boxes, "|");
    }

    // Initialised before the constructor's body runs, which already subscribes to it.
    Host::Ref<PhoneVerifyCodeTool> tool = Spawn(CodeWidget(), SpawnCanvas())->GetComponent<PhoneVerifyCodeTool>();
    std::string completed;
};

TEST_F(CodeWidgetTest, EachBoxShowsItsOwnCharacterAfterEveryChange) {
    // Applied in turn to the same field. The emoji fills one box although it takes several bytes,
    // and "12345" fills the four boxes and loses its 5.
    const std::pair<const char*, const char*> changes[] = {
        {"1", "1|*||"},        {"2", "2|*||"},       {"验😀证", "验|😀|证|*"}, {"", "*|||"},
        {"12345", "1*|2|3|4"}, {"1934", "1*|9|3|4"}, {"134", "1|3|4|*"},
    };
    EXPECT_EQ(Boxes(), "*|||");
    for (const auto& [text, boxes] : changes) {
        tool->VCodeInput->SetText(text);
        EXPECT_EQ(Boxes(), boxes) << text;
    }
    // Only texts that fill the boxes are reported: "12345" as its first four characters, and
    // "1934" again although the field was never shorter in between.
    EXPECT_EQ(completed, "<1234><1934>");

    // Switching the tool off and on empties the boxes and puts the frame back on the first.
    tool->SetEnabled(false);
    tool->SetEnabled(true);
    EXPECT_EQ(Boxes(), "*|||");
}

TEST_F(CodeWidgetTest, TheKeyboardClosesOnTheFourthCharacterUnlessItWasOpenedOnAFullCode) {
    for (const char* digit : {"1", "2", "3", "4"}) Type(digit);
    EXPECT_FALSE(tool->VCodeInput->IsFocused());
    RunFrame();
    EXPECT_EQ(Boxes(), "1|2|3|4");

    Focus();
    EXPECT_EQ(Boxes(), "1|2|3|4*");
    // With the anchor at 3 the last character is selected, so the 5 replaces the 4. The code stays
    // full at 1235, which is reported, but the field keeps its focus.
    tool->VCodeInput->SetSelectionAnchorPosition(3);
    Type("5");
    EXPECT_TRUE(tool->VCodeInput->IsFocused());

    // Back to three characters, so the 6 is a fourth one again and closes the keyboard.
    PressKey(Host::Key::Backspace);
    Type("6");
    EXPECT_FALSE(tool->VCodeInput->IsFocused());
    EXPECT_EQ(completed, "<1234><1235><1236>");
}

using ToolsTest = ScreenTest;

TEST_F(ToolsTest, SceneOperationsReachWhatTheySay) {
    using namespace GlobalTools;
    const auto root = Spawn(R"({"name": "R", "components": {"ImageSwitcher": {"VImages": ["A", "B"]}}, "children": [
        {"name": "A", "components": {"Image": {}}},
        {"name": "B", "active": false, "components": {"Image": {}},
         "children": [{"name": "C", "components": {"Collider": {}, "Image": {}}}]}]})");
    const auto other = Host::SceneObject::Create("Other");
    // Survives scene changes, and is therefore expected neither among the brothers of a root nor
    // in the list of roots.
    Host::SceneObject::Create("Kept")->KeepAcrossScenes();
    const auto collider = GetComponentByChild<Host::Collider>(root, "B/C");
    EXPECT_EQ(FullName(collider), "R/B/C");
    EXPECT_EQ(FindBrother(root->Find("A"), "B/C"), collider->Owner());
    // A root has no parent to search, so its brothers are the other roots.
    EXPECT_EQ(FindBrother(root->GetTransform(), "Other"), other);
    EXPECT_FALSE(FindBrother(root, "Kept") || GetComponentByChild<Host::Image>(root, "D"));

    // Starts with an entry to show that the call replaces the list; appending would give "other"
    // twice.
    std::vector<Object> roots{other};
    GetRootObjectsInAllScene(&roots);
    EXPECT_THAT(roots, ElementsAre(root, other));
    std::vector<Host::Ref<Host::Image>> images;
    FindObjectsOfType(images);
    // A, B and C, so the inactive B and what lies below it count too.
    EXPECT_EQ(images.size(), 3);
    // Direct children only: A and B, but not the grandchild C. The flag lets the inactive B in.
    GetComponentsInSons(root, images, true);
    EXPECT_EQ(images.size(), 2);

    ActivateCollider(root, false);
    SetLayerIncludeChildren(root, 5);
    EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(collider->Owner()->layer, 5);

    const auto switcher = root->GetComponent<Custom::ImageSwitcher>();
    // Shows B and hides A, which the next query sees because it leaves inactive children out.
    // Index -1 matches no image and hides both.
    switcher->SetImageActive(1);
    GetComponentsInSons(root, images);
    EXPECT_THAT(images, ElementsAre(switcher->VImages[1]));
    switcher->SetImageActive(-1);
    GetComponentsInSons(root, images);
    EXPECT_THAT(images, IsEmpty());
}

TEST_F(ToolsTest, FormatsNumbersAndFiles) {
    using namespace GlobalTools;
    // 0.5 * 255 is 127.5, and the fraction is cut: 7f, not 80.
    EXPECT_EQ(ToHexSystemString({1, 0.5F, 0, 1}), "#ff7f00ff");
    EXPECT_EQ(ToDefaultDateString(Core::DateTime::Parse("2024-03-09T17:05:00")), "2024/03/09 17:05:00");
    // A machine may have no address, but one that is reported needs a digit other than zero.
    EXPECT_THAT(GetMacAddress(), AnyOf(Eq(std::nullopt), Optional(MatchesRegex("[0-9A-F]*[1-9A-F][0-9A-F]*"))));
    EXPECT_TRUE(MathUtil::Approximately(1, 1.0000005F) && MathUtil::Approximately(0, 0));
    EXPECT_FALSE(MathUtil::Approximately(0, 0.000001F));

    const auto sprite = LoadSprite(folder.Write("red.png", SolidPng(3, 5, "#FF0000")));
    EXPECT_EQ(sprite->rect, (Host::Rect{0, 0, 3, 5}));
    EXPECT_EQ(sprite->pivot, Host::Vector2(0, 0));
    // A missing file gives null, while a file that exists but holds no image throws.
    EXPECT_EQ(LoadSprite(folder / "none.png"), nullptr);
    EXPECT_THROW(static_cast<void>(LoadSprite(folder.Write("bad.png", "text"))), Core::FormatError);
}

}  // namespace
