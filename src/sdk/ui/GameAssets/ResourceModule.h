#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/reflection/Json.h"
#include "sdk/base/Module/AbstrackModule.h"
#include "sdk/ui/GameAssets/GameAsset.h"
#include "sdk/ui/GameAssets/GameResourceConst.h"

namespace Velko::UI::CN::GameAssets {

using velko::cn::resource::GamePrefabAsset;
using velko::cn::resource::GameSpriteAsset;
using velko::cn::resource::IGameAsset;

/// Loads through the `GameAsset` ability, and releases nothing. The game creates it in `SDKModuleMananger` before it
/// opens a screen. Main thread only.
class ResourceModule : public Base::AbstrackModule {
    VELKO_CLASS(ResourceModule);

public:
    static constexpr const char* ASSET_BUNDLE_PATH =
        VelkoSDK::GameAssets::Runtime::GameResourceConst::ASSET_BUNDLE_PATH;

    /// A `GamePrefabAsset`, with a new instance at the top of the active scene, or a `GameTextAsset`. The task fails
    /// with `NullReferenceError` for a missing asset, and with `NotImplementedError` for any other `T`.
    template <std::derived_from<IGameAsset> T>
    Core::Task<std::shared_ptr<T>> GetAsset(std::string resPath) {
        co_return std::static_pointer_cast<T>(co_await GetAnyAsset(&Core::TypeOf<T>(), std::move(resPath)));
    }

    Core::Task<std::shared_ptr<GameTextAsset>> GetTextAsset(std::string path);

    /// Always fails: sprites are not loaded here.
    Core::Task<std::shared_ptr<GameSpriteAsset>> GetAssetWithAttribute(std::string path);

    [[nodiscard]] bool IsAssetReady(std::string_view /*resPath*/) const { return true; }
    void DestroyAsset(IGameAsset& /*asset*/) {}

    /// A file packaged with the app, read at once. A missing one is logged, and gives none.
    [[nodiscard]] static std::optional<std::string> LoadTextAssetsFrom(const std::string& filePath);

    /// The same, read as JSON.
    template <class T>
    [[nodiscard]] static std::optional<T> LoadConfig(const std::string& configName) {
        const auto text = LoadTextAssetsFrom(configName);
        return text ? std::optional(Core::Json::Deserialize<T>(*text)) : std::nullopt;
    }

    [[nodiscard]] std::vector<std::string> eventList() const override { return {}; }

protected:
    void ReceiveEventMessage(const std::string& /*eventName*/, const Core::Value& /*data*/) override {}

private:
    static Core::Task<std::shared_ptr<IGameAsset>> GetAnyAsset(const Core::Type* wrapper, std::string resPath);
};

}  // namespace Velko::UI::CN::GameAssets
