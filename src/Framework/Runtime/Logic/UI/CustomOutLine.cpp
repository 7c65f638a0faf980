/*
 * Builds the outline by adding shifted copies of the text's triangles: five around the glyphs,
 * then rows of three that step downwards as the shadow. The offsets scale with the font size, and
 * the number of rows follows the depth of the shadow.
 */
#include "Framework/Runtime/Logic/UI/CustomOutLine.h"

#include <cmath>

#include "core/Numbers.h"
#include "host/ui/Text.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(CustomOutLine, Host::Shadow) {}

void CustomOutLine::ModifyMesh(Host::VertexSet& mesh) {
    const auto text = Owner()->GetComponent<Host::Text>();
    if (!IsRunning() || !text) return;

    // In 32-bit floats on purpose: at some sizes the count of copies depends on how these round.
    const float distanceScale = static_cast<float>(text->Style().fontSize) * 0.02F;
    const float effectscale = 2 * distanceScale;
    const Host::Vector2 origin = distance * distanceScale;
    const float side = EffectDistance().x * effectscale * xScale;
    const float up = -EffectDistance().y * distanceScale;
    const float down = EffectDistance().y * effectscale;
    // At font size 50 with an effect distance of -3 in y, down is -6 and density 12, so 12 rows
    // lie 1.75 apart. A density below 4 gives 3 rows.
    const auto density = Core::SaturatingCast<int32_t>(std::abs(down) * DownDensity);
    const int32_t steps = density < 4 ? 3 : density;

    std::vector<Host::Vertex>& stream = ScratchStream();
    mesh.GetTriangleStream(stream);
    // Room for the original, the five outline copies and three for each step.
    stream.reserve(stream.size() * (3 * static_cast<size_t>(steps) + 6));
    size_t start = 0;
    const auto copyAt = [&](float x, float y) { start = ApplyShadow(stream, start, origin + Host::Vector2(x, y)); };
    copyAt(0, up);
    copyAt(-side, 0);
    copyAt(side, 0);
    copyAt(side, up);
    copyAt(-side, up);
    for (int32_t step = 0; step < steps; ++step) {
        const float drop = DownHeight / static_cast<float>(steps) * static_cast<float>(step) * down;
        for (const float x : {0.0F, -side, side}) copyAt(x, drop);
    }
    mesh.Clear();
    mesh.AddTriangleStream(stream);
}

}  // namespace Framework::Logic::UI
