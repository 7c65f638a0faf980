#pragma once

#include <string>

#include "host/ui/InputField.h"

namespace Framework::Logic::UI::Chat {

/// Tells a chat screen when its input field gains and loses the focus, and when the editing ends. Enabling it removes
/// every other listener of the field's `onEndEdit`.
class ChatInputCtrl final : public Host::Component {
    VELKO_CLASS(ChatInputCtrl);

public:
    [[nodiscard]] std::string GetInputContent() const { return MainInput ? MainInput->GetText() : ""; }
    [[nodiscard]] Host::KeyboardStatus LastTouchScreenKeyboardStatus() const { return mTouchScreenKeyboardStatus; }

    Host::Ref<Host::InputField> MainInput;
    Core::Delegate<void(float)> OnKeyboardHeightChange;  ///< Never called.
    Core::Action OnEndEdit;
    Core::Delegate<void(bool)> OnInputFocus;  ///< When the keyboard comes back, it is called once more than needed.

private:
    void OnEnable() override;
    void OnFrame() override;
    void SetFocus(bool focus);
    void ReportFocus() const;

    bool mInputFocus = false;
    Host::KeyboardStatus mTouchScreenKeyboardStatus = Host::KeyboardStatus::Visible;
};

}  // namespace Framework::Logic::UI::Chat
