#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/delivery/ContentCatalog.h"
#include "host/delivery/InstanceProvider.h"
#include "host/delivery/OperationHandle.h"
#include "host/delivery/ResourceLocator.h"

namespace Host {

/// A scene that was loaded by key. Copies are the one scene.
class SceneInstance {
public:
    /// Empty until it is activated, and false once it is unloaded.
    [[nodiscard]] Ref<Scene> GetScene() const;

    /// Brings in a scene that was loaded without `activateOnLoad`. Does nothing the second time.
    void Activate() const;

private:
    friend class AssetDelivery;
    struct State;

    std::shared_ptr<State> m_state;
};

using InstanceHandle = Handle<Ref<SceneObject>>;
using SceneHandle = Handle<SceneInstance>;

/// The game's content by key: packaged with the app, or downloaded and cached. Main thread only.
///
/// A catalog says which bundles hold each asset, and gives their sizes and hashes. It counts only when it is signed
/// with the key in the setting "content.publicKey", and is no older than the one held. A bundle counts only when it has
/// that hash, which is checked whenever it is read. A load fetches the bundles that it lacks.
///
/// Loads are counted. While an asset is held, a further load of its key gives the same object; its bundles leave the
/// memory with its last release. A key that no catalog knows fails the operation.
class AssetDelivery {
public:
    using AddressRewriter = Core::Delegate<std::string(const ResourceLocation& location)>;

    template <class T>
    using AssetCallback = Core::Delegate<void(const std::shared_ptr<T>& asset)>;

    /// The id of the main catalog, and the primary key of the location of its remote hash.
    static constexpr std::string_view MainCatalogId = "MainContentCatalog";
    static constexpr std::string_view MainCatalogHashKey = "MainContentCatalogRemoteHash";

    // Where content is

    /// The address of the published folder that holds the main catalog. Without one there is only packaged content.
    ///
    /// The folders of one series (such as one channel's folders for each version of the app) share one floor: a
    /// catalog is taken from any of them only with a higher number than every catalog taken from the series before,
    /// and than the packaged one. The series is a name, in which no address has a part, so that a server that moves
    /// keeps the floor; while the rewriting moves the main catalog, it has a floor of its own. Without a name the
    /// series is the folder alone.
    static void SetRemoteFolder(std::string address, std::string series = {});

    /// The folder of the packaged content, within a resource folder of the app.
    [[nodiscard]] static std::string BundledAssetsSubFolder() { return "content"; }

    /// Where a build puts the packaged content, and where it is found now. An app is run where it was built, so they
    /// differ only when a later resource folder has the content.
    [[nodiscard]] static Core::Path BuildPath();
    [[nodiscard]] static Core::Path PlayerBuildDataPath() { return BuildPath(); }
    [[nodiscard]] static Core::Path RuntimePath();

    /// Gives the address or path to use for each bundle, catalog and catalog hash. Empty at first.
    [[nodiscard]] static AddressRewriter InternalIdTransformFunc();
    static void SetInternalIdTransformFunc(AddressRewriter rewriter);

    /// What the rewriting makes of the address of a bundle.
    [[nodiscard]] static std::string ResolveInternalId(std::string id);

    // Catalogs

    /// Takes up the newer of the packaged main catalog and the one last fetched; with neither, an empty one. It needs
    /// no network. Any other operation does this itself when it has not been done.
    static Handle<Locator> InitializeAsync(bool autoRelease = false);

    /// Adds a further catalog from an address or a path. Its id is that, followed by the suffix.
    static Handle<Locator> LoadContentCatalogAsync(std::string catalogPath, bool autoRelease = false,
                                                   std::string providerSuffix = {});

    /// The ids of the catalogs whose server has another one.
    static Handle<std::vector<std::string>> CheckForCatalogUpdates(bool autoRelease = true);

    /// Fetches these catalogs, or all when none is named. What is loaded already stays as it is. The bundles of the
    /// old catalog stay in the cache until those of the new one have been downloaded.
    static Handle<std::vector<Locator>> UpdateCatalogs(std::vector<std::string> catalogs = {}, bool autoRelease = true);

    /// Of two locators that know a key, the earlier one answers. With a remote location it takes part in the updates.
    static void AddResourceLocator(Locator locator, std::string localCatalogHash = {},
                                   Location remoteCatalogLocation = {});
    static void RemoveResourceLocator(const Locator& locator);
    static void ClearResourceLocators();

    /// Unknown keys add nothing. A type leaves out the files that, by their ending, cannot give one.
    static Handle<Locations> LoadResourceLocationsAsync(Selection what, const Core::Type* type = nullptr);
    static Handle<Locations> LoadResourceLocationsAsync(std::vector<std::string> keys, MergeMode mode,
                                                        const Core::Type* type = nullptr) {
        return LoadResourceLocationsAsync({std::move(keys), mode}, type);
    }

    // Downloads

    /// The bytes that are still missing.
    static Handle<int64_t> GetDownloadSizeAsync(Selection what);

    /// Fetches several bundles at once. When one fails the others still finish, and a later try goes on from there.
    static OperationHandle DownloadDependenciesAsync(Selection what, bool autoRelease = false);
    static OperationHandle DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode,
                                                     bool autoRelease = false) {
        return DownloadDependenciesAsync({std::move(keys), mode}, autoRelease);
    }

    /// Drops the downloaded bundles of this content in the next frame. What is loaded from them stays loaded.
    static void ClearDependencyCacheAsync(Selection what);

    /// Drops every downloaded bundle, but no catalog. False when something could not be removed.
    static bool ClearCache();

    // Assets

    /// Of a label, the first asset.
    template <std::derived_from<Asset> T>
    static AssetHandle<T> LoadAssetAsync(Selection what) {
        return AssetHandle<T>(LoadAssetAsync(std::move(what), Core::TypeOf<T>()));
    }
    static AssetHandle<Asset> LoadAssetAsync(Selection what, const Core::Type& type);

    /// The callback gets each asset in the order of the result. When one fails, so does the whole: it then holds
    /// nothing, or, without `releaseDependenciesOnFailure`, a list with null for each that failed.
    template <std::derived_from<Asset> T>
    static AssetListHandle<T> LoadAssetsAsync(Selection what, AssetCallback<T> callback = {},
                                              bool releaseDependenciesOnFailure = true) {
        const auto each = [callback](const std::shared_ptr<Asset>& asset) {
            if (callback) callback(std::static_pointer_cast<T>(asset));
        };
        return AssetListHandle<T>(LoadList(std::move(what), Core::TypeOf<T>(), each, releaseDependenciesOnFailure));
    }
    template <std::derived_from<Asset> T>
    static AssetListHandle<T> LoadAssetsAsync(std::vector<std::string> keys, AssetCallback<T> callback, MergeMode mode,
                                              bool releaseDependenciesOnFailure = true) {
        return LoadAssetsAsync<T>({std::move(keys), mode}, std::move(callback), releaseDependenciesOnFailure);
    }

    /// Also destroys an instance, and unloads a scene. An invalid handle is an error line.
    static void Release(OperationHandle handle);

    /// Takes back one load of the asset. The handles of its loads stay valid until all of them are taken back, since
    /// nothing tells whose this one was. An asset that is not loaded is an error line.
    static void Release(const std::shared_ptr<const Asset>& asset);

    /// The loads, instances and scenes that are under way or held. One that has failed holds nothing.
    [[nodiscard]] static int32_t LiveLoads();

    // Instances

    [[nodiscard]] static const Host::InstanceProvider& InstanceProvider();

    /// Without `trackHandle` the instance can be released only through its handle.
    static InstanceHandle InstantiateAsync(Selection what, InstantiationParameters parameters, bool trackHandle = true);
    static InstanceHandle InstantiateAsync(Selection what, Ref<SceneObject> parent = {}, bool inWorldSpace = false,
                                           bool trackHandle = true) {
        return InstantiateAsync(std::move(what), {.parent = parent, .inWorldSpace = inWorldSpace}, trackHandle);
    }
    static InstanceHandle InstantiateAsync(Selection what, Vector3 position, Quaternion rotation,
                                           Ref<SceneObject> parent = {}, bool trackHandle = true) {
        return InstantiateAsync(std::move(what), {.parent = parent, .position = position, .rotation = rotation},
                                trackHandle);
    }

    /// Destroys the instance, if it still lives, and releases its template. False for one that was not made here.
    static bool ReleaseInstance(Ref<SceneObject> instance);
    static bool ReleaseInstance(OperationHandle handle);

    // Scenes

    /// The handle is released by itself when a later scene of this kind replaces its own. Scenes come in as their
    /// bundles do, whatever their priority.
    static SceneHandle LoadSceneAsync(Selection what, LoadSceneMode loadMode = LoadSceneMode::Single,
                                      bool activateOnLoad = true, int32_t priority = 100);

    /// Releases the handle of the load. `autoReleaseHandle` is about the one that this gives.
    static SceneHandle UnloadSceneAsync(OperationHandle load, bool autoReleaseHandle = true);
    static SceneHandle UnloadSceneAsync(const SceneInstance& scene, bool autoReleaseHandle = true);

private:
    static OperationHandle LoadList(Selection what, const Core::Type& type, AssetCallback<Asset> callback,
                                    bool releaseOnFailure);
    static Routine BringInScene(std::shared_ptr<Operation> operation, AssetHandle<SceneAsset> load, LoadSceneMode mode,
                                bool activate);
};

}  // namespace Host
