/*
 * Derives how a control looks from the pointer, its own flag and the groups above it. The pointer
 * handlers record whether it is held and hovered, Refresh picks a look from that, and Show puts
 * the look on screen through the chosen transition.
 */
#include "host/ui/Selectable.h"

#include <algorithm>

#include "host/ui/Animator.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"

namespace Host {

VELKO_DESCRIBE(Selectable, Component) {
    type.Field("interactable", &Selectable::m_interactable);
    type.Field("transition", &Selectable::m_transition);
    VELKO_FIELDS(targetGraphic, pressedColor, disabledColor, pressedSprite, disabledSprite);
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    Refresh();
}

bool Selectable::IsInteractable() const {
    if (!m_interactable || !IsRunning()) return false;
    // By role, since a cast costs a comparison of type names across modules. Above a running control every object is
    // active, so a group there runs unless it is disabled or being destroyed.
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const auto components = object->Components();
        const auto group = std::ranges::find(components, Role::CanvasGroup, &Component::GetRole);
        if (group == components.end()) continue;
        // The role vouches for the static cast. One running group that is not interactable settles
        // the matter, whatever groups further up say.
        if ((*group)->IsRunning() && !static_cast<const CanvasGroup&>(**group).Interactable()) return false;
    }
    return true;
}

void Selectable::SetTransition(Transition transition) {
    // The old transition must first undo its own tint or sprite. As the look is then Normal,
    // Refresh shows any other look afresh through the new one.
    Show(Look::Normal);
    m_transition = transition;
    Refresh();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    // A press counts as hovering too, since a hover handler on an object further down may have
    // taken the enter event.
    m_held = m_hovered = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    m_held = false;
    Refresh();
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    m_hovered = true;
    Refresh();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    m_hovered = false;
    Refresh();
}

void Selectable::OnWake() {
    if (!targetGraphic) targetGraphic = Owner()->GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Without this, a control disabled while held would look pressed when enabled again. Show is
    // called directly because Refresh does nothing once the control has stopped.
    m_held = m_hovered = false;
    Show(Look::Normal);
}

std::optional<Vector2> Selectable::LocalPointIn(const RectLayout& rect, const PointerEvent& event) const {
    const Ref<Canvas> canvas = Owner()->GetComponentInParent<Canvas>();
    return rect.ScreenToLocalPoint(event.position, canvas ? canvas->DrawingCamera() : nullptr);
}

void Selectable::Refresh() {
    // Held but no longer hovered looks normal, and coming back while still held looks pressed
    // again.
    if (IsRunning()) Show(!IsInteractable() ? Look::Disabled : m_held && m_hovered ? Look::Pressed : Look::Normal);
}

void Selectable::Show(Look look) {
    // The same look twice does nothing, so an animator's trigger is not set again by each Refresh.
    if (std::exchange(m_look, look) == look) return;
    const auto pick = [look]<class T>(T normal, T pressed, T disabled) {
        return look == Look::Normal ? normal : look == Look::Pressed ? pressed : disabled;
    };
    switch (m_transition) {
        case Transition::None: break;
        case Transition::ColorTint:
            if (targetGraphic) targetGraphic->tint = pick(Color::White(), pressedColor, disabledColor);
            break;
        case Transition::SpriteSwap:
            if (const auto image = targetGraphic.As<Image>()) {
                // The braces take their type from the other two arguments, so the normal look
                // passes an empty sprite pointer.
                image->SetOverrideSprite(pick({}, pressedSprite, disabledSprite));
            }
            break;
        case Transition::Animation:
            if (const auto animator = Owner()->GetComponent<Animator>()) {
                animator->SetTrigger(pick("Normal", "Pressed", "Disabled"));
            }
            break;
    }
}

}  // namespace Host
