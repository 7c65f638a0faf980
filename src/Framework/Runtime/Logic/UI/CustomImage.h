#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/delivery/OperationHandle.h"
#include "host/ui/Image.h"

namespace Framework::Logic::UI {

/// An image that fetches what it shows: a sprite of an atlas, a whole texture, or a picture from an address.
///
/// Only its latest request, of any kind, is applied, also while it is inactive. A request that fails is logged, leaves
/// the placeholder and raises nothing. What it holds is given back with the next request, or when it is destroyed.
class CustomImage : public Host::Image {
    VELKO_CLASS(CustomImage);

public:
    /// The atlas and the sprite's name; for the other two kinds, the key or address and an empty text.
    using FinishedEvent = Core::Event<const std::string&, const std::string&>;

    /// One that never woke has had no `OnDestroy`.
    ~CustomImage() override { LetGo(); }

    /// Applied inside the call when the atlas is in the cache. A name that the atlas lacks shows the placeholder.
    void SetImage(std::string atlasPath, std::string spriteName);
    void SetImageSingle(std::string imgpath);

    /// The address that is shown, or on its way, only raises `onFinished`.
    void SetImageUrl(std::string url);

    /// Calls off the request under way, and goes back to the placeholder if it held anything.
    void UnLoad();

    /// Null shows the placeholder.
    void SetSprite(std::shared_ptr<Host::Sprite> sprite);

    /// Forgets the atlas request under way.
    void ClearPath() { ++m_atlasRequest; }

    /// A quick guess from the last two characters of the name.
    [[nodiscard]] static bool EndsWithClone(std::string_view text);

    bool KeepNativeSize = false;
    FinishedEvent onFinished;

protected:
    void OnWake() override;
    void OnDestroy() override { UnLoad(); }

private:
    static Core::Task<> LoadAtlasFor(Host::Ref<CustomImage> image, std::string atlasPath, std::string spriteName);
    void ShowAtlasSprite(const std::string& atlasPath, const std::string& spriteName);
    Core::Task<> LoadSingle(std::string imgpath);
    Core::Task<> Download(std::string url);
    void LetGo();

    std::string m_atlasPath;
    std::shared_ptr<Host::SpriteAtlas> m_atlas;
    uint32_t m_atlasRequest = 0;

    std::shared_ptr<Host::Texture> m_textureSingle;
    std::string m_pathSingle;
    Host::AssetHandle<Host::Texture> m_handleSingle;

    std::shared_ptr<Host::Texture> m_textureUrl;
    std::string m_pathUrl;

    Core::Scope m_fetching;  ///< The load of a texture, or the download.
};

}  // namespace Framework::Logic::UI
