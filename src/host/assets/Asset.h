#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Bytes.h"
#include "core/Delegate.h"
#include "core/reflection/Reflection.h"

namespace Host {

/// Content that is loaded by key and shared through `shared_ptr`. Cloning an object shares its assets. Main thread
/// only.
class Asset {
    VELKO_CLASS(Asset);

public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// Called when its authored fields have been set. What it throws fails the load.
    virtual void OnEnable() {}

    std::string name;  ///< For a loaded asset, its file's name without the ending.
};

/// A file as it is.
class TextAsset final : public Asset {
    VELKO_CLASS(TextAsset);

public:
    explicit TextAsset(Core::Bytes content = {}) : bytes(std::move(content)) {}

    /// The bytes as UTF-8, without a byte-order mark.
    [[nodiscard]] std::string Text() const;

    Core::Bytes bytes;
};

/// Gives the asset of another key, or null when there is none.
using AssetResolver = Core::Delegate<std::shared_ptr<Asset>(const std::string& key, const Core::Type& wanted)>;

/// What an asset is made from, wherever the bytes came from.
struct AssetSource {
    std::string key;
    Core::ByteView bytes;                               ///< Valid during the load only.
    const Core::Type* wanted = &Core::TypeOf<Asset>();  ///< One file may give several kinds: a texture, or a sprite.
    AssetResolver resolve;                              ///< For the assets that this one refers to.
};

using AssetLoader = Core::Delegate<std::shared_ptr<Asset>(const AssetSource& source)>;

/// Has keys with this ending, in any letter case, loaded by `loader`; the longest ending that fits wins. Answers true,
/// so that a kind of asset can register itself from the initialiser of a static.
///
/// Built in are ".template.json", ".scene.json", and ".asset.json" or ".asset" for a described subclass of `Asset`,
/// which the file names under "$type". Any other file, and any file that is wanted as one, is a `TextAsset`.
bool RegisterAssetLoader(std::string ending, AssetLoader loader);

/// Makes the asset. A bad file, or one of another kind than is wanted, is a `SerializationError` that names the key.
[[nodiscard]] std::shared_ptr<Asset> LoadAsset(const AssetSource& source);

/// Whether the type is a `shared_ptr` to some kind of asset.
[[nodiscard]] bool IsAssetPointer(const Core::Type& type);

/// For the mapper, when it reads authored data: fills a pointer to an asset from a key, or from fields in place.
/// Answers false for any other slot.
bool ReadAssetField(const Core::Value& from, Core::Slot to, const AssetSource& source);

}  // namespace Host
