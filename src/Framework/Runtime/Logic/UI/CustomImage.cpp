/*
 * Fetches a sprite from a cached atlas, a texture from the resources or a picture over HTTP, and
 * shows it. Each kind of request first drops what the image holds through UnLoad, then records its
 * path, loads, sets the sprite and raises onFinished. Atlas loads are told apart by a request
 * number, while texture loads and downloads run in a scope that can be cancelled.
 */
#include "Framework/Runtime/Logic/UI/CustomImage.h"

#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/UI/CustomImageSpriteCache.h"
#include "Log/Runtime/VLog.h"
#include "host/graphics/ImageCodec.h"
#include "host/net/Http.h"

namespace Framework::Logic::UI {

using Cache = CustomImageSpriteCache;

VELKO_DESCRIBE(CustomImage, Host::Image) { VELKO_FIELDS(KeepNativeSize); }

void CustomImage::SetImage(std::string atlasPath, std::string spriteName) {
    // While the wanted atlas is held, only the sprite changes and the holder count stays as it is.
    // If its load is still under way, UnLoad makes that request stale and the new one replaces it.
    if (atlasPath != m_atlasPath || !m_atlas) {
        UnLoad();
        m_atlasPath = atlasPath;
        m_atlas = Cache::TryGetAtlas(atlasPath);
    }
    if (m_atlas) return ShowAtlasSprite(atlasPath, spriteName);
    LoadAtlasFor(this, std::move(atlasPath), std::move(spriteName));
}

// No member, since it must outlive the image to give back the count that its load took.
Core::Task<> CustomImage::LoadAtlasFor(Host::Ref<CustomImage> image, std::string atlasPath, std::string spriteName) {
    const uint32_t request = image->m_atlasRequest;
    const auto atlas = co_await Cache::LoadAtlas(atlasPath, spriteName);
    if (!atlas) co_return;
    // The load has already counted a holder, so an image that is gone or has moved on must give
    // that count back.
    if (!image || image->m_atlasRequest != request) co_return Cache::TryUnloadAtlas(atlasPath);
    image->m_atlas = atlas;
    image->ShowAtlasSprite(atlasPath, spriteName);
}

void CustomImage::ShowAtlasSprite(const std::string& atlasPath, const std::string& spriteName) {
    SetSprite(Cache::GetSprite(atlasPath, m_atlas, spriteName));
    onFinished(atlasPath, spriteName);
}

void CustomImage::SetImageSingle(std::string imgpath) {
    // The texture is tested as well as the path, so a request repeated during its load, or after a
    // failure, starts over.
    if (imgpath == m_pathSingle && m_textureSingle) {
        if (KeepNativeSize) SetNativeSize();
        return onFinished(imgpath, {});
    }
    UnLoad();
    m_pathSingle = imgpath;
    LoadSingle(std::move(imgpath));
}

Core::Task<> CustomImage::LoadSingle(std::string imgpath) {
    // This is the scope that LetGo cancels, which is how a newer request stops this one.
    co_await m_fetching.Join();
    m_handleSingle = GameApp::Resources->LoadAssetAsync<Host::Texture>(imgpath);
    m_textureSingle = co_await m_handleSingle;
    if (!m_textureSingle) co_return VLog::Log("Load Sprite error path = ", imgpath, " ", Owner()->Path());
    SetSprite(Host::Sprite::Create(m_textureSingle, Host::Vector2(0, 0)));
    onFinished(imgpath, {});
}

void CustomImage::SetImageUrl(std::string url) {
    if (url == m_pathUrl) return onFinished(url, {});
    UnLoad();
    m_pathUrl = url;
    Download(std::move(url));
}

Core::Task<> CustomImage::Download(std::string url) {
    co_await m_fetching.Join();
    const Host::HttpResponse response = co_await Host::Http::Send({.url = url});
    m_textureUrl = response.Succeeded() ? Host::TryDecodeImage(response.body) : nullptr;
    if (!m_textureUrl) {
        // With the address kept, a retry would match it in SetImageUrl and raise onFinished
        // without downloading.
        m_pathUrl.clear();
        co_return VLog::Log(response.Succeeded() ? "SetImageUrl texture is null url = " : "SetImageUrl error url = ",
                            url, " ", Owner()->Path());
    }
    SetSprite(Host::Sprite::Create(m_textureUrl, Host::Vector2(0, 0)));
    onFinished(url, {});
}

void CustomImage::UnLoad() {
    // Runs before LetGo, which empties the fields tested here, and takes the sprite off before its
    // atlas or texture is released.
    if (m_atlas || m_textureSingle || m_textureUrl) SetSprite(nullptr);
    LetGo();
}

void CustomImage::LetGo() {
    ClearPath();
    m_fetching.Cancel();
    // The exchange leaves m_atlas empty, so the destructor's call after OnDestroy does not give
    // back the same count twice. The path is needed here and is therefore cleared last.
    if (std::exchange(m_atlas, {})) Cache::TryUnloadAtlas(m_atlasPath);
    if (m_handleSingle.IsValid()) ResourcesManager::Release(m_handleSingle);
    m_handleSingle = {};
    m_textureSingle = m_textureUrl = nullptr;
    m_atlasPath = m_pathSingle = m_pathUrl = {};
}

void CustomImage::SetSprite(std::shared_ptr<Host::Sprite> sprite) {
    if (sprite == GetSprite()) return;
    Image::SetSprite(sprite ? sprite : Cache::CommonTransitionSprite);
    if (sprite && KeepNativeSize) SetNativeSize();
}

// "Hero(Clone)" has 11 UTF-16 units and ends in "e)", so it passes; "(one)" has 5 and does not.
bool CustomImage::EndsWithClone(std::string_view text) { return Core::Utf16Length(text) >= 7 && text.ends_with("e)"); }

void CustomImage::OnWake() {
    Image::OnWake();
    if (!GetSprite() && GetColor() == Host::Color::White()) Image::SetSprite(Cache::CommonTransitionSprite);
}

}  // namespace Framework::Logic::UI
