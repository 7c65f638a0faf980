/*
 * Sets the text, then lays out below the text's own object before the background's, which depends
 * on its size.
 */
#include "Framework/Runtime/Logic/UI/UIBgText.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(UIBgText, Host::Component) { VELKO_FIELDS(m_text); }

void UIBgText::SetText(std::string text) {
    if (!m_text) return;
    m_text->SetText(std::move(text));
    Host::LayoutController::ApplyBelow(m_text->Owner());
    Host::LayoutController::ApplyBelow(Owner());
}

}  // namespace Framework::Logic::UI
