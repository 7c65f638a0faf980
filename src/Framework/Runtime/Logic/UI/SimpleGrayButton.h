#pragma once

#include "Framework/Runtime/Logic/UI/CustomButton.h"
#include "host/ui/Image.h"

namespace Framework::Logic::UI {

/// A button that is dimmed by a dark copy of its first sliced image.
class SimpleGrayButton : public CustomButton {
    VELKO_CLASS(SimpleGrayButton);

public:
    /// With `setInteractable`, it takes clicks exactly while it is not grey. Until it has first been dimmed, asking it
    /// not to be changes nothing at all.
    void SetImageGray(bool setGray, bool setInteractable);

private:
    void MakeOverlay();

    Host::Ref<Host::Image> _grayImage;
};

}  // namespace Framework::Logic::UI
