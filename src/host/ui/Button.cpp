#include "host/ui/Button.h"

namespace Host {

VELKO_DESCRIBE(Button, Selectable) {}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) onClick();
}

}  // namespace Host
