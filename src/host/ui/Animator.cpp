#include "host/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "host/loop/Time.h"
#include "host/ui/Graphic.h"

namespace Host {

VELKO_DESCRIBE(AnimatorState) { VELKO_FIELDS(name, scale, alpha, blendTime, loop, events); }
VELKO_DESCRIBE(AnimatorController, Asset) { VELKO_FIELDS(states); }
VELKO_DESCRIBE(Animator, Component) { VELKO_FIELDS(controller, updateMode, speed); }

int32_t Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261;  // FNV-1a
    for (const uint8_t byte : Core::AsBytes(name)) hash = (hash ^ byte) * 16777619;
    return static_cast<int32_t>(hash);
}

void Animator::SetTrigger(int32_t hash) {
    ResetTrigger(hash);
    m_triggers.push_back(hash);
}

void Animator::ResetTrigger(int32_t hash) { std::erase(m_triggers, hash); }

const AnimatorState* Animator::CurrentState() const {
    return controller && m_state < controller->states.size() ? &controller->states[m_state] : nullptr;
}

void Animator::TakeTriggers() {
    for (const int32_t trigger : m_triggers) {
        for (size_t index = 0; controller && index < controller->states.size(); ++index) {
            if ((index == m_state && !m_stopped) || StringToHash(controller->states[index].name) != trigger) continue;
            m_state = index;
            m_time = 0;
            m_stopped = false;
            m_blendFrom = m_shown;
        }
    }
    m_triggers.clear();
}

void Animator::OnFrame() {
    TakeTriggers();
    const AnimatorState* state = CurrentState();
    if (!state || m_stopped) return;
    const float before = m_time;
    m_time += speed * (updateMode == AnimatorUpdateMode::Normal ? Time::DeltaTime() : Time::UnscaledDeltaTime());

    const float blend = m_time < state->blendTime ? std::max(m_time, 0.0F) / state->blendTime : 1;
    const auto sample = [&](const AnimationCurve& curve, float from) {
        if (curve.keys.empty()) return std::lerp(from, 1.0F, blend);
        const float length = curve.keys.back().time;
        return std::lerp(from, curve.Evaluate(state->loop && length > 0 ? std::fmod(m_time, length) : m_time), blend);
    };
    ShowScale(sample(state->scale, m_blendFrom.scale));
    if (!state->alpha.keys.empty()) ShowAlpha(sample(state->alpha, m_blendFrom.alpha));
    if (!state->events.empty()) RaiseEvents(*state, before, m_time);
}

void Animator::RaiseEvents(const AnimatorState& state, float from, float to) {
    const auto pinned = controller;
    const auto endOf = [](const AnimationCurve& curve) { return curve.keys.empty() ? 0 : curve.keys.back().time; };
    const float length = std::max({endOf(state.scale), endOf(state.alpha), state.events.back().time});
    for (const AnimationEvent& event : state.events) {
        const float rounds = state.loop && length > 0 ? std::max(std::ceil((from - event.time) / length), 0.0F) : 0;
        const float due = event.time + rounds * length;
        if (due < from || due >= to) continue;
        for (const Ref<Component>& component : Owner()->GetComponents<Component>()) {
            const Core::Method* method = component ? Core::TypeOf(*component).FindMethod(event.method) : nullptr;
            if (method) Core::Guarded([&] { method->Invoke(Core::Slot::Of(*component), {event.text}); });
        }
        if (!IsRunning()) return;
    }
}

void Animator::OnDisable() {
    ShowScale(1);
    m_triggers.clear();
    m_state = 0;
    m_time = 0;
    m_stopped = false;
    m_blendFrom = m_shown = {};
}

void Animator::ShowScale(float scale) {
    if (std::exchange(m_shown.scale, scale) == scale) return;
    Vector3& localScale = GetTransform()->localScale;
    if (!m_ownScale) m_ownScale = localScale;
    localScale = *m_ownScale * scale;
    if (scale == 1) m_ownScale.reset();
}

void Animator::ShowAlpha(float alpha) {
    m_shown.alpha = alpha;
    if (const Ref<CanvasGroup> group = Owner()->GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (const Ref<Graphic> graphic = Owner()->GetComponentInChildren<Graphic>()) {
        Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

}  // namespace Host
