/*
 * Dragging, calls to SetValue and enabling all end in the anchors of the fill and the handle.
 * OnDrag turns the pointer's place along the track into a value, SetValue clamps and stores it,
 * and PlaceParts derives the anchors from what is stored.
 */
#include "host/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Host {

VELKO_DESCRIBE(Slider, Selectable) {
    type.Field("value", &Slider::m_value);
    VELKO_FIELDS(minValue, maxValue, fillRect, handleRect);
}

void Slider::SetValue(float value) {
    // The inner max keeps the bounds in order, as std::clamp requires: with minValue 5 and
    // maxValue 2, each number becomes 5.
    value = std::clamp(value, minValue, std::max(minValue, maxValue));
    if (std::isnan(value) || std::exchange(m_value, value) == value) return;
    PlaceParts();
    onValueChanged(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectLayout> part = handleRect ? handleRect : fillRect;
    const Ref<RectLayout> track = RectLayout::Of(part ? part->Owner()->Parent() : Owner());
    if (!track || !IsInteractable()) return;
    const Rect rect = track->GetRect();
    const std::optional<Vector2> point = LocalPointIn(*track, event);
    if (point && rect.width > 0) SetValue(std::lerp(minValue, maxValue, (point->x - rect.x) / rect.width));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    PlaceParts();
}

void Slider::PlaceParts() const {
    // An empty range gives 0 instead of a division by zero. The clamp covers a value that was
    // loaded without SetValue.
    const float share = maxValue > minValue ? std::clamp((m_value - minValue) / (maxValue - minValue), 0.0F, 1.0F) : 0;
    if (fillRect) {
        fillRect->SetAnchorMin({0, 0});
        fillRect->SetAnchorMax({share, 1});
    }
    if (handleRect) {
        handleRect->SetAnchorMin({share, handleRect->AnchorMin().y});
        handleRect->SetAnchorMax({share, handleRect->AnchorMax().y});
    }
}

}  // namespace Host
