/*
 * Keeps a play time and turns it into a shader value on a list of renderers. `Play` sets the time,
 * and the subclasses then combine `Advance` and `Sample` in opposite orders. Each write goes into
 * one block that persists, so a colour set earlier is sent again with every new value.
 */
#include "Framework/Runtime/Logic/Component/RimPower/RendererDriver.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(RendererDriver, Host::Component) { VELKO_FIELDS(m_durtion, m_curve, m_maxIntensity); }
VELKO_DESCRIBE(RimPower, RendererDriver) {}
VELKO_DESCRIBE(ColorRender, RendererDriver) {}

void RendererDriver::OnInit(std::vector<Host::Ref<Host::Renderer>> renderers) {
    m_renderers = std::move(renderers);
    m_currentTime = 0;
}

void RendererDriver::Play(float progress) {
    m_currentTime = m_durtion * progress;
    m_isPlaying = true;
    SetFloat(m_drivenProperty, 0);
}

void RendererDriver::Advance(float deltaTime) {
    m_currentTime += deltaTime;
    if (m_currentTime < m_durtion) return;
    // Clamped so that a sample taken after the stop reads the curve at exactly 1.
    m_currentTime = m_durtion;
    Stop();
}

void RendererDriver::Sample() {
    const float progress = m_durtion > 0 ? m_currentTime / m_durtion : 1;
    SetFloat(m_drivenProperty, m_curve.Evaluate(progress) * m_maxIntensity);
}

void RendererDriver::SetFloat(std::string_view property, float value) {
    // The value isn't stored either, so anything set before `OnInit` supplies renderers is lost.
    if (m_renderers.empty()) return;
    m_block.SetFloat(property, value);
    ApplyBlock();
}

void RendererDriver::SetColor(std::string_view property, Host::Color value) {
    if (m_renderers.empty()) return;
    m_block.SetColor(property, value);
    ApplyBlock();
}

void RendererDriver::ApplyBlock() const {
    for (const auto& renderer : m_renderers) {
        if (renderer) renderer->propertyBlock = m_block;
    }
}

void RimPower::OnUpdate(float deltaTime) {
    if (!IsPlaying()) return;
    Advance(deltaTime);
    Sample();
}

void ColorRender::OnUpdate(float deltaTime, float /*unscaledDeltaTime*/) {
    if (!IsPlaying()) return;
    Sample();
    Advance(deltaTime);
    // With steps of 0.15 s over 0.3 s, the second update writes 0.5 and then at once 0.
    if (!IsPlaying()) SetFillPhase(0);
}

}  // namespace Framework::Logic::Component
