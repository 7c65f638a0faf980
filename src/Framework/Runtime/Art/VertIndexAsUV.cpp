/*
 * Numbers the vertices of a mesh in uv1 while the component runs.
 */
#include "Framework/Runtime/Art/VertIndexAsUV.h"

namespace Framework::Art {

VELKO_DESCRIBE(VertIndexAsUV, Host::MeshEffect) {}

void VertIndexAsUV::ModifyMesh(Host::VertexSet& mesh) {
    if (!IsRunning()) return;
    for (size_t index = 0; index < mesh.vertices.size(); ++index) {
        const size_t pair = index / 2;
        mesh.vertices[index].uv1.x = static_cast<float>(pair);
        // Vertex 5 has pair 2 and an odd index, so it gets (2, 2 ^ 1) = (2, 3).
        mesh.vertices[index].uv1.y = static_cast<float>(pair ^ (index & 1));
    }
}

}  // namespace Framework::Art
