/*
 * Writes a price into the button's text and refreshes the layout around it.
 */
#include "Framework/Runtime/Logic/UI/ButtonCurrencyCtrl.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(ButtonCurrencyCtrl, CustomButton) { VELKO_FIELDS(Image_Icon, Text_Value); }

void ButtonCurrencyCtrl::SetValue(int32_t value) {
    if (!Text_Value) return;
    Text_Value->SetText(std::to_string(value));
    // The new number may differ in width, so the text's siblings need placing again.
    if (const auto parent = Text_Value->Owner()->Parent()) Host::LayoutController::ApplyBelow(parent);
}

}  // namespace Framework::Logic::UI
