#pragma once

#include <memory>

#include "host/particles/ParticleSystem.h"
#include "host/ui/Graphic.h"

namespace Framework::Logic::UI::UIParticleSystem {

enum class UiParticleRenderMode : int32_t {
    Billboard,
    StreachedBillboard,  ///< Each points the way it flies, and is the longer the faster it is.
};
VELKO_ENUM(UiParticleRenderMode, Billboard, StreachedBillboard)

/// Draws the particles of the system on its object as quads of a canvas, in place of the system's own renderer.
class UIParticleSystem final : public Host::Graphic {
    VELKO_CLASS(UIParticleSystem);

public:
    [[nodiscard]] Host::Ref<Host::ParticleSystem> ParticleSystem() const { return m_ParticleSystem; }
    void SetParticleSystem(Host::Ref<Host::ParticleSystem> system);

    [[nodiscard]] UiParticleRenderMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(UiParticleRenderMode mode);

    [[nodiscard]] std::shared_ptr<Host::Texture> MainTexture() const override;
    void SetMaterialDirty() override;

    float m_StretchedSpeedScale = 1;
    float m_StretchedLenghScale = 1;
    bool m_IgnoreTimescale = false;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnPopulateMesh(Host::VertexSet& mesh) override;
    void AddParticle(Host::VertexSet& mesh, const Host::Particle& particle) const;

    Host::Ref<Host::ParticleSystem> m_ParticleSystem;
    UiParticleRenderMode m_RenderMode = UiParticleRenderMode::Billboard;
    Host::Ref<Host::ParticleSystemRenderer> m_ParticleSystemRenderer;
};

}  // namespace Framework::Logic::UI::UIParticleSystem
