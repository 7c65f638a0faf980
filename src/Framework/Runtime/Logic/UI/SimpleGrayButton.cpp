/*
 * Dims a button with an overlay that is made on the first request for grey and then only switched
 * on and off. If no sliced image is found, later requests search again, and the clicks can still
 * be switched.
 */
#include "Framework/Runtime/Logic/UI/SimpleGrayButton.h"

#include "host/scene/Template.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(SimpleGrayButton, CustomButton) { VELKO_FIELDS(_grayImage); }

void SimpleGrayButton::SetImageGray(bool setGray, bool setInteractable) {
    if (!_grayImage) {
        if (!setGray) return;
        MakeOverlay();
    }
    if (_grayImage) _grayImage->SetEnabled(setGray);
    if (setInteractable) SetInteractable(!setGray);
}

void SimpleGrayButton::MakeOverlay() {
    for (const auto& image : Owner()->GetComponentsInChildren<Host::Image>()) {
        if (image->Type() != Host::ImageType::Sliced) continue;
        _grayImage = Host::Instantiate(image->Owner(), image->Owner()->Parent())->GetComponent<Host::Image>();
        _grayImage->SetColor({0, 0, 0, 0.5F});
        // The copy lies over the button's graphics and must not take the pointer from them.
        _grayImage->raycastTarget = false;
        return;
    }
}

}  // namespace Framework::Logic::UI
