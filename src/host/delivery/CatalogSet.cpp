#include "host/delivery/CatalogSet.h"

#include <algorithm>
#include <unordered_set>

#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/assets/Resources.h"
#include "host/delivery/BundleStore.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"

namespace Host {

VELKO_RECORD(CatalogSet::Floor, number, sha256)

namespace {

std::string NameFor(const std::string& text) { return HashOf(Core::AsBytes(text)).substr(0, 16); }

using Floor = CatalogSet::Floor;

std::optional<Core::Path> Packaged(std::string_view name) {
    return Resources::Locate(Core::Format("{0}/{1}", AssetDelivery::BundledAssetsSubFolder(), name));
}

/// A bundle's name holds its hash, so a packaged one serves any later catalog that still names it.
Location BundleLocation(const CatalogBundle& bundle, const std::string& folder, const Core::Path& cacheFolder) {
    const auto packaged = Packaged(bundle.name);
    return std::make_shared<ResourceLocation>(ResourceLocation{
        .kind = ResourceLocation::Kind::Bundle,
        .primaryKey = bundle.name,
        .internalId = packaged ? std::filesystem::absolute(*packaged).string() : folder + bundle.name,
        .size = bundle.size,
        .sha256 = bundle.sha256,
        .cacheFile = cacheFolder / bundle.sha256,
    });
}

Core::Bytes PublicKey() {
    const std::string digits = Core::ToLower(Settings::Get("content.publicKey"));
    if (!IsHash(digits)) throw SettingError("The setting \"content.publicKey\" must be 64 hexadecimal digits.");
    return Core::FromHex(digits);
}

CatalogSet::Entry ReadEntry(const std::string& id, const Location& source, Core::ByteView file) {
    const auto catalog = ContentCatalog::Read(file, PublicKey());
    const std::string folder = source ? source->Folder() : "";
    const Core::Path cacheFolder = BundleCacheFolder(id);

    const auto locator = std::make_shared<ResourceLocator>(id);
    CatalogSet::Entry entry{.locator = locator, .hash = HashOf(file), .remote = source, .number = catalog.number};
    for (const CatalogBundle& bundle : catalog.bundles) {
        entry.bundles.push_back(BundleLocation(bundle, folder, cacheFolder));
    }
    for (const CatalogAsset& asset : catalog.assets) {
        const auto location = std::make_shared<ResourceLocation>();
        location->primaryKey = location->internalId = asset.key;
        for (const uint32_t position : asset.bundles) location->bundles.push_back(entry.bundles[position]);
        locator->Add(asset.key, location);
        for (const std::string& label : asset.labels) locator->Add(label, location);
    }
    return entry;
}

Core::Path CatalogsFolder() { return Application::PersistentDataPath() / "catalogs"; }

/// A series' folder holds its floor and the catalog kept for each address.
Core::Path FloorPath(const std::string& series) { return CatalogsFolder() / series / "floor"; }

/// A kept catalog or floor that is damaged, cannot be read, or is no regular file counts as none: the next update
/// brings another. Both are written only by replacing them whole.
template <class Read>
auto ReadKeptFile(const Core::Path& path, Read read) -> std::optional<decltype(read(Core::Bytes()))> {
    try {
        if (const auto file = Core::TryReadFile(path, ContentCatalog::LargestFile)) return read(*file);
    } catch (const Core::Error& failure) {
        Core::Console::Warning(Core::Format("AssetDelivery: \"{0}\" is ignored. {1}", path, failure.what()));
    }
    return std::nullopt;
}

std::optional<CatalogSet::Entry> ReadKept(const std::string& id, const Location& source, const Core::Path& path) {
    return ReadKeptFile(path, [&](const Core::Bytes& file) { return ReadEntry(id, source, file); });
}

std::optional<Floor> ReadFloor(const Core::Path& path) {
    return ReadKeptFile(path,
                        [](const Core::Bytes& file) { return Core::Json::Deserialize<Floor>(Core::AsText(file)); });
}

/// What a kept catalog sets a floor to.
std::optional<Floor> FloorOfKept(const Core::Path& path) {
    return ReadKeptFile(path, [](const Core::Bytes& file) {
        return Floor{ContentCatalog::Read(file, PublicKey()).number, HashOf(file)};
    });
}

void Raise(Floor& floor, const std::optional<Floor>& other) {
    if (other && other->number > floor.number) floor = *other;
}

void Raise(Floor& floor, const Floor& other) { Raise(floor, std::optional(other)); }

/// Whatever stands in the way of a kept file, a folder among them, counts as none, and so does what stands where its
/// folder, or the folder of all catalogs, belongs. A failure is an `IoError`.
void KeepFile(const Core::Path& path, Core::ByteView bytes) {
    for (const Core::Path& folder : {CatalogsFolder(), path.parent_path()}) {
        std::error_code failure;
        const auto status = std::filesystem::symlink_status(folder, failure);
        failure.clear();  // Set where it is missing too.
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
            std::filesystem::remove(folder, failure);
        if (!failure) std::filesystem::create_directories(folder, failure);
        if (failure) Core::ThrowFileError("make the folder", folder, failure);
    }
    std::error_code failure;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, failure))) {
        std::filesystem::remove_all(path, failure);
        if (failure) Core::ThrowFileError("replace", path, failure);
    }
    Core::ReplaceFile(path, bytes);
}

/// Whether a catalog lies below a floor; the very catalog that set it may be taken again.
bool IsStepBack(const Floor& floor, const CatalogSet::Entry& offered) {
    return offered.number <= floor.number && offered.hash != floor.sha256;
}

const std::string& IdOf(const CatalogSet::Entry& entry) { return entry.locator->Id(); }

}  // namespace

Location CatalogLocation(std::string id, std::string address) {
    return std::make_shared<ResourceLocation>(ResourceLocation{
        .kind = ResourceLocation::Kind::Catalog, .primaryKey = std::move(id), .internalId = std::move(address)});
}

Core::Path BundleCacheFolder() { return Application::TemporaryCachePath() / "bundles"; }
Core::Path BundleCacheFolder(const std::string& catalogId) { return BundleCacheFolder() / NameFor(catalogId); }

void CatalogSet::SetRemoteFolder(std::string address, std::string series) {
    if (!address.empty() && !address.ends_with('/')) address += '/';
    m_remoteFolder = std::move(address);
    m_series = std::move(series);
    m_initialized = false;
}

Locator CatalogSet::Initialize() {
    const std::string id(AssetDelivery::MainCatalogId);
    const Location remote =
        m_remoteFolder.empty() ? nullptr : CatalogLocation(id, m_remoteFolder + std::string(ContentCatalog::FileName));

    Entry newest{.locator = std::make_shared<ResourceLocator>(id), .remote = remote};
    m_packaged = {};
    if (const auto path = Packaged(ContentCatalog::FileName)) {
        newest = ReadEntry(id, remote, Core::ReadFile(*path));
        m_packaged = {newest.number, newest.hash};
    }
    if (remote) {
        const Floor floor = FloorOf(id, *remote);
        // A catalog kept for an address that the app comes back to may lie below what another address brought since.
        auto kept = ReadKept(id, remote, KeptFile(id, *remote));
        if (kept && kept->number > newest.number && !IsStepBack(floor, *kept)) newest = std::move(*kept);
        try {  // For an install from before floors; the next catalog taken raises it anyway.
            RaiseFloor(id, *remote, floor);
        } catch (const Core::Error& failure) {
            Core::Console::Warning(Core::Format("AssetDelivery: the floor stays as it was. {0}", failure.what()));
        }
    }
    m_initialized = true;
    Add(newest);
    return newest.locator;
}

std::vector<CatalogSet::Entry> CatalogSet::Entries() {
    if (!m_initialized) Initialize();
    return m_entries;
}

void CatalogSet::Add(Entry entry) {
    const auto held = std::ranges::find(m_entries, IdOf(entry), IdOf);
    if (held == m_entries.end()) {
        const bool isMain = IdOf(entry) == AssetDelivery::MainCatalogId;
        m_entries.insert(isMain ? m_entries.begin() : m_entries.end(), std::move(entry));
        ++m_generation;
    } else {
        if (entry.hash.empty() || entry.hash != held->hash) ++m_generation;
        *held = std::move(entry);
    }
}

void CatalogSet::Remove(const Locator& locator) {
    std::erase_if(m_entries, [&](const Entry& entry) { return locator && IdOf(entry) == locator->Id(); });
    ++m_generation;
}

void CatalogSet::Clear() {
    m_entries.clear();
    m_initialized = true;
    ++m_generation;
}

CatalogSet::Entry CatalogSet::Accept(const std::string& id, const Location& source, Core::ByteView file) {
    Entry offered = ReadEntry(id, source, file);
    if (!m_initialized) Initialize();
    const Floor floor = FloorOf(id, *source);
    if (IsStepBack(floor, offered)) {
        throw DeliveryError(Core::Format("Catalog {0} is no newer than catalog {1}, which was taken before.",
                                         offered.number, floor.number));
    }
    // Room first, since a download that a full disk stopped may have taken all there was: the cache keeps what this
    // catalog names, and of the one in force only the whole bundles, which stay in force should this one not be kept.
    const auto inForce = std::ranges::find(m_entries, id, IdOf);
    BundleStore::KeepOnly(offered.bundles, BundleCacheFolder(id),
                          inForce == m_entries.end() ? Locations() : inForce->bundles);
    // The floor next: should the process end between the two, the same catalog is taken again.
    RaiseFloor(id, *source, {offered.number, offered.hash});
    const Core::Path path = KeptFile(id, *source);
    if (ReadKeptFile(path, [](const Core::Bytes& kept) { return kept; }) != Core::Bytes(file.begin(), file.end()))
        KeepFile(path, file);
    Add(offered);
    return offered;
}

Locations CatalogSet::Locate(const Selection& what, UnknownKey unknown) {
    if (!m_initialized) Initialize();
    if (std::ranges::count(what.locations, nullptr) > 0) throw Core::ArgumentNullError("A location is null.");

    Locations merged = what.locations;
    std::unordered_set<Location> seen;
    for (const std::string& key : what.keys) {
        const bool isFirst = &key == &what.keys.front();
        const bool hasFallback = what.mode == MergeMode::UseFirst && &key != &what.keys.back();
        const Locations* found = Find(key);
        if (!found && !hasFallback && unknown == UnknownKey::Fails) {
            throw DeliveryError(Core::Format("No catalog knows the key \"{0}\".", key));
        }
        const Locations located = found ? *found : Locations();
        if (what.mode == MergeMode::Intersection && !isFirst) {
            seen = {located.begin(), located.end()};
            std::erase_if(merged, [&](const Location& location) { return !seen.contains(location); });
        } else {
            std::ranges::copy_if(located, std::back_inserter(merged),
                                 [&](const Location& location) { return seen.insert(location).second; });
        }
        if (found && what.mode == MergeMode::UseFirst) break;
    }
    return merged;
}

std::string CatalogSet::AddressOf(const ResourceLocation& location) const {
    return rewriter ? rewriter(location) : location.internalId;
}

const Locations* CatalogSet::Find(const std::string& key) const {
    for (const Entry& entry : m_entries) {
        if (const Locations* found = entry.locator->Locate(key)) return found;
    }
    return nullptr;
}

/// The main catalog's floor is its series' name, which no address enters: a floor that hung on the spelling of the
/// update server's address would let an app update that moves the server take older content. While the rewriting
/// moves the main catalog (the pre-release server), it has a floor of its own. A further catalog's floor is its folder.
std::string CatalogSet::FloorName(const std::string& id, const ResourceLocation& source) const {
    if (id == AssetDelivery::MainCatalogId && !m_series.empty())
        return NameFor(AddressOf(source) == source.internalId ? m_series : m_series + " rewritten");
    return NameFor(AddressOf(*CatalogLocation(id, source.Folder())));
}

/// Beside the others of its floor, by the rewritten address.
Core::Path CatalogSet::KeptFile(const std::string& id, const ResourceLocation& source) const {
    return CatalogsFolder() / FloorName(id, source) / NameFor(AddressOf(source));
}

CatalogSet::Floor CatalogSet::FloorOf(const std::string& id, const ResourceLocation& source) {
    const std::string name = FloorName(id, source);
    const bool isMain = id == AssetDelivery::MainCatalogId;
    Floor floor = m_floors[name];
    if (isMain) Raise(floor, m_packaged);
    if (const auto held = ReadFloor(FloorPath(name))) {
        Raise(floor, held);
        return floor;
    }
    std::error_code ignored;
    for (const auto& kept : std::filesystem::directory_iterator(CatalogsFolder() / name, ignored)) {
        if (kept.path() != FloorPath(name) && !kept.path().has_extension()) Raise(floor, FloorOfKept(kept.path()));
    }
    if (!isMain) return floor;
    // An install from before floors, or from when they went by address, kept them all in the one folder.
    for (const auto& kept : std::filesystem::directory_iterator(CatalogsFolder(), ignored)) {
        const Core::Path& path = kept.path();
        if (!kept.is_regular_file(ignored)) continue;
        if (path.extension() == ".floor") Raise(floor, ReadFloor(path));
        if (!path.has_extension()) Raise(floor, FloorOfKept(path));
    }
    return floor;
}

void CatalogSet::RaiseFloor(const std::string& id, const ResourceLocation& source, const Floor& floor) {
    const std::string name = FloorName(id, source);
    Raise(m_floors[name], floor);
    const Core::Path path = FloorPath(name);
    if (const auto held = ReadFloor(path); held && held->number >= floor.number) return;
    KeepFile(path, Core::AsBytes(Core::Json::Serialize(floor)));
}

}  // namespace Host
