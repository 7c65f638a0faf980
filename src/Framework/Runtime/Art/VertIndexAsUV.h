#pragma once

#include "host/ui/MeshEffect.h"

namespace Framework::Art {

/// Tells a shader which vertex it has, in `uv1`: the corners of the first quad get (0, 0), (0, 1), (1, 1) and (1, 0).
class VertIndexAsUV : public Host::MeshEffect {
    VELKO_CLASS(VertIndexAsUV);

public:
    void ModifyMesh(Host::VertexSet& mesh) override;
};

}  // namespace Framework::Art
