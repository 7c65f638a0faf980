#pragma once

#include "core/Event.h"
#include "host/ui/Selectable.h"

namespace Host {

class Button : public Selectable {
    VELKO_CLASS(Button);

public:
    /// Raises `onClick`, if it is interactable.
    void OnPointerClick(const PointerEvent& event) override;

    Core::Event<> onClick;
};

}  // namespace Host
