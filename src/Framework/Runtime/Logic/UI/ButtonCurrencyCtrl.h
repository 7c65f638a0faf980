#pragma once

#include "Framework/Runtime/Logic/UI/CustomButton.h"
#include "Framework/Runtime/Logic/UI/CustomImage.h"
#include "Framework/Runtime/Logic/UI/CustomText.h"

namespace Framework::Logic::UI {

/// A button with a price.
class ButtonCurrencyCtrl : public CustomButton {
    VELKO_CLASS(ButtonCurrencyCtrl);

public:
    /// Also lays the text's parent out again, at once.
    void SetValue(int32_t value);

    Host::Ref<CustomImage> Image_Icon;
    Host::Ref<CustomText> Text_Value;
};

}  // namespace Framework::Logic::UI
