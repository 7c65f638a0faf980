/*
 * Shares loaded atlases by path, counting holders, and keeps the sprites taken from them. An entry
 * appears when a load succeeds, gains a holder with each TryGetAtlas or LoadAtlas that returns the
 * atlas, and goes when TryUnloadAtlas takes the last one back. The resource handle stays in the
 * entry and is released with it.
 */
#include "Framework/Runtime/Logic/UI/CustomImageSpriteCache.h"

#include <unordered_map>

#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Log/Runtime/VLog.h"

namespace Framework::Logic::UI {
namespace {

struct Entry {
    CustomImageSpriteCache::Atlas atlas;
    Host::OperationHandle handle;
    // LoadAtlas inserts an entry with 0, and its call to TryGetAtlas makes that 1.
    int32_t holders = 0;
    std::unordered_map<std::string, std::shared_ptr<Host::Sprite>> sprites;
};

std::unordered_map<std::string, Entry>& Entries() {
    // Never destroyed, so images torn down while the program exits still find the table.
    static auto& entries = *new std::unordered_map<std::string, Entry>;
    return entries;
}

Entry* Find(const std::string& atlasPath) {
    const auto found = Entries().find(atlasPath);
    return found != Entries().end() ? &found->second : nullptr;
}

}  // namespace

CustomImageSpriteCache::Atlas CustomImageSpriteCache::TryGetAtlas(const std::string& atlasPath) {
    Entry* entry = Find(atlasPath);
    if (!entry) return nullptr;
    ++entry->holders;
    return entry->atlas;
}

Core::Task<CustomImageSpriteCache::Atlas> CustomImageSpriteCache::LoadAtlas(std::string atlasPath,
                                                                            std::string spriteName) {
    const auto handle = GameApp::Resources->LoadAssetAsync<Host::SpriteAtlas>(atlasPath);
    const Atlas atlas = co_await handle;
    if (!atlas) {
        VLog::LogError("CustomImage.Load Error,handle.Status:", handle.Status(), "(atlasPath:", atlasPath,
                       ",spriteName:", spriteName, ") ");
    }
    // When two loads of one path overlap, the first to finish stores its handle and the second
    // releases its own; both then count, which leaves 2 holders and one handle.
    const bool kept = atlas && Entries().try_emplace(atlasPath, Entry{.atlas = atlas, .handle = handle}).second;
    if (!kept) ResourcesManager::Release(handle);
    co_return atlas ? TryGetAtlas(atlasPath) : nullptr;
}

CustomImageSpriteCache::Atlas CustomImageSpriteCache::GetSpriteAtlas(const std::string& atlasPath) {
    const Entry* entry = Find(atlasPath);
    return entry ? entry->atlas : nullptr;
}

std::shared_ptr<Host::Sprite> CustomImageSpriteCache::GetSprite(const std::string& atlasPath, const Atlas& atlas,
                                                                const std::string& spriteName) {
    if (!atlas) return nullptr;
    Entry* entry = Find(atlasPath);
    if (!entry) return atlas->GetSprite(spriteName);
    // A null result is stored too, so a name the atlas lacks is looked up in it only once.
    const auto [place, isNew] = entry->sprites.try_emplace(spriteName);
    if (isNew) place->second = atlas->GetSprite(spriteName);
    return place->second;
}

void CustomImageSpriteCache::TryUnloadAtlas(const std::string& atlasPath) {
    Entry* entry = Find(atlasPath);
    if (!entry || --entry->holders > 0) return;
    // Copied out first, since erasing the entry destroys the handle inside it.
    const Host::OperationHandle handle = entry->handle;
    Entries().erase(atlasPath);
    if (handle.IsValid()) ResourcesManager::Release(handle);
}

int32_t CustomImageSpriteCache::HolderCount(const std::string& atlasPath) {
    const Entry* entry = Find(atlasPath);
    return entry ? entry->holders : 0;
}

}  // namespace Framework::Logic::UI
