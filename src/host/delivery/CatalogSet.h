#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "host/delivery/AssetDelivery.h"

namespace Host {

/// The catalogs in force. Part of `AssetDelivery`.
///
/// The last catalog fetched from each address is kept among the app's files and not in the cache, so that clearing the
/// cache does not open the door to an older one. So is the floor of each series of folders: the newest catalog taken
/// from any of them, or packaged, below which none is taken again, and which is the one rule against a step back.
class CatalogSet : public Core::Singleton<CatalogSet> {
public:
    enum class UnknownKey : bool { Fails, IsSkipped };

    /// Its hash lets the very catalog that set it be taken again.
    struct Floor {
        int64_t number = 0;
        std::string sha256;
    };

    struct Entry {
        Locator locator;
        std::string hash;  ///< Of its file.
        Location remote;   ///< Null for one that is never updated.
        int64_t number = 0;
        Locations bundles;
    };

    void SetRemoteFolder(std::string address, std::string series);
    Locator Initialize();

    /// A copy, the main catalog first.
    [[nodiscard]] std::vector<Entry> Entries();

    /// Replaces an entry of the same id.
    void Add(Entry entry);
    void Remove(const Locator& locator);
    void Clear();

    /// Puts the catalog in `file` in force under `id`, unless it is forged or older than the one held.
    Entry Accept(const std::string& id, const Location& source, Core::ByteView file);

    [[nodiscard]] Locations Locate(const Selection& what, UnknownKey unknown = UnknownKey::Fails);

    /// Rises whenever a key may have come to mean something else.
    [[nodiscard]] uint32_t Generation() const { return m_generation; }

    [[nodiscard]] std::string AddressOf(const ResourceLocation& location) const;

    AssetDelivery::AddressRewriter rewriter;

private:
    [[nodiscard]] const Locations* Find(const std::string& key) const;
    [[nodiscard]] std::string FloorName(const std::string& id, const ResourceLocation& source) const;
    [[nodiscard]] Core::Path KeptFile(const std::string& id, const ResourceLocation& source) const;

    /// The floor of a catalog from `source`. Where the floor's file is missing or damaged, it is the newest catalog
    /// kept for the series, those of an install from before floors among them.
    [[nodiscard]] Floor FloorOf(const std::string& id, const ResourceLocation& source);
    void RaiseFloor(const std::string& id, const ResourceLocation& source, const Floor& floor);

    std::string m_remoteFolder;
    std::string m_series;
    std::map<std::string, Floor> m_floors;  ///< What was taken, also where the floor's file could not be written.
    Floor m_packaged;
    std::vector<Entry> m_entries;
    uint32_t m_generation = 0;
    bool m_initialized = false;
};

[[nodiscard]] Location CatalogLocation(std::string id, std::string address);

/// Where the downloaded bundles of a catalog are, below the one folder of them all.
[[nodiscard]] Core::Path BundleCacheFolder();
[[nodiscard]] Core::Path BundleCacheFolder(const std::string& catalogId);

}  // namespace Host
