#pragma once

#include "core/Event.h"
#include "host/ui/Selectable.h"

namespace Host {

/// A switch, which a click flips.
class Toggle : public Selectable {
    VELKO_CLASS(Toggle);

public:
    [[nodiscard]] bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn);
    virtual void SetIsOnWithoutNotify(bool isOn) { Store(isOn); }

    void OnPointerClick(const PointerEvent& event) override;

    Ref<Graphic> checkmark;  ///< Seen only while it is on.
    Core::Event<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    void Store(bool isOn);

    bool m_isOn = false;
};

}  // namespace Host
