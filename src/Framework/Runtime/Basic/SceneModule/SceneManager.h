#pragma once

#include "host/delivery/AssetDelivery.h"
#include "host/scene/Component.h"

namespace Framework::SceneModule {

/// Loads and unloads the scenes of the game's content. `Host::AssetDelivery` has the contracts.
class SceneManager : public Host::Component, private Host::AssetDelivery {
    VELKO_CLASS(SceneManager);

public:
    using AssetDelivery::LoadSceneAsync;
    using AssetDelivery::UnloadSceneAsync;
};

}  // namespace Framework::SceneModule
