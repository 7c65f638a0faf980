/*
 * Gathers files and code modules under keys, and turns them into bundles and a catalog that says
 * which bundles each asset needs. `AddFolder` and `AddModule` both store through `Set`, which
 * checks the key and files it under a group; `AddLabel` then marks keys that are already there, so
 * it has to come after them. `Build` changes nothing here: it packs each group into one bundle,
 * and follows the texts that name other keys to find what must be loaded together.
 */
#include "pack/Content.h"

#include <algorithm>

#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/code/CodeRuntime.h"
#include "host/delivery/AssetBundle.h"
#include "pack/DebugInfo.h"

namespace Pack {
namespace {

constexpr size_t LongestReadableName = 40;

// The letter case of the ending does not matter. "a.template.json" may refer to others, as its
// stem "a.template" has an ending of its own, but "a.json" may not.
bool MayRefer(const Core::Path& key) {
    const std::string ending = Core::ToLower(key.extension().string());
    return ending == ".asset" || (ending == ".json" && key.stem().has_extension());
}

// Walks lists and maps to any depth and appends every text among the values. The names of map
// members are not collected, so a key that stands only as a name is no reference.
void CollectTexts(const Core::Value& value, std::vector<std::string>& texts) {
    if (const auto* text = value.TryAs<std::string>()) {
        texts.push_back(*text);
    } else if (const auto* list = value.TryAs<Core::Value::List>()) {
        for (const Core::Value& item : *list) CollectTexts(item, texts);
    } else if (const auto* map = value.TryAs<Core::Value::Map>()) {
        for (const auto& [name, member] : *map) CollectTexts(member, texts);
    }
}

/// With the hash in its name a bundle never changes, so that servers and proxies may cache it for good.
std::string BundleName(const std::string& group, const std::string& sha256) {
    // Only the last part of the group is shown: "ui/icons" gives "icons", and a module's "/main"
    // gives "main". The empty group of files outside any folder gives "top".
    std::string readable = Core::Path(group).filename().string().substr(0, LongestReadableName);
    std::ranges::replace_if(readable, std::not_fn(Host::IsPlainCharacter), '_');
    return Core::Format("bundles/{0}-{1}.bundle", readable.empty() ? "top" : readable, sha256.substr(0, 24));
}

}  // namespace

void Content::Set(const std::string& key, Core::Bytes bytes) {
    // A key must stay inside the content, must not be mistaken for the label of all assets, and
    // must come back the same from JSON, since references are found by comparing keys with texts
    // parsed from it.
    if (!Core::IsContainedPath(key) || key == LabelOfAll || Core::Json::Parse(Core::Json::Write(key)) != key) {
        throw InputError(key, "This cannot be a key.");
    }
    // A new entry starts with the label of all assets. An entry that is replaced keeps the labels
    // it had, and only its bytes and group are set anew.
    File& file = m_files[key];
    file.bytes = std::move(bytes);
    file.group = Core::Path(key).parent_path();
}

void Content::AddFolder(const Core::Path& folder) {
    if (!std::filesystem::is_directory(folder)) throw InputError(folder, "There is no such folder.");
    for (std::filesystem::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        const Core::Path& path = entry->path();
        if (path.filename().string().starts_with('.')) {
            // For a folder whose name begins with a dot this skips all that is below it too, not
            // just the folder itself.
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_directory() && !entry->is_symlink()) continue;
        // A link to a folder ends up here and is refused, while a link to a regular file is taken
        // as that file.
        if (!entry->is_regular_file()) throw InputError(path, "This is neither a file nor a plain folder.");

        const std::string key = path.lexically_relative(folder);
        if (m_files.contains(key)) throw InputError(path, "Its key is taken.");
        Set(key, Core::ReadFile(path));
        try {
            // Parsed only to report a broken file now, with its path. `ReferencesOf` stays silent
            // about such a file and treats it as having no references.
            if (MayRefer(key)) static_cast<void>(Core::Json::Parse(Core::AsText(m_files.at(key).bytes)));
        } catch (const Core::FormatError& failure) {
            throw InputError(path, failure.what());
        }
    }
}

void Content::AddModule(const std::string& name, const Core::Path& file, const Keys& keys) {
    const auto version = Host::CodeRuntime::InterfaceVersionOf(Core::ReadFile(file));
    if (!version) throw InputError(file, "This is no module that velko_module has built.");
    // Every module must agree on one interface version, because the library metadata below is
    // stored once for all of them.
    if (m_interfaceVersion && version != m_interfaceVersion) {
        throw InputError(file, Core::Format("It was built against interface {0}, and another module against {1}.",
                                            version, m_interfaceVersion));
    }
    m_interfaceVersion = version;
    SplitModule split = SplitDebugInfo(file);
    m_debugInfo[split.buildId] = std::move(split.debugInfo);

    const auto add = [&](std::string_view module, Core::ByteView plain, const std::string& group) {
        const std::string key = Host::CodeRuntime::AssetKeyOf(module);
        Set(key, keys.Encrypt(Host::CodeRuntime::PackCode(plain)));
        // This must follow `Set`, which has just made the key's parent folder the group.
        m_files.at(key).group = "/" + group;  // No folder of the content has such a name.
    };
    add(name, split.stripped, name);
    // A further module stores these entries again under the same keys, with the same version, so
    // they are replaced and not doubled.
    for (const std::string_view module : Host::CodeRuntime::LibraryModules) {
        add(module, Core::AsBytes(Core::Json::Serialize(Host::ModuleMetadata{std::string(module), *version})),
            "metadata");
    }
}

void Content::AddLabel(const std::string& label, const std::string& pattern) {
    // `Knows` takes keys and labels alike, so one name must not mean both.
    if (label.empty() || m_files.contains(label)) throw InputError(label, "A label needs a name that no key has.");
    bool matched = false;
    for (auto& [key, file] : m_files) {
        if (!Core::MatchesWildcards(key, pattern)) continue;
        file.labels.insert(label);
        matched = true;
    }
    if (!matched) throw InputError(pattern, "No key matches this pattern.");
}

bool Content::Knows(const std::string& keyOrLabel) const {
    return std::ranges::any_of(
        m_files, [&](const auto& file) { return file.first == keyOrLabel || file.second.labels.contains(keyOrLabel); });
}

std::vector<std::string> Content::ReferencesOf(const std::string& key) const {
    std::vector<std::string> texts;
    try {
        if (MayRefer(key)) CollectTexts(Core::Json::Parse(Core::AsText(m_files.at(key).bytes)), texts);
    } catch (const Core::FormatError&) {
        return {};  // Loading it will say what is wrong.
    }
    // What is left may still hold the same key twice, or the file's own key; `Build` copes with
    // both.
    std::erase_if(texts, [this](const std::string& text) { return !m_files.contains(text); });
    return texts;
}

Host::ContentCatalog Content::Build(const BundleSink& take) const {
    // Sorted maps fix the order of groups, keys and bundles, which lets `Publisher` compare a new
    // catalog with an earlier one.
    std::map<std::string, std::vector<std::string>> groups;
    std::map<std::string, std::vector<std::string>> references;
    for (const auto& [key, file] : m_files) {
        groups[file.group].push_back(key);
        references[key] = ReferencesOf(key);
    }

    Host::ContentCatalog catalog;
    std::map<std::string, uint32_t> bundleOf;
    for (const auto& [group, keys] : groups) {
        std::map<std::string, Core::ByteView> files;
        for (const std::string& key : keys) {
            files[key] = m_files.at(key).bytes;
            // The bundle is appended further down, so the present size is the index it will get.
            bundleOf[key] = static_cast<uint32_t>(catalog.bundles.size());
        }
        const Core::Bytes bytes = Host::AssetBundle::Write(files);
        if (std::ssize(bytes) > Host::ContentCatalog::LargestBundle) throw InputError(group, "It holds over 2 GiB.");
        const std::string sha256 = Host::HashOf(bytes);
        catalog.bundles.push_back({BundleName(group, sha256), std::ssize(bytes), sha256});
        // The bytes live only until the end of this round, so the receiver must use them during
        // the call.
        take(catalog.bundles.back().name, bytes);
    }

    for (const auto& [key, file] : m_files) {
        Host::CatalogAsset asset{.key = key, .labels = {file.labels.begin(), file.labels.end()}};
        std::set<std::string> reached;
        // Follows references of references. If a in folder A names b in folder B, and b names a,
        // then a gets the bundles of A and B, its own first, and the second visit to a is dropped
        // by `reached`, which ends the cycle.
        for (std::vector<std::string> due{key}; !due.empty();) {
            const std::string next = std::move(due.back());
            due.pop_back();
            if (!reached.insert(next).second) continue;
            if (std::ranges::count(asset.bundles, bundleOf[next]) == 0) asset.bundles.push_back(bundleOf[next]);
            std::ranges::copy(references[next], std::back_inserter(due));
        }
        catalog.assets.push_back(std::move(asset));
    }
    return catalog;
}

}  // namespace Pack
