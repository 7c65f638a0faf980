/*
 * Packs files into one run of bytes and reads them back: the mark, the number of files, then for
 * each its key, its size in 64 bits and its content.
 */
#include "host/delivery/AssetBundle.h"

#include "core/io/Binary.h"
#include "core/io/File.h"
#include "host/delivery/ContentCatalog.h"

namespace Host {
namespace {

constexpr std::string_view Mark = "VELKOBN1";

}  // namespace

// The map is sorted by key, which makes the result independent of the order of insertion.
Core::Bytes AssetBundle::Write(const std::map<std::string, Core::ByteView>& files) {
    Core::BinaryWriter writer;
    writer.WriteBytes(Core::AsBytes(Mark));
    writer.Write<uint32_t>(static_cast<uint32_t>(files.size()));
    for (const auto& [key, content] : files) {
        writer.WriteString(key);
        writer.Write<uint64_t>(content.size());
        writer.WriteBytes(content);
    }
    return writer.Take();
}

AssetBundle::AssetBundle(Core::Bytes bytes) : m_bytes(std::move(bytes)) {
    try {
        Core::BinaryReader reader(m_bytes);
        if (Core::AsText(reader.ReadBytes(Mark.size())) != Mark) throw Core::FormatError("It lacks the mark.");
        for (auto left = reader.Read<uint32_t>(); left > 0; --left) {
            std::string key = reader.ReadString();
            if (!Core::IsContainedPath(key)) throw Core::FormatError("It has a bad key.");
            const auto size = reader.Read<uint64_t>();
            // Only a view into `m_bytes` is stored, so what `Find` gives is valid no longer than
            // the bundle.
            m_files.Add(std::move(key), reader.ReadBytes(size));
        }
        if (!reader.AtEnd()) throw Core::FormatError("It goes on after its last file.");
    } catch (const Core::Error& failure) {
        throw DeliveryError(Core::Format("This is no bundle. {0}", failure.what()));
    }
}

std::shared_ptr<Asset> AssetBundle::Load(const std::string& key, const Core::Type& wanted) const {
    const Core::ByteView* bytes = Find(key);
    if (!bytes) return nullptr;
    // References are loaded from this bundle by the same method, and give null if it lacks them.
    const auto resolve = [this](const std::string& other, const Core::Type& type) { return Load(other, type); };
    return LoadAsset({.key = key, .bytes = *bytes, .wanted = &wanted, .resolve = resolve});
}

}  // namespace Host
