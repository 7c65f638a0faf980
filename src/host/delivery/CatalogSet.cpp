#include "host/delivery/CatalogSet.h"

#include <algorithm>
#include <unordered_set>

#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/assets/Resources.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"

namespace Host {
namespace {

std::string NameFor(const std::string& text) { return HashOf(Core::AsBytes(text)).substr(0, 16); }

/// The newest catalog that was taken from a series of folders. Its hash lets the same one be taken again.
struct Floor {
    int64_t number = 0;
    std::string sha256;
};
VELKO_RECORD(Floor, number, sha256)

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

/// A kept catalog that is damaged counts as none: the next update brings another.
std::optional<CatalogSet::Entry> ReadKept(const std::string& id, const Location& source, const Core::Path& path) {
    try {
        if (const auto file = Core::TryReadFile(path)) return ReadEntry(id, source, *file);
    } catch (const DeliveryError& failure) {
        Core::Console::Warning(Core::Format("AssetDelivery: \"{0}\" is ignored. {1}", path, failure.what()));
    }
    return std::nullopt;
}

/// A damaged floor counts as none, as a damaged kept catalog does; both are written only by replacing them whole.
Floor ReadFloor(const Core::Path& path) {
    try {
        if (const auto file = Core::TryReadFile(path)) return Core::Json::Deserialize<Floor>(Core::AsText(*file));
    } catch (const Core::Error& failure) {
        Core::Console::Warning(Core::Format("AssetDelivery: \"{0}\" is ignored. {1}", path, failure.what()));
    }
    return {};
}

void RaiseFloor(const Core::Path& path, const CatalogSet::Entry& taken) {
    if (ReadFloor(path).number >= taken.number) return;
    Core::ReplaceFile(path, Core::AsBytes(Core::Json::Serialize(Floor{taken.number, taken.hash})));
}

void RefuseStepBack(const Floor& held, const CatalogSet::Entry& offered) {
    if (offered.number > held.number || offered.hash == held.sha256) return;
    throw DeliveryError(
        Core::Format("Catalog {0} is no newer than catalog {1}, which was taken before.", offered.number, held.number));
}

void RefuseStepBack(const CatalogSet::Entry& held, const CatalogSet::Entry& offered) {
    RefuseStepBack({held.number, held.hash}, offered);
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
    if (!series.empty() && !series.ends_with('/')) series += '/';
    m_remoteFolder = std::move(address);
    m_series = std::move(series);
    m_initialized = false;
}

Locator CatalogSet::Initialize() {
    const std::string id(AssetDelivery::MainCatalogId);
    const Location remote =
        m_remoteFolder.empty() ? nullptr : CatalogLocation(id, m_remoteFolder + std::string(ContentCatalog::FileName));

    Entry newest{.locator = std::make_shared<ResourceLocator>(id), .remote = remote};
    if (const auto path = Packaged(ContentCatalog::FileName)) newest = ReadEntry(id, remote, Core::ReadFile(*path));
    if (auto kept = remote ? ReadKept(id, remote, KeptFile(*remote)) : std::nullopt) {
        try {  // For a catalog that was kept before there were floors; the next one taken raises it anyway.
            RaiseFloor(FloorFile(id, *remote), *kept);
        } catch (const Core::Error& failure) {
            Core::Console::Warning(Core::Format("AssetDelivery: the floor stays as it was. {0}", failure.what()));
        }
        if (kept->number > newest.number) newest = std::move(*kept);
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
    for (const Entry& held : Entries()) {
        if (IdOf(held) == id) RefuseStepBack(held, offered);
    }
    const Core::Path path = KeptFile(*source);
    if (const auto kept = ReadKept(id, source, path)) RefuseStepBack(*kept, offered);
    const Core::Path floor = FloorFile(id, *source);
    RefuseStepBack(ReadFloor(floor), offered);

    // The floor first: should the process end between the two, the same catalog is taken again.
    std::filesystem::create_directories(path.parent_path());
    RaiseFloor(floor, offered);
    Core::ReplaceFile(path, file);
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

/// By the rewritten address, so that a pre-release server and the real one each count for themselves.
Core::Path CatalogSet::KeptFile(const ResourceLocation& source) const {
    return Application::PersistentDataPath() / "catalogs" / NameFor(AddressOf(source));
}

/// The main catalog's series, rewritten like a catalog's address; a further catalog's folder alone.
Core::Path CatalogSet::FloorFile(const std::string& id, const ResourceLocation& source) const {
    const bool isMain = id == AssetDelivery::MainCatalogId && !m_series.empty();
    const Location series = CatalogLocation(id, isMain ? m_series : source.Folder());
    return Application::PersistentDataPath() / "catalogs" / (NameFor(AddressOf(*series)) + ".floor");
}

}  // namespace Host
