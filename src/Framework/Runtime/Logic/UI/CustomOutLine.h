#pragma once

#include "host/ui/MeshEffect.h"

namespace Framework::Logic::UI {

/// A thick outline and a drop shadow for the text on its object, made of many copies of the glyphs. It grows with the
/// font size: the effect distance is what it is at a size of 50.
class CustomOutLine : public Host::Shadow {
    VELKO_CLASS(CustomOutLine);

public:
    static constexpr float xScale = 1;
    static constexpr float DownHeight = 3.5F;
    static constexpr float DownDensity = 2;

    /// Moves every copy of every outline, from the next rebuild on.
    static inline Host::Vector2 distance;

    void ModifyMesh(Host::VertexSet& mesh) override;
};

}  // namespace Framework::Logic::UI
