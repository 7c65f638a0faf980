/*
 * Keeps a selected flag and mirrors it in whichever images, texts and objects are assigned. A
 * click flips the flag itself or, with `m_isCoercionSelect` off, only reports to the listeners.
 */
#include "Framework/Runtime/Logic/UI/CustomChooseButton.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(CustomChooseButton, Host::Button) {
    VELKO_FIELDS(m_intervals, m_imageTarget, m_unSelectSprite, m_selectSprite, m_unSelectText, m_selectText,
                 m_isCoercionSelect, m_isSelect, m_SelectObj, m_UnSelectObj, m_audioPath);
}

void CustomChooseButton::SetSelect(bool isSelect) {
    m_isSelect = isSelect;
    // Listeners run before the visuals change but already see the new state. If one calls
    // SetSelect again, the lines below show its state, as they read the member and not the
    // parameter.
    onSelectChanged(isSelect);
    if (m_imageTarget && m_unSelectSprite) {
        m_imageTarget->SetSprite(m_isSelect ? m_selectSprite : m_unSelectSprite);
    } else if (m_imageTarget) {
        m_imageTarget->Owner()->SetActive(m_isSelect);
    }
    if (m_unSelectText) m_unSelectText->Owner()->SetActive(!m_isSelect);
    if (m_selectText) m_selectText->Owner()->SetActive(m_isSelect);
    if (m_SelectObj) m_SelectObj->SetActive(m_isSelect);
    if (m_UnSelectObj) m_UnSelectObj->SetActive(!m_isSelect);
}

void CustomChooseButton::EnableOnClickButton() {
    // Removing first keeps a repeated call from reporting each click twice.
    onClick.Remove(Core::Bind(this, &CustomChooseButton::ReportClick));
    onClick.Add(Core::Bind(this, &CustomChooseButton::ReportClick));
}

void CustomChooseButton::OnPointerClick(const Host::PointerEvent& event) {
    if (!IsInteractable() || !m_debounce.AcceptSinceLastAttempt(m_intervals)) return;
    Button::OnPointerClick(event);
    if (m_isCoercionSelect) SetSelect(!m_isSelect);
    PlayClickSound(m_audioPath);
}

void CustomChooseButton::OnWake() {
    Button::OnWake();
    // Overrides an authored `m_isSelect` and raises `onSelectChanged` once during waking.
    if (m_isCoercionSelect) SetSelect(false);
    EnableOnClickButton();
}

void CustomChooseButton::ReportClick() {
    if (OnClickButton) OnClickButton(this);
}

}  // namespace Framework::Logic::UI
