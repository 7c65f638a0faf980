/*
 * Loads UI assets by key and hands them out in typed wrappers. The typed getters end in
 * GetAnyAsset, which picks a branch by the requested wrapper type, awaits the ability's load and
 * wraps the result. GetAsset then casts the answer back statically, so a branch must return
 * exactly the wrapper type it tested for. LoadTextAssetsFrom takes a separate, synchronous route
 * and reports a missing file by its return value instead of a throw.
 */
#include "sdk/ui/GameAssets/ResourceModule.h"

#include "host/assets/Resources.h"
#include "host/scene/Template.h"
#include "sdk/base/VelkoAblilty.h"

namespace Velko::UI::CN::GameAssets {

VELKO_DESCRIBE(ResourceModule, Base::AbstrackModule) {}

Core::Task<std::shared_ptr<GameTextAsset>> ResourceModule::GetTextAsset(std::string path) {
    return GetAsset<GameTextAsset>(std::move(path));
}

Core::Task<std::shared_ptr<GameSpriteAsset>> ResourceModule::GetAssetWithAttribute(std::string path) {
    return GetAsset<GameSpriteAsset>(std::move(path));
}

Core::Task<std::shared_ptr<IGameAsset>> ResourceModule::GetAnyAsset(const Core::Type* wrapper, std::string resPath) {
    const auto ability = Base::VelkoAblilty::GameAsset();
    if (*wrapper == Core::TypeOf<GamePrefabAsset>()) {
        const auto loaded = co_await ability->LoadAssetAsync<Host::Template>(resPath);
        if (!loaded) throw Core::NullReferenceError("Failed to LoadAssetAsync the prefab:" + resPath);
        // The loaded template is only the pattern: two requests for the same path give two
        // wrappers, each with its own instance.
        const auto instance = Host::Instantiate(*loaded);
        if (!instance) throw Core::NullReferenceError("Failed to instantiate the prefab:" + resPath);
        co_return std::make_shared<GamePrefabAsset>(resPath, instance);
    }
    if (*wrapper == Core::TypeOf<GameTextAsset>()) {
        const auto loaded = co_await ability->LoadAssetAsync<Host::TextAsset>(resPath);
        if (!loaded) throw Core::NullReferenceError("Failed to instantiate the TextAsset.");
        co_return std::make_shared<GameTextAsset>(resPath, loaded);
    }
    if (*wrapper == Core::TypeOf<GameSpriteAsset>()) throw Core::NotImplementedError("Sprites are not loaded here.");
    throw Core::NotImplementedError(Core::Format("Invalid asset type:{0} res: {1}", wrapper, resPath));
}

std::optional<std::string> ResourceModule::LoadTextAssetsFrom(const std::string& filePath) {
    if (const auto asset = Host::Resources::Load<Host::TextAsset>(filePath)) return asset->Text();
    Core::Console::Error("没有加载到资源：" + filePath);
    return std::nullopt;
}

}  // namespace Velko::UI::CN::GameAssets
