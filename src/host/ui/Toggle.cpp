/*
 * Store sets the state and the checkmark's alpha together; SetIsOn adds the event on a real
 * change, while OnEnable calls Store alone and so shows a loaded state silently.
 */
#include "host/ui/Toggle.h"

namespace Host {

VELKO_DESCRIBE(Toggle, Selectable) {
    type.Field("isOn", &Toggle::m_isOn);
    VELKO_FIELDS(checkmark);
}

void Toggle::SetIsOn(bool isOn) {
    if (m_isOn == isOn) return;
    Store(isOn);
    onValueChanged(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Store(m_isOn);
}

void Toggle::Store(bool isOn) {
    m_isOn = isOn;
    if (checkmark) checkmark->tint.a = isOn ? 1 : 0;
}

}  // namespace Host
