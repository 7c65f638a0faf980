#pragma once

#include "host/rendering/Renderer.h"

/// Writes the first 20 vertices of a mesh as error lines when it starts.
class LogMeshVetext final : public Host::Component {
    VELKO_CLASS(LogMeshVetext);

public:
    Host::Ref<Host::MeshFilter> meshFilter;

private:
    void OnStart() override;
};
