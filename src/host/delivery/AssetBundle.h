#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "host/assets/Asset.h"

namespace Host {

/// Several files in one, each under its key. A key is only ever looked up: nothing is unpacked to the disk.
class AssetBundle {
public:
    /// The same files always give the same bytes.
    [[nodiscard]] static Core::Bytes Write(const std::map<std::string, Core::ByteView>& files);

    /// Throws `DeliveryError` for bytes that are no bundle.
    explicit AssetBundle(Core::Bytes bytes);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    [[nodiscard]] std::vector<std::string> Keys() const { return m_files.Keys(); }

    /// Null when the bundle has no such file. The bytes are the bundle's own.
    [[nodiscard]] const Core::ByteView* Find(std::string_view key) const { return m_files.Find(key); }

    /// A new asset that nobody counts, for a bundle that came without a catalog; null when there is no such file.
    /// What it refers to must be in this bundle too.
    [[nodiscard]] std::shared_ptr<Asset> Load(const std::string& key, const Core::Type& wanted) const;

    template <std::derived_from<Asset> T>
    [[nodiscard]] std::shared_ptr<T> Load(const std::string& key) const {
        return std::static_pointer_cast<T>(Load(key, Core::TypeOf<T>()));
    }

private:
    Core::Bytes m_bytes;
    Core::OrderedMap<std::string, Core::ByteView> m_files;
};

}  // namespace Host
