#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/math/AnimationCurve.h"
#include "host/rendering/Renderer.h"

namespace Framework::Logic::Component {

/// Plays a curve into one shader property of some renderers, through a property block that they all get. Its owner
/// calls `OnInit`, and then the subclass's `OnUpdate` in each frame. A duration of 0 is over with the first of those.
class RendererDriver : public Host::Component {
    VELKO_CLASS(RendererDriver);

public:
    void OnInit(std::vector<Host::Ref<Host::Renderer>> renderers);
    void OnDeInit() {}

    /// From a share of the duration. The property is 0 until the next update.
    void Play(float progress = 0);
    void Stop() { m_isPlaying = false; }
    [[nodiscard]] bool IsPlaying() const { return m_isPlaying; }

    float m_durtion;
    Host::AnimationCurve m_curve;
    float m_maxIntensity = 1;

protected:
    /// `drivenProperty` must live for the process.
    RendererDriver(std::string_view drivenProperty, float duration, Host::AnimationCurve curve)
        : m_durtion(duration), m_curve(std::move(curve)), m_drivenProperty(drivenProperty) {}

    /// Stops at the end of the duration.
    void Advance(float deltaTime);

    /// Sets the driven property to what the curve says now.
    void Sample();

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Host::Color value);

private:
    void ApplyBlock() const;

    std::string_view m_drivenProperty;
    std::vector<Host::Ref<Host::Renderer>> m_renderers;
    Host::MaterialProperties m_block;
    bool m_isPlaying = false;
    float m_currentTime = 0;
};

/// A flash of rim light. It samples after it advances, so the curve's last value stays.
class RimPower final : public RendererDriver {
    VELKO_CLASS(RimPower);

public:
    RimPower() : RendererDriver(PowerProperty, 0.2F, {}) {}

    void OnUpdate(float deltaTime);

    void SetRimPower(float power) { SetFloat(PowerProperty, power); }
    void SetRimScale(float scale) { SetFloat("_RimScale", scale); }
    void SetRimColor(Host::Color color) { SetColor("_MainColor", color); }

private:
    static constexpr std::string_view PowerProperty = "_RimPower";
};

/// A flash of fill colour. It samples before it advances, and ends at 0.
class ColorRender final : public RendererDriver {
    VELKO_CLASS(ColorRender);

public:
    ColorRender() : RendererDriver(PhaseProperty, 0.3F, Host::AnimationCurve::Linear(0, 0, 1, 1)) {}

    void OnUpdate(float deltaTime, float unscaledDeltaTime);

    void SetFillPhase(float phase) { SetFloat(PhaseProperty, phase); }
    void SetFillColor(Host::Color color) { SetColor("_FillColor", color); }

private:
    static constexpr std::string_view PhaseProperty = "_FillPhase";
};

}  // namespace Framework::Logic::Component
