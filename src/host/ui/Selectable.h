#pragma once

#include <memory>

#include "host/graphics/Sprite.h"
#include "host/ui/Graphic.h"
#include "host/ui/Interaction.h"

namespace Host {

/// How a control shows that it is pressed or disabled.
enum class Transition : int32_t {
    None,
    ColorTint,
    SpriteSwap,
    Animation,  ///< The triggers "Normal", "Pressed" and "Disabled" of the animator on its object.
};
VELKO_ENUM(Transition, None, ColorTint, SpriteSwap, Animation)

/// The base of the controls. It looks pressed while a pointer that came down on it is held over it.
/// The setters of a control raise its events before they return, and only for a real change.
class Selectable : public Component, public IPressHandler, public IHoverHandler {
    VELKO_CLASS(Selectable);

public:
    [[nodiscard]] bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    /// Running, interactable, and below no group that is not.
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] Transition GetTransition() const { return m_transition; }
    void SetTransition(Transition transition);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Ref<Graphic> targetGraphic;  ///< What is tinted or swapped. By default, the graphic on its own object.
    Color pressedColor{0.78F, 0.78F, 0.78F, 1};
    Color disabledColor{0.78F, 0.78F, 0.78F, 0.5F};
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;

protected:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }
    void OnDisable() override;

    /// Where the pointer is in a rectangle of this control's canvas.
    [[nodiscard]] std::optional<Vector2> LocalPointIn(const RectLayout& rect, const PointerEvent& event) const;

private:
    friend class CanvasGroup;

    enum class Look { Normal, Pressed, Disabled };

    void Refresh();
    void Show(Look look);

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    Look m_look = Look::Normal;
    bool m_held = false;
    bool m_hovered = false;
};

}  // namespace Host
