#pragma once

#include "host/scene/Component.h"

namespace Framework::Logic::Component {

enum class SortingLayers : int32_t { None, BackGround, EffectFar, Member, EffectNear };
VELKO_ENUM(SortingLayers, None, BackGround, EffectFar, Member, EffectNear)

/// Sorts the mesh renderer on its object when it starts.
class MeshOrder final : public Host::Component {
    VELKO_CLASS(MeshOrder);

public:
    int32_t order = 0;
    SortingLayers sortlayer = SortingLayers::None;  ///< `None` keeps the renderer's layer.

private:
    void OnStart() override;
};

}  // namespace Framework::Logic::Component
