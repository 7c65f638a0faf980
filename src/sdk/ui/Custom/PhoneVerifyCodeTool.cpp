/*
 * Mirrors an input field into boxes and raises events as its text changes. Waking finds the parts
 * of each box and subscribes to the field; from then on a change is cut to length, announced,
 * drawn and, at four characters, completed. A check in each frame follows the focus and sets
 * `isFullInput`, which decides whether completing the code closes the keyboard.
 */
#include "sdk/ui/Custom/PhoneVerifyCodeTool.h"

#include "core/text/Text.h"
#include "host/loop/Wait.h"
#include "sdk/ui/Util/GlobalTools.h"

namespace Velko::UI::CN {
namespace {

// Splits by code point, not by byte, so a character of several bytes still fills one box.
std::vector<std::string> CharactersOf(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) Core::AppendUtf8(characters.emplace_back(), Core::TakeCodePoint(text));
    return characters;
}

}  // namespace

VELKO_DESCRIBE(PhoneVerifyCodeTool, Host::Component) { VELKO_FIELDS(VCodes, VCodeInput); }

void PhoneVerifyCodeTool::OnWake() {
    if (VCodes.size() < VERIFY_CODE_LENGTH) {
        throw Core::InvalidOperationError(Core::Format("\"{0}\" needs {1} boxes.", Name(), VERIFY_CODE_LENGTH));
    }
    for (size_t i = 0; i < VERIFY_CODE_LENGTH; ++i) {
        VCodesText[i] = VCodes[i]->GetComponentInChildren<Host::Text>();
        VCodesFrame[i] = GlobalTools::GetComponentByChild<Host::Image>(VCodes[i], "Image");
    }
    ShowCharacters({});
    RefreshFrame(0);
    // Subscribed last, since the handler uses the texts and frames found above.
    VCodeInput->onValueChanged.Add(Core::Bind(this, &PhoneVerifyCodeTool::OnVCodeValueChanged));
}

void PhoneVerifyCodeTool::OnEnable() {
    VCodeInput->SetText("");
    ShowCharacters({});
}

void PhoneVerifyCodeTool::OnFrame() {
    // Passes only when the focus differs from the state last seen, so the rest runs once per
    // change.
    if (!VCodeInput || isFocused == VCodeInput->IsFocused()) return;
    isFocused = !isFocused;
    const std::string code = VCodeInput->GetText();
    if (CharactersOf(code).size() >= VERIFY_CODE_LENGTH) {
        // A full code has no next box, so the last frame appears with the focus and goes with it.
        VCodesFrame.back()->Owner()->SetActive(isFocused);
        isFullInput = isFocused;
    }
    // The caret counts UTF-16 units: four characters that need a surrogate pair each put it at 8.
    if (isFocused) VCodeInput->SetCaretPosition(static_cast<int32_t>(Core::Utf16Length(code)));
}

void PhoneVerifyCodeTool::OnVCodeValueChanged(const std::string& value) {
    auto characters = CharactersOf(value);
    const size_t length = characters.size();
    // "12345" is set back as "1234"; the nested call announces and draws that, so this one returns
    // with no event raised.
    if (length > VERIFY_CODE_LENGTH) {
        characters.resize(VERIFY_CODE_LENGTH);
        return VCodeInput->SetText(Core::Join(characters, ""));  // Comes back here with the shorter text.
    }

    Text = value;
    OnInputValueChangedEvent(value);
    if (!IsAlive() || VCodeInput->GetText() != value) return;  // A listener's own change has overtaken this one.

    ShowCharacters(characters);
    if (length < VERIFY_CODE_LENGTH) {
        // Deleting from a full code clears the flag, so typing the fourth character again closes
        // the keyboard.
        isFullInput = false;
        return RefreshFrame(length);
    }
    // The frame stays where it was: a paste of a whole code leaves it on box 0.
    if (!isFullInput && Owner()->ActiveInHierarchy()) StartRoutine(DeactivateInputField());
    OnBeforCodeComplete(value);
    OnCodeComplete(value);
}

void PhoneVerifyCodeTool::ShowCharacters(const std::vector<std::string>& characters) {
    for (size_t i = 0; i < VERIFY_CODE_LENGTH; ++i) VCodesText[i]->SetText(i < characters.size() ? characters[i] : "");
}

void PhoneVerifyCodeTool::RefreshFrame(size_t which) {
    for (size_t i = 0; i < VERIFY_CODE_LENGTH; ++i) VCodesFrame[i]->Owner()->SetActive(i == which);
}

Host::Routine PhoneVerifyCodeTool::FocusInputField() {
    co_await Host::NextFrame();
    Host::Interaction::Select(VCodeInput->Owner());
    VCodeInput->OnPointerClick({});
}

Host::Routine PhoneVerifyCodeTool::DeactivateInputField() {
    co_await Host::EndOfFrame();
    VCodeInput->Deactivate();
}

}  // namespace Velko::UI::CN
