#include "host/assets/Asset.h"

#include <algorithm>

#include "core/ScopeExit.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/scene/Template.h"

namespace Host {
namespace {

std::shared_ptr<Asset> ReadDataAsset(const Core::Value& fields, const Core::Type& wanted, const AssetSource& source) {
    const std::string typeName = fields["$type"].ToString();
    const Core::Type* type = typeName.empty() ? &wanted : Core::Module::FindTypeAnywhere(typeName);
    if (!type) throw Core::InvalidCastError(Core::Format("\"{0}\" is no known kind of asset.", typeName));

    const auto asset = type->Create<Asset>();
    const auto intercept = [&](const Core::Value& from, Core::Slot to) { return ReadAssetField(from, to, source); };
    Core::Mapper::Read(fields, Core::Slot::Of(*asset), {.authored = true, .intercept = intercept});
    asset->OnEnable();
    return asset;
}

std::shared_ptr<Asset> LoadDataAsset(const AssetSource& source) {
    return ReadDataAsset(Core::Json::Parse(Core::AsText(source.bytes)), *source.wanted, source);
}

Core::OrderedMap<std::string, AssetLoader>& Loaders() {
    static auto& loaders = *new Core::OrderedMap<std::string, AssetLoader>{
        {".template.json", [](const AssetSource& source) { return std::make_shared<Template>(source); }},
        {".scene.json", [](const AssetSource& source) { return std::make_shared<SceneAsset>(source); }},
        {".asset.json", LoadDataAsset},
        {".asset", LoadDataAsset},
    };
    return loaders;
}

/// Empty when no loader takes the key.
std::string LongestEnding(const std::string& key) {
    std::string longest;
    for (const auto& [ending, loader] : Loaders()) {
        if (ending.size() > longest.size() && Core::ToLower(key).ends_with(ending)) longest = ending;
    }
    return longest;
}

std::shared_ptr<Asset> Make(const AssetSource& source) {
    const std::string ending = *source.wanted == Core::TypeOf<TextAsset>() ? "" : LongestEnding(source.key);
    const std::shared_ptr<Asset> asset =
        ending.empty() ? std::make_shared<TextAsset>(Core::Bytes(source.bytes.begin(), source.bytes.end()))
                       : Loaders().At(ending)(source);
    if (!asset || !Core::Slot::Of(*asset).As(*source.wanted)) {
        throw Core::InvalidCastError(Core::Format("The file holds no {0}.", source.wanted));
    }
    const std::string file = source.key.substr(source.key.rfind('/') + 1);
    if (asset->name.empty())
        asset->name = file.substr(0, ending.empty() ? file.rfind('.') : file.size() - ending.size());
    return asset;
}

}  // namespace

VELKO_DESCRIBE(Asset) { VELKO_FIELDS(name); }
VELKO_DESCRIBE(TextAsset, Asset) {}

std::string TextAsset::Text() const { return std::string(Core::WithoutByteOrderMark(Core::AsText(bytes))); }

bool RegisterAssetLoader(std::string ending, AssetLoader loader) {
    Loaders().Set(Core::ToLower(ending), std::move(loader));
    return true;
}

std::shared_ptr<Asset> LoadAsset(const AssetSource& source) {
    static auto& underWay = *new std::vector<std::string>;
    try {
        if (std::ranges::count(underWay, source.key) > 0) throw Core::InvalidOperationError("It refers to itself.");
        underWay.push_back(source.key);
        const Core::ScopeExit done([] { underWay.pop_back(); });
        return Make(source);
    } catch (const Core::Error& failure) {
        throw Core::SerializationError(Core::Format("{0}: {1}", source.key, failure.what()));
    }
}

bool IsAssetPointer(const Core::Type& type) {
    return type.Kind() == Core::TypeKind::Shared && type.Element().IsA<Asset>();
}

bool ReadAssetField(const Core::Value& from, Core::Slot to, const AssetSource& source) {
    if (!IsAssetPointer(*to.type) || from.IsNone()) return false;
    std::shared_ptr<Asset> asset;
    if (const auto* key = from.TryAs<std::string>()) {
        if (source.resolve) asset = source.resolve(*key, to.type->Element());
        if (!asset) throw Core::InvalidCastError(Core::Format("There is no asset \"{0}\"", *key));
    } else {
        asset = ReadDataAsset(from, to.type->Element(), source);
    }
    Core::Value(asset).AssignTo(to);
    return true;
}

}  // namespace Host
