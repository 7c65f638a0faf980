/*
 * Wraps loaded prefab instances, sprites and texts, which share their naming through one base.
 * Disposing empties the handle first and then passes the wrapper to the resource module, so the
 * module receives an asset that no longer holds anything.
 */
#include "sdk/ui/GameAssets/GameAsset.h"

#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/ui/GameAssets/ResourceModule.h"

namespace {

void HandBack(velko::cn::resource::IGameAsset& asset) {
    using Velko::UI::CN::GameAssets::ResourceModule;
    Velko::Base::SDKModuleMananger::Instance().GetModule<ResourceModule>()->DestroyAsset(asset);
}

}  // namespace

namespace velko::cn::resource {

GamePrefabAsset::GamePrefabAsset(std::string assetName, Host::Ref<Host::SceneObject> instance)
    : AbGameAsset(Core::TypeOf<GamePrefabAsset>(), EAssetType::Prefab, std::move(assetName), instance) {}

void GamePrefabAsset::Dispose() {
    // The handle is already empty when `Destroy` runs, so a second call passes on an empty
    // reference.
    Host::Destroy(std::exchange(AssetInstance, {}));
    HandBack(*this);
}

void GamePrefabAsset::SetParent(Host::Ref<Host::SceneObject> parent) {
    SetActive(true);
    if (AssetInstance) AssetInstance->SetParent(parent, Host::Keep::LocalPose);
}

void GamePrefabAsset::SetActive(bool active) {
    if (AssetInstance) AssetInstance->SetActive(active);
}

void GamePrefabAsset::SetSortOder(int32_t index) {
    // Only the root itself is searched; without a canvas there, the call ends silently.
    if (const auto canvas = AssetInstance ? AssetInstance->GetComponent<Host::Canvas>() : nullptr) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = index;
    }
}

void GamePrefabAsset::Remove() {
    // Hidden before it leaves its parent, so it doesn't show up at the top of the scene;
    // `SetParent` activates it again.
    SetActive(false);
    if (AssetInstance) AssetInstance->SetParent(nullptr);
}

GameSpriteAsset::GameSpriteAsset(std::string assetName, std::shared_ptr<Host::Sprite> instance)
    : AbGameAsset(Core::TypeOf<GameSpriteAsset>(), EAssetType::Sprite, std::move(assetName), std::move(instance)) {}

void GameSpriteAsset::Dispose() {
    // Gives up this wrapper's share only; the sprite lives on while another `shared_ptr` holds it.
    AssetInstance = nullptr;
    HandBack(*this);
}

void GameSpriteAsset::SetImage(Host::Ref<Host::Image> image) const {
    // The image keeps the sprite it had.
    if (!AssetInstance) return Core::Console::Error("SetImage failed, AssetInstance is null");
    image->SetSprite(AssetInstance);
}

}  // namespace velko::cn::resource

namespace Velko::UI::CN::GameAssets {

using velko::cn::resource::EAssetType;

GameTextAsset::GameTextAsset(std::string assetName, std::shared_ptr<Host::TextAsset> instance)
    : AbGameAsset(Core::TypeOf<GameTextAsset>(), EAssetType::Text, std::move(assetName), std::move(instance)) {}

void GameTextAsset::Dispose() {
    AssetInstance = nullptr;
    HandBack(*this);
}

}  // namespace Velko::UI::CN::GameAssets
