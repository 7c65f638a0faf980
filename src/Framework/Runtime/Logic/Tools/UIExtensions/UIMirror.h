#pragma once

#include "host/ui/MeshEffect.h"

namespace Vask::UI {

/// Adds a copy of its graphic's quads, with x replaced by the rectangle's width less x, and y likewise. With the pivot
/// in the middle, the copy lies against the right or the upper edge.
class UIMirror final : public Host::MeshEffect {
    VELKO_CLASS(UIMirror);

public:
    void ModifyMesh(Host::VertexSet& mesh) override;

    bool m_Horizontal = false;
    bool m_Vertical = false;
};

}  // namespace Vask::UI
