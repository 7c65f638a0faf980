#pragma once

#include "host/delivery/AssetDelivery.h"
#include "host/scene/Component.h"

namespace Framework {

/// The one door to the game's content: every operation of `Host::AssetDelivery`, as it is.
///
///     const auto handle = GameApp::Resources->LoadAssetAsync<Host::Template>(key);
///     if (const auto loaded = co_await handle) Host::Instantiate(*loaded);
///     GameApp::Resources->Release(handle);
class ResourcesManager : public Host::Component, public Host::AssetDelivery {
    VELKO_CLASS(ResourcesManager);
};

}  // namespace Framework
