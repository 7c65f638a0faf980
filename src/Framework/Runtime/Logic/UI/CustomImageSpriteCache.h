#pragma once

#include <memory>
#include <string>

#include "core/async/Task.h"
#include "host/graphics/Sprite.h"

namespace Framework::Logic::UI {

/// Keeps each sprite atlas, and each sprite cut from it, once, for as long as anything holds the atlas. Whoever is
/// counted as a holder lets go with `TryUnloadAtlas`. Main thread only.
class CustomImageSpriteCache {
public:
    using Atlas = std::shared_ptr<Host::SpriteAtlas>;

    /// What an image shows while it holds nothing. For the game to set.
    static inline std::shared_ptr<Host::Sprite> CommonTransitionSprite;

    /// Counts the caller as a holder if the atlas is there; null otherwise.
    [[nodiscard]] static Atlas TryGetAtlas(const std::string& atlasPath);

    /// The same after loading it, however many loads overlap. A failure is logged, with the sprite's name.
    static Core::Task<Atlas> LoadAtlas(std::string atlasPath, std::string spriteName);

    /// Counts nobody.
    [[nodiscard]] static Atlas GetSpriteAtlas(const std::string& atlasPath);

    /// Null when the atlas has no such sprite.
    [[nodiscard]] static std::shared_ptr<Host::Sprite> GetSprite(const std::string& atlasPath, const Atlas& atlas,
                                                                 const std::string& spriteName);

    /// With the last holder, the atlas is released and its sprites are dropped.
    static void TryUnloadAtlas(const std::string& atlasPath);

    [[nodiscard]] static int32_t HolderCount(const std::string& atlasPath);
};

}  // namespace Framework::Logic::UI
