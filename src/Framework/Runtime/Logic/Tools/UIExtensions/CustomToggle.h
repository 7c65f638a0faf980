#pragma once

#include <string>

#include "Framework/Runtime/Logic/UI/Clicks.h"
#include "host/ui/Animator.h"
#include "host/ui/Toggle.h"

/// A debounced toggle with a click sound, whose state goes to its animator as the trigger "Selected" or "Normal".
class CustomToggle : public Host::Toggle {
    VELKO_CLASS(CustomToggle);

public:
    void SetIsOnWithoutNotify(bool isOn) override;
    [[nodiscard]] bool IsCanClick() const { return IsInteractable(); }

    void OnPointerClick(const Host::PointerEvent& event) override;

    float m_intervals = 0.1F;
    std::string m_audioPath = Framework::Logic::UI::CommonClickSound;  ///< Empty for none.

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override { onValueChanged.Remove(Core::Bind(this, &CustomToggle::OnToggle)); }

private:
    void OnToggle(bool isOn);

    Framework::Logic::UI::ClickDebounce m_debounce;
    Host::Ref<Host::Animator> _buttonAnimator;
};
