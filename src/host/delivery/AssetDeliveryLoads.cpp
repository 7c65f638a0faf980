// The assets, instances and scenes of `AssetDelivery`, and the books on who holds them.

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "core/ScopeExit.h"
#include "host/assets/Resources.h"
#include "host/delivery/AssetDelivery.h"
#include "host/delivery/BundleStore.h"
#include "host/delivery/CatalogSet.h"
#include "host/system/Application.h"

namespace Host {

// Loads assets, instances and scenes by key, and keeps the books on who holds them. `LoadOne` does
// the base work: it locates the key, downloads and opens the bundles, makes the asset and enters
// it with `Hold`. Lists, instances and scenes start such loads, await them, and give them back in
// a release hook of their own operation. Releasing an outer handle thus releases the inner loads,
// and `Settle` lets the bundles go with the last holder. The books have no lock, so this code must
// stay on one thread.
struct SceneInstance::State {
    std::shared_ptr<SceneAsset> waiting;  ///< Until it is activated.
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Scene> scene;
    // Weak, because the operation's result holds this state: a shared pointer back would keep both
    // alive for good.
    std::weak_ptr<Operation> load;
};

namespace {

using OperationPtr = std::shared_ptr<Operation>;
using OpenBundles = std::vector<std::shared_ptr<BundleStore::OpenBundle>>;

/// The loads that gave one asset.
struct Holders {
    std::vector<OperationPtr> loads;
    // Releases that named only the asset. They are counted, not matched to a load, until they
    // cover what is left in `loads`.
    size_t releasedByObject = 0;
    OpenBundles bundles;
};

struct Books {
    // Weak, so that this finds a living asset again but keeps none alive. The type is part of the
    // key, since one file can be asked for as different types.
    std::map<std::pair<std::string, const Core::Type*>, std::weak_ptr<Asset>> made;
    uint32_t madeInGeneration = 0;
    std::unordered_map<const Asset*, Holders> held;
    std::unordered_set<OperationPtr> instantiations;
    std::unordered_map<Ref<SceneObject>, OperationPtr> trackedInstances;
    std::vector<SceneHandle> scenes;
};

Books& TheBooks() {
    static auto& books = []() -> Books& {
        // The books are emptied before their old contents are destroyed, so whatever looks into
        // them meanwhile finds nothing. The object itself is never deleted and outlasts other
        // statics.
        Application::AtShutdown([] { std::exchange(TheBooks(), {}); });
        return *new Books;
    }();
    return books;
}

int32_t loadsUnderWay = 0;

/// Counts a load from the call that asks for it, and not only from the frame in which its work begins.
std::shared_ptr<void> CountAsUnderWay() {
    ++loadsUnderWay;
    // The deleter runs when the last copy goes, even though the pointer is null. Testing this
    // pointer for null therefore says nothing about whether it still counts.
    return {nullptr, [](void*) { --loadsUnderWay; }};
}

std::shared_ptr<Asset> Make(const std::string& key, const Core::Type& wanted, const OpenBundles& bundles) {
    Books& books = TheBooks();
    const uint32_t generation = CatalogSet::Instance().Generation();
    // A change of catalog forgets what was made, which also clears out the entries of assets long
    // gone.
    if (std::exchange(books.madeInGeneration, generation) != generation) books.made.clear();

    for (const auto& open : bundles) {
        const Core::ByteView* bytes = open->bundle->Find(key);
        if (!bytes) continue;

        // With the hash in the name, an asset of an older catalog never stands in for its successor.
        const std::pair identity(open->sha256 + key, &wanted);
        if (auto asset = books.made[identity].lock()) return asset;
        // What an asset refers to is looked for in the same bundles first, and then among the
        // app's resources.
        const auto resolve = [&bundles](const std::string& other, const Core::Type& type) {
            const auto asset = Make(other, type, bundles);
            return asset ? asset : Resources::Load(other, type);
        };
        auto asset = LoadAsset({.key = key, .bytes = *bytes, .wanted = &wanted, .resolve = resolve});
        books.made[identity] = asset;
        return asset;
    }
    return nullptr;
}

/// Lets the asset go once each of its remaining loads has been released by object.
void Settle(const Asset* asset) {
    auto& held = TheBooks().held;
    const auto entry = held.find(asset);
    // With three loads, a release by object gives 1 of 3 and nothing happens. A release by handle
    // then leaves 1 of 2, and a second one by object makes 2 of 2: both remaining loads are
    // released. With no loads left, 0 of 0 lets the entry go too.
    if (entry == held.end() || entry->second.releasedByObject < entry->second.loads.size()) return;
    // The entry leaves the books first. The hooks that `Release` runs below then find none and
    // return, instead of changing the list during the loop. The bundles go when this local does.
    const Holders holders = std::move(held.extract(entry).mapped());
    for (const OperationPtr& load : holders.loads) load->Release();
}

void Hold(const OperationPtr& load, std::shared_ptr<Asset> asset, OpenBundles bundles) {
    Holders& holders = TheBooks().held[asset.get()];
    holders.loads.push_back(load);
    holders.bundles = std::move(bundles);
    // The hook belongs to the load itself, so it takes a bare pointer: a shared one would be a
    // cycle. Both addresses are only compared.
    load->onRelease.Add([released = load.get(), address = asset.get()] {
        const auto entry = TheBooks().held.find(address);
        if (entry == TheBooks().held.end()) return;
        std::erase_if(entry->second.loads, [&](const OperationPtr& other) { return other.get() == released; });
        Settle(address);
    });
    load->result = std::move(asset);
}

Routine LoadOne(OperationPtr operation, Selection what, const Core::Type* type, std::shared_ptr<void> underWay) {
    // Ends the count when the body ends, also by an exception. The parameter alone would live as
    // long as the coroutine's frame.
    const Core::ScopeExit ended([&] { underWay.reset(); });
    const Locations found = CatalogSet::Instance().Locate(what);
    if (found.empty()) throw DeliveryError("There is no asset to load.");
    const Location location = found.front();

    co_await BundleStore::Download(location->bundles, operation);
    OpenBundles bundles;
    for (const Location& bundle : location->bundles) {
        // The store keeps only weak references, so the bundle must be in the list before the wait,
        // or nothing here would hold it while it is read.
        co_await bundles.emplace_back(BundleStore::Open(bundle))->ready;
    }
    auto asset = Make(location->internalId, *type, bundles);
    if (!asset) throw DeliveryError(Core::Format("\"{0}\" is not in its bundle.", location->primaryKey));
    // The release of such a load is already past, so an entry made now would have no hook to
    // remove it. The asset and bundles go with the locals instead.
    if (!operation->released) Hold(operation, std::move(asset), std::move(bundles));
}

void ReleaseIfValid(const OperationHandle& handle) {
    if (handle.IsValid()) AssetDelivery::Release(handle);
}

Routine LoadMany(OperationPtr operation, Selection what, const Core::Type* type,
                 AssetDelivery::AssetCallback<Asset> callback, bool releaseOnFailure) {
    const Locations locations = CatalogSet::Instance().Locate(what);
    std::vector<AssetHandle<Asset>> loads;
    // All are started before the first is awaited, so they proceed side by side while the results
    // keep the order of the locations.
    for (const Location& location : locations) loads.push_back(AssetDelivery::LoadAssetAsync(location, *type));
    const auto releaseAll = [loads] { std::ranges::for_each(loads, ReleaseIfValid); };
    operation->onRelease.Add(releaseAll);

    std::vector<std::shared_ptr<Asset>> assets;
    std::string failure;
    for (const AssetHandle<Asset>& load : loads) {
        const auto asset = assets.emplace_back(co_await load);
        if (asset) Core::Guarded([&] { callback(asset); });
        // The callback, or anyone during the wait, may have released the whole list.
        if (operation->released) co_return;
        if (!asset && failure.empty()) failure = load.Failure();
    }
    // The partial list is stored before the throw below, so the failed operation still carries it
    // and its loads stay held until release. No locations at all give an empty list, not a
    // failure.
    if (failure.empty() || !releaseOnFailure) {
        operation->result = std::move(assets);
    } else {
        // The hook calls this again at the release, which is harmless because handles that are no
        // longer valid are passed over.
        releaseAll();
    }
    if (!failure.empty()) throw DeliveryError(failure);
}

Routine MakeInstance(OperationPtr operation, AssetHandle<Template> load, InstantiationParameters parameters,
                     bool tracked) {
    try {
        const auto original = co_await load;
        if (!original) throw DeliveryError(load.Failure());
        const Ref<SceneObject> instance = AssetDelivery::InstanceProvider().ProvideInstance(*original, parameters);
        const auto destroy = [instance] {
            TheBooks().trackedInstances.erase(instance);
            AssetDelivery::InstanceProvider().ReleaseInstance(instance);
        };
        if (operation->released) co_return destroy();  // By a hook of the instance itself.
        operation->onRelease.Add(destroy);
        operation->result = instance;
        if (tracked) TheBooks().trackedInstances[instance] = operation;
    } catch (const std::exception&) {
        // A failed instance holds no template and leaves the books, so `ReleaseInstance` gives
        // false for its handle.
        ReleaseIfValid(load);
        TheBooks().instantiations.erase(operation);
        throw;
    }
}

Routine Unload(OperationPtr operation, SceneHandle load) {
    if (std::ranges::count(TheBooks().scenes, load) == 0) throw DeliveryError("There is no such scene to unload.");
    // A scene still loading is waited for first. Releasing its handle then runs the hook from
    // `BringInScene`, which does the unloading.
    operation->result = co_await load;
    ReleaseIfValid(load);
}

}  // namespace

AssetHandle<Asset> AssetDelivery::LoadAssetAsync(Selection what, const Core::Type& type) {
    // The count starts here, in the call itself. The type is passed on by address and must outlive
    // the load.
    return AssetHandle<Asset>(Operation::Start(false, LoadOne, std::move(what), &type, CountAsUnderWay()));
}

OperationHandle AssetDelivery::LoadList(Selection what, const Core::Type& type, AssetCallback<Asset> callback,
                                        bool releaseOnFailure) {
    return OperationHandle(
        Operation::Start(false, LoadMany, std::move(what), &type, std::move(callback), releaseOnFailure));
}

void AssetDelivery::Release(OperationHandle handle) {
    if (handle.IsValid()) return handle.m_operation->Release();
    Core::Console::Error("AssetDelivery: The handle to release is empty, or has been released.");
}

void AssetDelivery::Release(const std::shared_ptr<const Asset>& asset) {
    // Null is never a key here, as `Hold` gets only assets that were made, so releasing null ends
    // in the error line.
    const auto entry = TheBooks().held.find(asset.get());
    if (entry == TheBooks().held.end()) {
        return Core::Console::Error(
            Core::Format("AssetDelivery: The asset to release is not loaded: \"{0}\".", asset ? asset->name : ""));
    }
    ++entry->second.releasedByObject;
    Settle(asset.get());
}

int32_t AssetDelivery::LiveLoads() {
    size_t held = 0;
    // Three loads with one released by object count as 2. The unsigned difference cannot wrap,
    // since `Settle` removes an entry once the two numbers meet. Instances and scenes count
    // through the asset load that each holds.
    for (const auto& [asset, holders] : TheBooks().held) held += holders.loads.size() - holders.releasedByObject;
    return loadsUnderWay + static_cast<int32_t>(held);
}

const InstanceProvider& AssetDelivery::InstanceProvider() {
    static constexpr Host::InstanceProvider provider;
    return provider;
}

InstanceHandle AssetDelivery::InstantiateAsync(Selection what, InstantiationParameters parameters, bool trackHandle) {
    const auto load = LoadAssetAsync<Template>(std::move(what));
    const OperationPtr operation = Operation::Start(false, MakeInstance, load, parameters, trackHandle);
    TheBooks().instantiations.insert(operation);
    operation->onRelease.Add([load, released = operation.get()] {
        ReleaseIfValid(load);
        TheBooks().instantiations.erase(released->shared_from_this());
    });
    return InstanceHandle(operation);
}

bool AssetDelivery::ReleaseInstance(Ref<SceneObject> instance) {
    const auto tracked = TheBooks().trackedInstances.find(instance);
    return tracked != TheBooks().trackedInstances.end() && ReleaseInstance(OperationHandle(tracked->second));
}

bool AssetDelivery::ReleaseInstance(OperationHandle handle) {
    // Handles of other kinds, such as a plain asset load, are refused and stay untouched.
    if (!TheBooks().instantiations.contains(handle.m_operation)) return false;
    Release(handle);
    return true;
}

Ref<Scene> SceneInstance::GetScene() const { return m_state ? m_state->scene : nullptr; }

void SceneInstance::Activate() const {
    // Shares the state, so that it survives if this object is destroyed while the scene loads.
    const auto state = m_state;
    if (!state || !state->waiting) return;
    // `waiting` is emptied before the load begins, so a nested call returns at once, while the
    // temporary keeps the asset alive until the load is done.
    state->scene = Scene::Load(*std::exchange(state->waiting, nullptr), state->mode);

    // Goes through a copy, because each release runs a hook that erases from the list.
    for (const SceneHandle& other : std::vector(TheBooks().scenes)) {
        const Ref<Scene> scene = other.IsValid() ? other.Result().GetScene() : nullptr;
        // An id with no living scene means that it was there and has been replaced. A scene that
        // is still waiting has id 0 and keeps its handle.
        if (scene.InstanceId() != 0 && !scene) AssetDelivery::Release(other);
    }
}

Routine AssetDelivery::BringInScene(OperationPtr operation, AssetHandle<SceneAsset> load, LoadSceneMode mode,
                                    bool activate) {
    auto asset = co_await load;
    if (!asset) throw DeliveryError(load.Failure());

    SceneInstance instance;
    instance.m_state = std::make_shared<SceneInstance::State>(
        SceneInstance::State{.waiting = std::move(asset), .mode = mode, .load = operation});
    operation->result = instance;
    operation->onRelease.Add([state = instance.m_state] {
        // Copies of the instance can outlive the handle. Without this, one of them could still
        // activate the scene after its release.
        state->waiting = nullptr;
        Scene::Unload(state->scene);
    });
    if (activate) instance.Activate();
}

SceneHandle AssetDelivery::LoadSceneAsync(Selection what, LoadSceneMode loadMode, bool activateOnLoad,
                                          int32_t /*priority*/) {
    const auto load = LoadAssetAsync<SceneAsset>(std::move(what));
    const OperationPtr operation = Operation::Start(false, BringInScene, load, loadMode, activateOnLoad);
    operation->onRelease.Add([load] {
        ReleaseIfValid(load);
        std::erase_if(TheBooks().scenes, [](const SceneHandle& scene) { return !scene.IsValid(); });
    });
    // The books keep a handle of their own, by which `Unload` knows the scene and `Activate` finds
    // those that were replaced.
    return TheBooks().scenes.emplace_back(operation);
}

SceneHandle AssetDelivery::UnloadSceneAsync(OperationHandle load, bool autoReleaseHandle) {
    return SceneHandle(Operation::Start(autoReleaseHandle, Unload, SceneHandle(std::move(load))));
}

SceneHandle AssetDelivery::UnloadSceneAsync(const SceneInstance& scene, bool autoReleaseHandle) {
    // Without a state or a living load the handle is empty, and the failure shows in the returned
    // operation, not in this call.
    return UnloadSceneAsync(OperationHandle(scene.m_state ? scene.m_state->load.lock() : nullptr), autoReleaseHandle);
}

}  // namespace Host
