#pragma once

#include "core/Event.h"
#include "host/ui/Selectable.h"

namespace Host {

/// A value in a range, from left to right. One that is not interactable and has no transition is a progress bar.
class Slider : public Selectable, public IDragHandler {
    VELKO_CLASS(Slider);

public:
    [[nodiscard]] float Value() const { return m_value; }

    /// Keeps it within the range, and ignores NaN.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    Ref<RectLayout> fillRect;    ///< Anchored from its parent's left edge up to the value.
    Ref<RectLayout> handleRect;  ///< Anchored at the value.
    Core::Event<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    void PlaceParts() const;

    float m_value = 0;
};

}  // namespace Host
