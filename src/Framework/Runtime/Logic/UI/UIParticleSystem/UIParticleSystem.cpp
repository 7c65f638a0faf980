/*
 * Turns each particle into one textured quad of a canvas mesh. `OnWake` picks up the material, the
 * system and its renderer from the object; `OnFrame` marks the vertices dirty while particles may
 * change; the rebuild then reaches `OnPopulateMesh`, which calls `AddParticle` for each one. The
 * quads stand in for the system's own renderer, so that one is kept disabled, though its shared
 * material follows the graphic's.
 */
#include "Framework/Runtime/Logic/UI/UIParticleSystem/UIParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include <glm/gtc/quaternion.hpp>

#include "core/Numbers.h"
#include "host/loop/Time.h"

namespace Framework::Logic::UI::UIParticleSystem {
namespace {

using Host::Vector2;
using Host::Vector3;

// Frames count from the top left, row by row. A sheet without tiles or cycles, or a particle
// without a lifetime, gets frame 0, which also avoids dividing by zero below.
int64_t FrameOf(const Host::TextureSheetAnimation& sheet, const Host::Particle& particle) {
    if (std::min({sheet.cycleCount, sheet.tilesX, sheet.tilesY}) <= 0 || particle.startLifetime <= 0) return 0;
    const float cycle = particle.startLifetime / static_cast<float>(sheet.cycleCount);
    // The curve restarts with each cycle: with a lifetime of 4 and 2 cycles, a cycle lasts 2, so
    // age 3 is evaluated at 0.5.
    const float progress = sheet.frameOverTime.Evaluate(std::fmod(particle.Age(), cycle) / cycle);
    const auto among = [progress](int64_t frames) {
        // The clamp matters at the end of the curve: of 8 frames, progress 0.5 gives frame 4, but
        // 1 would give frame 8, one past the last.
        return std::clamp<int64_t>(Core::SaturatingCast<int64_t>(progress * static_cast<float>(frames)), 0, frames - 1);
    };
    const int64_t columns = sheet.tilesX;
    switch (sheet.animation) {
        case Host::SheetAnimation::WholeSheet: return among(columns * sheet.tilesY);
        case Host::SheetAnimation::SingleRow:
            // Seeded by the particle, so the draw gives the same row at each rebuild instead of
            // flickering between rows.
            const auto drawn = static_cast<int64_t>(std::minstd_rand(particle.randomSeed)());
            return among(columns) + columns * (sheet.randomRow ? drawn % sheet.tilesY : sheet.rowIndex);
    }
    return 0;
}

Host::Rect TileOf(const Host::TextureSheetAnimation& sheet, const Host::Particle& particle) {
    if (!sheet.enabled) return {0, 0, 1, 1};
    const int64_t frame = FrameOf(sheet, particle);
    const int64_t columns = std::max(sheet.tilesX, 1);
    const int64_t rows = std::max(sheet.tilesY, 1);
    const Vector2 tiles(columns, rows);
    // Texture coordinates rise from the bottom while frames run down from the top, hence the
    // flipped row. On a sheet of 4 by 2, frame 5 is in column 1 of the lower row, so its corner is
    // (0.25, 0).
    const Vector2 corner = Vector2(frame % columns, rows - 1 - frame / columns) / tiles;
    return {corner.x, corner.y, 1 / tiles.x, 1 / tiles.y};
}

// The result lies between 0 and 180 and does not tell left from right. The clamp keeps a rounding
// error from pushing the quotient out of the range of `acos`, which would give NaN.
float DegreesFromUp(Vector3 velocity) {
    const float speed = glm::length(velocity);
    return speed < 1e-15F ? 0 : glm::degrees(std::acos(std::clamp(velocity.y / speed, -1.0F, 1.0F)));
}

}  // namespace

VELKO_DESCRIBE(UIParticleSystem, Host::Graphic) {
    VELKO_FIELDS(m_RenderMode, m_StretchedSpeedScale, m_StretchedLenghScale, m_IgnoreTimescale);
}

void UIParticleSystem::SetParticleSystem(Host::Ref<Host::ParticleSystem> system) {
    if (std::exchange(m_ParticleSystem, system) != system) SetAllDirty();
}

void UIParticleSystem::SetRenderMode(UiParticleRenderMode mode) {
    if (std::exchange(m_RenderMode, mode) != mode) SetAllDirty();
}

std::shared_ptr<Host::Texture> UIParticleSystem::MainTexture() const {
    const auto texture = Graphic::MainTexture();
    return texture ? texture : Host::Texture::White();
}

void UIParticleSystem::SetMaterialDirty() {
    Graphic::SetMaterialDirty();
    if (m_ParticleSystemRenderer) m_ParticleSystemRenderer->SetSharedMaterial(GetMaterial());
}

void UIParticleSystem::OnWake() {
    const auto renderer = Owner()->GetComponent<Host::ParticleSystemRenderer>();
    // A material set on the graphic wins over the renderer's. `m_ParticleSystemRenderer` is
    // assigned last, so on the first wake `SetMaterialDirty` writes nothing back to the renderer.
    if (renderer && !GetMaterial()) SetMaterial(renderer->SharedMaterial());
    if (renderer && renderer->renderMode == Host::ParticleRenderMode::Stretch) {
        SetRenderMode(UiParticleRenderMode::StreachedBillboard);
    }
    Graphic::OnWake();
    SetParticleSystem(Owner()->GetComponent<Host::ParticleSystem>());
    m_ParticleSystemRenderer = renderer;
}

void UIParticleSystem::OnFrame() {
    if (m_ParticleSystem) {
        if (m_IgnoreTimescale) m_ParticleSystem->Simulate(Host::Time::UnscaledDeltaTime());
        // Once the last particle is gone the system may no longer be playing, yet the mesh still
        // holds the old quads; this asks for one more rebuild to empty it.
        const bool wasCleared = m_ParticleSystem->Particles().empty() && !Mesh().vertices.empty();
        if (m_IgnoreTimescale || m_ParticleSystem->IsPlaying() || wasCleared) SetVerticesDirty();
    }
    // Checked each frame, so that a renderer switched on later does not draw the particles a
    // second time.
    if (m_ParticleSystemRenderer && m_ParticleSystemRenderer->Enabled()) m_ParticleSystemRenderer->SetEnabled(false);
}

void UIParticleSystem::OnPopulateMesh(Host::VertexSet& mesh) {
    if (!m_ParticleSystem) return Graphic::OnPopulateMesh(mesh);
    for (const Host::Particle& particle : m_ParticleSystem->Particles()) AddParticle(mesh, particle);
}

void UIParticleSystem::AddParticle(Host::VertexSet& mesh, const Host::Particle& particle) const {
    const Host::ParticleSystem& system = *m_ParticleSystem;
    // Vertices are relative to this object, so positions simulated in world space have to be
    // converted first.
    const Vector3 position = system.simulationSpace == Host::SimulationSpace::World
                                 ? GetTransform()->InverseTransformPoint(particle.position)
                                 : particle.position;
    Vector3 angles = particle.rotation;
    Vector2 size = system.CurrentSize(particle);
    if (m_RenderMode == UiParticleRenderMode::StreachedBillboard) {
        const Vector3 velocity = particle.velocity + system.velocityOverLifetime.At(particle.Progress());
        // A positive turn about z is to the left. Flight to the right, (1, 0, 0), is 90 degrees
        // from up and so becomes -90, which points the quad's long axis along it.
        angles = {0, 0, velocity.x < 0 ? DegreesFromUp(velocity) : -DegreesFromUp(velocity)};
        size.y = size.y * m_StretchedLenghScale + glm::length(velocity) * m_StretchedSpeedScale;
    }

    const Host::Quaternion rotation = Host::FromEulerAngles(angles);
    const Host::Color32 color = system.CurrentColor(particle);
    const Host::Rect tile = TileOf(system.textureSheetAnimation, particle);
    const auto corner = [&](Vector2 share) {
        // Subtracting a half centres the quad on the particle: at size (4, 2), corner (0, 1) lies
        // at (-2, 1) before the rotation.
        return Host::Vertex{.position = position + rotation * Vector3((share - 0.5F) * size, 0),
                            .color = color,
                            .uv0 = {tile.Min() + share * tile.Size(), 0, 0}};
    };
    mesh.AddQuad(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

}  // namespace Framework::Logic::UI::UIParticleSystem
