/*
 * Polls the input field and its on-screen keyboard every frame and turns changes into callbacks.
 */
#include "Framework/Runtime/Logic/UI/Chat/ChatInputCtrl.h"

namespace Framework::Logic::UI::Chat {

VELKO_DESCRIBE(ChatInputCtrl, Host::Component) { VELKO_FIELDS(MainInput); }

void ChatInputCtrl::OnEnable() {
    if (!MainInput) return;
    // Enabling can happen repeatedly; without this, each time would add another listener.
    MainInput->onEndEdit.Clear();
    MainInput->onEndEdit.Add(Core::Bind(this, [this](const std::string& /*text*/) {
        if (OnEndEdit) OnEndEdit();
    }));
}

void ChatInputCtrl::OnFrame() {
    if (MainInput) SetFocus(MainInput->IsFocused());
    const auto status = MainInput ? MainInput->Keyboard() : std::nullopt;
    // Only a change of status goes on. The stored one starts as Visible, so a keyboard first seen
    // visible is no change.
    if (!status || std::exchange(mTouchScreenKeyboardStatus, *status) == *status) return;
    const bool visible = *status == Host::KeyboardStatus::Visible;
    if (visible) ReportFocus();
    SetFocus(visible);
}

void ChatInputCtrl::SetFocus(bool focus) {
    if (std::exchange(mInputFocus, focus) != focus) ReportFocus();
}

void ChatInputCtrl::ReportFocus() const {
    if (OnInputFocus) OnInputFocus(mInputFocus);
}

}  // namespace Framework::Logic::UI::Chat
