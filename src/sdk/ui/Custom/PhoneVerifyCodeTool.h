#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/ui/Image.h"
#include "host/ui/InputField.h"

namespace Velko::UI::CN {

/// Four boxes that show what is typed into a hidden input field, one character each, with a frame on the next to fill.
/// It is emptied whenever it is enabled.
class PhoneVerifyCodeTool : public Host::Component {
    VELKO_CLASS(PhoneVerifyCodeTool);

public:
    using OnInputValueChanged = Core::Event<const std::string&>;

    static constexpr size_t VERIFY_CODE_LENGTH = 4;

    /// Opens the keyboard in the next frame.
    void SetFocusToInputField() { StartRoutine(FocusInputField()); }

    /// For a template's own use; the frame follows the focus without it.
    void OnFocusInput() {}

    /// Each box has a text at or below it, and a child "Image" with an image, which is its frame.
    std::vector<Host::Ref<Host::SceneObject>> VCodes{VERIFY_CODE_LENGTH};
    Host::Ref<Host::InputField> VCodeInput;

    std::string Text;  ///< The code so far. Setting it changes neither the field nor the boxes.

    OnInputValueChanged OnInputValueChangedEvent;

    /// Raised in this order by each change that leaves four characters.
    Core::Event<const std::string&> OnBeforCodeComplete;
    Core::Event<const std::string&> OnCodeComplete;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void OnVCodeValueChanged(const std::string& value);
    void ShowCharacters(const std::vector<std::string>& characters);
    void RefreshFrame(size_t which);
    Host::Routine FocusInputField();
    Host::Routine DeactivateInputField();

    std::array<Host::Ref<Host::Text>, VERIFY_CODE_LENGTH> VCodesText;
    std::array<Host::Ref<Host::Image>, VERIFY_CODE_LENGTH> VCodesFrame;
    bool isFocused = false;
    bool isFullInput = false;  ///< It was full when it got the focus, so completing it leaves the keyboard up.
};

}  // namespace Velko::UI::CN
