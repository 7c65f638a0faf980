#pragma once

#include <string>
#include <unordered_map>

#include "Framework/Runtime/Logic/UI/Clicks.h"
#include "host/ui/Animator.h"
#include "host/ui/Button.h"

namespace Framework::Logic::UI {

/// The framework's button: debounced, with a click sound, a pressed animation and a grey look.
/// An accepted click plays the sound, raises `onClick`, and then calls `m_onClick`.
class CustomButton : public Host::Button {
    VELKO_CLASS(CustomButton);

public:
    static const int32_t AnimationTrigger_Normal;
    static const int32_t AnimationTrigger_Pressed;

    /// Greys the images below it, and recolours its texts and their outlines. It still takes clicks.
    void SetGray();
    void SetNormal();
    [[nodiscard]] bool IsGray() const { return m_isGray; }

    /// Has it animated by the screen manager's button controller, unless it swaps sprites.
    void SetDefaultAnim();

    [[nodiscard]] static bool IsPrefab() { return false; }

    void OnPointerClick(const Host::PointerEvent& event) override;
    void OnPointerDown(const Host::PointerEvent& event) override;
    void OnPointerUp(const Host::PointerEvent& event) override;
    void OnPointerEnter(const Host::PointerEvent& /*event*/) override { TriggerWhileDown(AnimationTrigger_Pressed); }
    void OnPointerExit(const Host::PointerEvent& /*event*/) override { TriggerWhileDown(AnimationTrigger_Normal); }

    float m_intervals = 0.2F;
    bool m_setDefaultAnim = true;
    std::string m_audioPath = SmallClickSound;  ///< Empty for none.
    Core::Action m_onClick;
    Core::Action onDown;
    Core::Action onUp;

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    void TriggerWhileDown(int32_t trigger) const;

    ClickDebounce m_debounce;
    std::unordered_map<int32_t, Host::Color> _colorCache;  ///< By instance id.
    Host::Ref<Host::Animator> _animator;
    bool m_isGray = false;
    bool _isDown = false;
};

}  // namespace Framework::Logic::UI
