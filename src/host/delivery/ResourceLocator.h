#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enum.h"
#include "core/OrderedMap.h"
#include "core/io/File.h"

namespace Host {

struct ResourceLocation;
using Location = std::shared_ptr<const ResourceLocation>;
using Locations = std::vector<Location>;

/// Where an asset, a bundle or a catalog is.
struct ResourceLocation {
    enum class Kind : int32_t { Asset, Bundle, Catalog, CatalogHash };

    [[nodiscard]] bool IsRemote() const {
        return internalId.starts_with("https://") || internalId.starts_with("http://");
    }

    /// The internal id up to and with its last "/".
    [[nodiscard]] std::string Folder() const { return internalId.substr(0, internalId.rfind('/') + 1); }

    Kind kind = Kind::Asset;
    std::string primaryKey;
    std::string internalId;  ///< An address or a path, before any rewriting. For an asset, its key in its bundle.

    Locations bundles;  ///< Of an asset: the one that holds it, then those of all that it refers to.

    // Of a bundle.
    int64_t size = 0;
    std::string sha256;
    Core::Path cacheFile;  ///< Named after the hash, and never after anything else that a catalog says.
};

/// Knows what each key and label of one catalog stands for.
class ResourceLocator {
public:
    explicit ResourceLocator(std::string id) : m_id(std::move(id)) {}

    [[nodiscard]] const std::string& Id() const { return m_id; }
    [[nodiscard]] std::vector<std::string> Keys() const { return m_locations.Keys(); }

    /// Null for an unknown key.
    [[nodiscard]] const Locations* Locate(std::string_view key) const { return m_locations.Find(key); }
    void Add(std::string_view key, Location location) { m_locations[key].push_back(std::move(location)); }

private:
    std::string m_id;
    Core::OrderedMap<std::string, Locations> m_locations;
};

using Locator = std::shared_ptr<const ResourceLocator>;

/// How what several keys stand for is put together. The order is that of the keys, and nothing comes twice.
enum class MergeMode : int32_t {
    UseFirst,  ///< What the first known key stands for.
    Union,
    Intersection,
};
VELKO_ENUM(MergeMode, UseFirst, Union, Intersection)

/// The content that an operation is about, as a parameter: a key or label, several of them, or locations.
struct Selection {
    Selection(const char* key) : keys{key} {}
    Selection(std::string key) : keys{std::move(key)} {}
    Selection(std::string_view key) : keys{std::string(key)} {}
    Selection(std::vector<std::string> several, MergeMode merge = MergeMode::Union)
        : keys(std::move(several)), mode(merge) {}
    Selection(Location location) : locations{std::move(location)} {}
    Selection(Locations several) : locations(std::move(several)) {}

    std::vector<std::string> keys;
    MergeMode mode = MergeMode::Union;
    Locations locations;
};

}  // namespace Host
