#pragma once

#include <string>
#include <string_view>

#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "core/OrderedMap.h"
#include "host/audio/AudioClip.h"

namespace Framework {

/// The clips that all players share, each loaded once and with a count of its users. A sweep releases those that nobody
/// uses or has asked for lately, except for a fixed set of frequent ones. Times are in seconds of real time.
class SoundCache {
public:
    static constexpr float CheckTimeInterval = 30;
    static constexpr float ReleaseTime = 180;

    explicit SoundCache(Host::Ref<ResourcesManager> resourceManager) : _resourceManager(resourceManager) {}

    /// Counts a user. A load that has failed is handed out again until it is swept.
    [[nodiscard]] Host::AssetHandle<Host::AudioClip> GetAsset(const std::string& path);
    void FreeAsset(std::string_view path);

    /// The time since the last `GetAsset`; 9999 for a clip that is not cached.
    [[nodiscard]] float GetAssetUseElapse(std::string_view path) const;

    void Update();

private:
    struct CacheUnit {
        float lasUseTime = 0;
        int32_t useCount = 0;
        Host::AssetHandle<Host::AudioClip> handler;
    };

    Host::Ref<ResourcesManager> _resourceManager;
    Core::OrderedMap<std::string, CacheUnit> _soundAndCache;
    float _lastCheckTime = 0;
};

}  // namespace Framework
