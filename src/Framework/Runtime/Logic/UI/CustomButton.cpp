/*
 * Adds debouncing, sound, a grey look and press animation to the host's button. SetGray stores the
 * colours it replaces by component, and SetNormal puts them back from that store. Pointer down and
 * up keep a held flag, which decides whether entering or leaving the button triggers an animation.
 */
#include "Framework/Runtime/Logic/UI/CustomButton.h"

#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/UI/CustomOutLine.h"
#include "Framework/Runtime/Logic/UI/UIGray.h"
#include "host/ui/Text.h"

namespace Framework::Logic::UI {
namespace {

constexpr Host::Color GrayTextColor{0.6431F, 0.6431F, 0.6431F, 1};

}  // namespace

const int32_t CustomButton::AnimationTrigger_Normal = Host::Animator::StringToHash("Normal");
const int32_t CustomButton::AnimationTrigger_Pressed = Host::Animator::StringToHash("Pressed");

VELKO_DESCRIBE(CustomButton, Host::Button) { VELKO_FIELDS(m_intervals, m_setDefaultAnim, m_audioPath); }

void CustomButton::SetGray() {
    // A second pass would store the grey colours as if they were the real ones, and SetNormal
    // could not bring those back.
    if (m_isGray) return;
    for (const auto& outline : Owner()->GetComponentsInChildren<CustomOutLine>()) {
        // Outlines and texts can share one map, as the key is the component's own id, not its
        // object's.
        _colorCache[outline.InstanceId()] = outline->EffectColor();
        outline->SetEffectColor(Host::Color::Black());
    }
    for (const auto& text : Owner()->GetComponentsInChildren<Host::Text>()) {
        _colorCache[text.InstanceId()] = text->GetColor();
        text->SetColor(GrayTextColor);
    }
    Owner()->GetOrAddComponent<UIButtonGray>()->SetUIGray();
    m_isGray = true;
}

void CustomButton::SetNormal() {
    if (!m_isGray) return;
    // Inactive ones too: what was hidden meanwhile would otherwise stay grey for good.
    for (const auto& outline : Owner()->GetComponentsInChildren<CustomOutLine>(Host::Inactive::Include)) {
        // Extracting also drops the entry, so the next SetGray stores fresh colours. A component
        // added while the button was grey has no entry and keeps its colour.
        if (auto saved = _colorCache.extract(outline.InstanceId())) outline->SetEffectColor(saved.mapped());
    }
    for (const auto& text : Owner()->GetComponentsInChildren<Host::Text>(Host::Inactive::Include)) {
        if (auto saved = _colorCache.extract(text.InstanceId())) text->SetColor(saved.mapped());
    }
    if (const auto gray = Owner()->GetComponent<UIButtonGray>()) gray->Recovery();
    m_isGray = false;
}

void CustomButton::SetDefaultAnim() {
    if (GetTransition() == Host::Transition::SpriteSwap) return;
    // Without a screen manager or its pool the controller is left alone, but the transition below
    // is still set.
    if (GameApp::View && GameApp::View->Pool()) {
        const auto animator = Owner()->GetOrAddComponent<Host::Animator>();
        animator->controller = GameApp::View->Pool()->m_buttonAnimatorController;
        // Lets the press animation run even while the game's time scale is zero.
        animator->updateMode = Host::AnimatorUpdateMode::UnscaledTime;
    }
    SetTransition(Host::Transition::Animation);
}

void CustomButton::OnPointerClick(const Host::PointerEvent& event) {
    // The order matters: a click on a disabled button never reaches the debounce and doesn't start
    // its interval.
    if (!IsInteractable() || !m_debounce.AcceptSinceLastClick(m_intervals)) return;
    PlayClickSound(m_audioPath);
    Button::OnPointerClick(event);
    if (m_onClick) m_onClick();
}

// `onDown` and `onUp` are subject to neither the debounce nor the interactable check made for
// clicks.
void CustomButton::OnPointerDown(const Host::PointerEvent& event) {
    _isDown = true;
    Button::OnPointerDown(event);
    if (onDown) onDown();
}

void CustomButton::OnPointerUp(const Host::PointerEvent& event) {
    _isDown = false;
    Button::OnPointerUp(event);
    if (onUp) onUp();
}

void CustomButton::OnWake() {
    Button::OnWake();
    if (m_setDefaultAnim) SetDefaultAnim();
    // Has to follow SetDefaultAnim, which may only just have added the animator.
    _animator = Owner()->GetComponent<Host::Animator>();
}

void CustomButton::OnDisable() {
    // The release may never arrive once the button is disabled; a flag left set would make a mere
    // hover animate later.
    _isDown = false;
    Button::OnDisable();
}

void CustomButton::TriggerWhileDown(int32_t trigger) const {
    if (_isDown && _animator && IsInteractable()) _animator->SetTrigger(trigger);
}

}  // namespace Framework::Logic::UI
