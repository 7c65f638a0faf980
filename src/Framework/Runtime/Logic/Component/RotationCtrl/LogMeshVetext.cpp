/*
 * Dumps the start of a mesh's vertex list to the log; without a filter or a mesh it writes
 * nothing.
 */
#include "Framework/Runtime/Logic/Component/RotationCtrl/LogMeshVetext.h"

#include <algorithm>

#include "Log/Runtime/VLog.h"

VELKO_DESCRIBE(LogMeshVetext, Host::Component) { VELKO_FIELDS(meshFilter); }

void LogMeshVetext::OnStart() {
    const auto mesh = meshFilter ? meshFilter->mesh : nullptr;
    if (!mesh) return;
    // Asking a span for more elements than it has is undefined, hence the minimum.
    for (const Host::Vector3& at : std::span(mesh->vertices).first(std::min<size_t>(mesh->vertices.size(), 20))) {
        VLog::LogError(Core::Format("vectors[i]:({0:0.00}, {1:0.00}, {2:0.00})x {0}y {1}z {2}", at.x, at.y, at.z));
    }
}
