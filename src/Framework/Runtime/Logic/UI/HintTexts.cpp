/*
 * Hides a text when its component is enabled and turns its idle animator on some frames later.
 * `StartIdleAfter` serves both subclasses, with two frames for the closing hint and one for the
 * other.
 */
#include "Framework/Runtime/Logic/UI/HintTexts.h"

#include "host/loop/Wait.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(HintText, Host::Component) { VELKO_FIELDS(Text_Content, m_idleAni); }
VELKO_DESCRIBE(TapToCloseCtrl, HintText) { VELKO_FIELDS(child, Button_Close); }
VELKO_DESCRIBE(TextAlphaPingPong, HintText) { VELKO_FIELDS(m_child); }

void HintText::StartIdleAfter(int32_t frames) {
    // The zero clears only the alpha; the ones keep the text's own colour for the animation.
    if (Text_Content) Text_Content->SetColor(Text_Content->GetColor() * Host::Color{1, 1, 1, 0});
    if (m_idleAni) StartRoutine(EnableIdleAfter(frames));
}

Host::Routine HintText::EnableIdleAfter(int32_t frames) {
    for (; frames > 0; --frames) co_await Host::NextFrame();
    if (m_idleAni) m_idleAni->SetEnabled(true);
}

void TapToCloseCtrl::Show(bool show) {
    if (child) child->SetActive(show);
}

void TapToCloseCtrl::OnWake() {
    if (Button_Close) {
        Button_Close->onClick.Add(Core::Bind(this, [this] {
            if (OnClose) OnClose();
        }));
    }
    OnAwake();
}

void TextAlphaPingPong::OnEnable() {
    if (m_child) m_child->SetActive(true);
    StartIdleAfter(1);
}

}  // namespace Framework::Logic::UI
