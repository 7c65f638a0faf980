#pragma once

#include <span>

#include "host/ui/MeshEffect.h"
#include "host/ui/Text.h"

namespace Framework::Logic::UI {

/// Readies a text's mesh for a shader that outlines it: each glyph's quad grows by the outline's width, and its
/// vertices carry the glyph's bounds in `uv1` and `uv2`, the width in `uv3`, and the shader's offsets in the tangent.
class OutlineEx : public Host::MeshEffect {
    VELKO_CLASS(OutlineEx);

public:
    /// The font sizes at which `GetMin` and `GetMax` are the offsets, on a screen that is 1080 pixels wide.
    static constexpr float m_minFont = 25;
    static constexpr float m_maxFont = 100;

    void ModifyMesh(Host::VertexSet& mesh) override;

    /// Has the next mesh ask the canvas for the vertex channels again.
    void ForceRefreshCanvas() { m_isSeting = false; }

    Host::Vector4 m_min{0, 0, 0.5F, 0};
    Host::Vector4 m_max{0.2F, 0.13F, 3, 0};

protected:
    /// Asked once, when it wakes.
    [[nodiscard]] virtual float GetOutlineWidth() const { return 10; }
    [[nodiscard]] virtual Host::Vector4 GetMin() const { return m_min; }
    [[nodiscard]] virtual Host::Vector4 GetMax() const { return m_max; }

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { RequestChannels(); }

private:
    void RequestChannels();
    void Enlarge(std::span<Host::Vertex, 3> triangle) const;

    float m_outlineWidth = 0;
    Host::Vector4 m_offset;
    Host::Ref<Host::Text> m_text;
    bool m_isSeting = false;
};

/// The same with an authored width.
class OutlineEx_Custom final : public OutlineEx {
    VELKO_CLASS(OutlineEx_Custom);

public:
    float m_width = 10;
    Host::Vector4 m_customMin{0, 0, 0.5F, 0};
    Host::Vector4 m_customMax{0.2F, 0.13F, 3, 0};

private:
    [[nodiscard]] float GetOutlineWidth() const override { return m_width; }
    [[nodiscard]] Host::Vector4 GetMin() const override { return m_customMin; }
    [[nodiscard]] Host::Vector4 GetMax() const override { return m_customMax; }
};

}  // namespace Framework::Logic::UI
