/*
 * Forwards the toggle's state to an animator on the same object, whether it changes by click, by
 * code or by being enabled.
 */
#include "Framework/Runtime/Logic/Tools/UIExtensions/CustomToggle.h"

VELKO_DESCRIBE(CustomToggle, Host::Toggle) { VELKO_FIELDS(m_intervals, m_audioPath); }

// `onValueChanged` stays silent here, so the animator has to be told directly.
void CustomToggle::SetIsOnWithoutNotify(bool isOn) {
    Toggle::SetIsOnWithoutNotify(isOn);
    OnToggle(isOn);
}

void CustomToggle::OnPointerClick(const Host::PointerEvent& event) {
    if (!IsCanClick() || !m_debounce.AcceptSinceLastAttempt(m_intervals)) return;
    Toggle::OnPointerClick(event);
    Framework::Logic::UI::PlayClickSound(m_audioPath);
}

void CustomToggle::OnWake() {
    Toggle::OnWake();
    _buttonAnimator = Owner()->GetComponent<Host::Animator>();
    // Leaves the animator to OnToggle alone.
    SetTransition(Host::Transition::None);
    onValueChanged.Add(Core::Bind(this, &CustomToggle::OnToggle));
}

void CustomToggle::OnEnable() {
    Toggle::OnEnable();
    OnToggle(IsOn());
}

void CustomToggle::OnToggle(bool isOn) {
    if (!_buttonAnimator) return;
    // A trigger stays set until a transition consumes it; clearing both keeps an older state from
    // playing later.
    _buttonAnimator->ResetTrigger("Selected");
    _buttonAnimator->ResetTrigger("Normal");
    _buttonAnimator->SetTrigger(isOn ? "Selected" : "Normal");
}
