// The catalogs and downloads of `AssetDelivery`.

#include "host/delivery/AssetDelivery.h"

#include <algorithm>

#include "core/text/Text.h"
#include "host/assets/Resources.h"
#include "host/delivery/BundleStore.h"
#include "host/delivery/CatalogSet.h"
#include "host/net/Http.h"
#include "host/system/Application.h"

namespace Host {
namespace {

using OperationPtr = std::shared_ptr<Operation>;

// In bytes. It bounds what a server may send in place of a short hash.
constexpr int64_t LargestHashFile = 256;

CatalogSet& Catalogs() { return CatalogSet::Instance(); }

Locations BundlesOf(const Selection& what) { return BundleStore::BundlesOf(Catalogs().Locate(what)); }

// 0 means that every one of these bundles is already here.
int64_t MissingBytes(const Locations& bundles) {
    int64_t missing = 0;
    for (const Location& bundle : bundles) missing += BundleStore::MissingBytes(*bundle);
    return missing;
}

// Locators from `AddResourceLocator` have the number 0 and an empty list of bundles. Without the
// test, the store would be told to keep nothing in their folder.
void RemoveUnnamedBundles(const CatalogSet::Entry& catalog) {
    if (catalog.number > 0) BundleStore::KeepOnly(catalog.bundles, BundleCacheFolder(catalog.locator->Id()));
}

/// An operation whose work needs no waiting.
template <class Compute>
Routine Answer(OperationPtr operation, Compute compute) {
    // `compute` is a parameter by value, so it and its captures live in the coroutine's frame.
    operation->result = compute();
    co_return;
}

// The location is copied because the caller's may be gone after the wait. `into` must outlive the
// routine, which holds as the callers await it with a local of their own. The size limit applies
// to remote files only.
Routine Fetch(ResourceLocation location, int64_t sizeLimit, Core::Bytes* into) {
    const std::string address = Catalogs().AddressOf(location);
    if (!location.IsRemote()) {
        *into = Core::ReadFile(address);
        co_return;
    }

    // "no-cache" makes caches on the way ask the server again; otherwise an old hash could hide a
    // new catalog.
    HttpResponse response = co_await Http::Send(
        {.url = address, .headers = {{"Cache-Control", "no-cache"}}, .sizeLimit = static_cast<uint64_t>(sizeLimit)});
    if (!response.Succeeded()) {
        throw DeliveryError(Core::Format("\"{0}\" could not be fetched. {1}", location.primaryKey, response.error));
    }
    *into = std::move(response.body);
}

// Needs a catalog with a remote location, whose folder also holds the hash. The main catalog is
// named by a fixed key, any other by its id.
ResourceLocation HashLocation(const CatalogSet::Entry& catalog) {
    const std::string& id = catalog.locator->Id();
    return {
        .kind = ResourceLocation::Kind::CatalogHash,
        .primaryKey = id == AssetDelivery::MainCatalogId ? std::string(AssetDelivery::MainCatalogHashKey) : id,
        .internalId = catalog.remote->Folder() + std::string(ContentCatalog::HashFileName),
    };
}

// Only reports the ids of catalogs whose hash differs; loading them is left to `Update`. One
// failed fetch or malformed hash fails the whole check, and no partial list is given.
Routine CheckCatalogs(OperationPtr operation) {
    std::vector<std::string> changed;
    for (const CatalogSet::Entry& catalog : Catalogs().Entries()) {
        if (!catalog.remote) continue;
        Core::Bytes file;
        co_await Fetch(HashLocation(catalog), LargestHashFile, &file);
        // Trimmed, since a text file may end in a line break. The view points into `file`, which
        // must stay alive as long as it is used.
        const std::string_view hash = Core::Trim(Core::AsText(file));
        if (!IsHash(hash)) throw DeliveryError("What the server gave is no hash of a catalog.");
        if (Core::ToLower(hash) != catalog.hash) changed.push_back(catalog.locator->Id());
    }
    operation->result = std::move(changed);
}

// Fetches a catalog, has it accepted under `id`, and gives its locator.
Routine TakeCatalog(std::string id, Location source, Locator* into) {
    Core::Bytes file;
    co_await Fetch(*source, ContentCatalog::LargestFile, &file);
    const CatalogSet::Entry catalog = Catalogs().Accept(id, source, file);
    // Bundles that the new catalog no longer names go only if all that it does name are here.
    // Otherwise they stay until `DownloadBundles` has fetched the rest.
    if (MissingBytes(catalog.bundles) == 0) RemoveUnnamedBundles(catalog);
    *into = catalog.locator;
}

Routine LoadCatalog(OperationPtr operation, Location source) {
    Locator locator;
    co_await TakeCatalog(source->primaryKey, source, &locator);
    operation->result = locator;
}

Routine Update(OperationPtr operation, std::vector<std::string> ids) {
    // Copied before the first wait, so that the loop below does not walk the entries while
    // `TakeCatalog` has new ones accepted.
    Core::OrderedMap<std::string, Location> sources;
    for (const CatalogSet::Entry& catalog : Catalogs().Entries()) {
        if (catalog.remote) sources.Add(catalog.locator->Id(), catalog.remote);
    }
    // An empty list stands for all catalogs that have a remote location.
    if (ids.empty()) ids = sources.Keys();

    std::vector<Locator> updated;
    for (const std::string& id : ids) {
        // Ids are checked one by one: for "a" and an unknown "x", "a" has been updated by the time
        // this throws.
        if (!sources.Contains(id)) throw DeliveryError(Core::Format("There is no catalog \"{0}\" to update.", id));
        // The reference from `emplace_back` holds until the next one is added, and the wait ends
        // before that.
        co_await TakeCatalog(id, sources.At(id), &updated.emplace_back());
    }
    operation->result = std::move(updated);
}

Routine DownloadBundles(OperationPtr operation, Selection what) {
    co_await BundleStore::Download(BundlesOf(what), operation);
    // Comes after the download, so one that throws leaves the old bundles in place. It covers
    // every catalog, not just those that `what` touches.
    std::ranges::for_each(Catalogs().Entries(), RemoveUnnamedBundles);
}

Routine DropBundles(OperationPtr /*operation*/, Selection what) {
    for (const Location& bundle : BundlesOf(what)) BundleStore::Drop(*bundle);
    co_return;
}

// Judges by the file name alone, in any case of letters. Templates and scenes must match their
// type exactly: "Menu.scene.json" may give a `SceneAsset` but no `Template`, and "logo.png"
// neither of them. For other types any other file passes, whatever it holds. `Asset` and
// `TextAsset` fit everything.
bool MayGive(const ResourceLocation& location, const Core::Type& type) {
    if (type == Core::TypeOf<Asset>() || type == Core::TypeOf<TextAsset>()) return true;
    const std::string key = Core::ToLower(location.internalId);
    return key.ends_with(".template.json") == (type == Core::TypeOf<Template>()) &&
           key.ends_with(".scene.json") == (type == Core::TypeOf<SceneAsset>());
}

// The handle's type follows from what `compute` returns: a lambda that gives `int64_t` makes a
// `Handle<int64_t>`.
template <class Compute>
auto StartAnswer(bool autoRelease, Compute compute) {
    return Handle<decltype(compute())>(Operation::Start(autoRelease, Answer<Compute>, std::move(compute)));
}

}  // namespace

void AssetDelivery::SetRemoteFolder(std::string address, std::string series) {
    Catalogs().SetRemoteFolder(std::move(address), std::move(series));
}

// The first resource folder counts; without any, the result is a relative path.
Core::Path AssetDelivery::BuildPath() {
    const std::vector<Core::Path> folders = Application::ResourceFolders();
    return (folders.empty() ? Core::Path() : folders.front()) / BundledAssetsSubFolder();
}

// The folder in which the catalog is actually found, or the build folder when there is none.
Core::Path AssetDelivery::RuntimePath() {
    const auto catalog = Resources::Locate(Core::Format("{0}/{1}", BundledAssetsSubFolder(), ContentCatalog::FileName));
    return catalog ? catalog->parent_path() : BuildPath();
}

AssetDelivery::AddressRewriter AssetDelivery::InternalIdTransformFunc() { return Catalogs().rewriter; }

void AssetDelivery::SetInternalIdTransformFunc(AddressRewriter rewriter) { Catalogs().rewriter = std::move(rewriter); }

std::string AssetDelivery::ResolveInternalId(std::string id) {
    // Poses as a bundle's location, so the id takes the same way to an address as those in
    // `Fetch`.
    return Catalogs().AddressOf({.kind = ResourceLocation::Kind::Bundle, .primaryKey = id, .internalId = id});
}

Handle<Locator> AssetDelivery::InitializeAsync(bool autoRelease) {
    return StartAnswer(autoRelease, [] { return Catalogs().Initialize(); });
}

Handle<Locator> AssetDelivery::LoadContentCatalogAsync(std::string catalogPath, bool autoRelease,
                                                       std::string providerSuffix) {
    const Location source = CatalogLocation(catalogPath + providerSuffix, catalogPath);
    return Handle<Locator>(Operation::Start(autoRelease, LoadCatalog, source));
}

Handle<std::vector<std::string>> AssetDelivery::CheckForCatalogUpdates(bool autoRelease) {
    return Handle<std::vector<std::string>>(Operation::Start(autoRelease, CheckCatalogs));
}

Handle<std::vector<Locator>> AssetDelivery::UpdateCatalogs(std::vector<std::string> catalogs, bool autoRelease) {
    return Handle<std::vector<Locator>>(Operation::Start(autoRelease, Update, std::move(catalogs)));
}

void AssetDelivery::AddResourceLocator(Locator locator, std::string localCatalogHash, Location remoteCatalogLocation) {
    // Refused here because the routines above call `Id()` on every entry's locator without a test.
    if (!locator) throw Core::ArgumentNullError("There is no locator to add.");
    // A null remote location is allowed: checks and updates then pass this locator by.
    Catalogs().Add({std::move(locator), std::move(localCatalogHash), std::move(remoteCatalogLocation), 0, {}});
}

void AssetDelivery::RemoveResourceLocator(const Locator& locator) { Catalogs().Remove(locator); }

void AssetDelivery::ClearResourceLocators() { Catalogs().Clear(); }

Handle<Locations> AssetDelivery::LoadResourceLocationsAsync(Selection what, const Core::Type* type) {
    return StartAnswer(false, [what, type] {
        // Unknown keys are skipped, so a selection that matches nothing gives an empty list. A
        // null `type` keeps everything found.
        Locations found = Catalogs().Locate(what, CatalogSet::UnknownKey::IsSkipped);
        std::erase_if(found, [type](const Location& location) { return type && !MayGive(*location, *type); });
        return found;
    });
}

Handle<int64_t> AssetDelivery::GetDownloadSizeAsync(Selection what) {
    return StartAnswer(false, [what] { return MissingBytes(BundlesOf(what)); });
}

OperationHandle AssetDelivery::DownloadDependenciesAsync(Selection what, bool autoRelease) {
    return OperationHandle(Operation::Start(autoRelease, DownloadBundles, std::move(what)));
}

// No handle is given out, so the operation has to release itself.
void AssetDelivery::ClearDependencyCacheAsync(Selection what) { Operation::Start(true, DropBundles, std::move(what)); }

bool AssetDelivery::ClearCache() {
    std::error_code failure;
    // With an error code it does not throw, and a folder that does not exist is no failure, so
    // clearing twice gives true both times.
    std::filesystem::remove_all(BundleCacheFolder(), failure);
    return !failure;
}

}  // namespace Host
