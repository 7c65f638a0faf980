#include "host/assets/Resources.h"

#include <map>
#include <set>

#include "host/system/Application.h"

namespace Host::Resources {

std::optional<Core::Path> Locate(std::string_view name) {
    if (!Core::IsContainedPath(name)) return std::nullopt;
    for (const Core::Path& folder : Application::ResourceFolders()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / name, ignored)) return folder / name;
    }
    return std::nullopt;
}

std::optional<std::string> CompleteName(std::string_view stem) {
    if (!Core::IsContainedPath(stem)) return std::nullopt;
    const Core::Path wanted(stem);
    for (const Core::Path& folder : Application::ResourceFolders()) {
        std::set<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder / wanted.parent_path(), ignored)) {
            const std::string name = wanted.parent_path() / entry.path().filename();
            if (entry.is_regular_file(ignored) && (name + '.').starts_with(wanted.string() + '.')) names.insert(name);
        }
        if (!names.empty()) return *names.begin();
    }
    return std::nullopt;
}

std::shared_ptr<Asset> Load(const std::string& name, const Core::Type& wanted) {
    static auto& loaded = *new std::map<std::pair<std::string, const Core::Type*>, std::weak_ptr<Asset>>;
    for (const char* ending : {"", ".json", ".txt", ".bytes"}) {
        const std::string key = name + ending;
        const auto path = Locate(key);
        if (!path) continue;

        std::weak_ptr<Asset>& known = loaded[{key, &wanted}];
        if (auto asset = known.lock()) return asset;
        const Core::Bytes bytes = Core::ReadFile(*path);
        const auto resolve = [](const std::string& other, const Core::Type& type) { return Load(other, type); };
        auto asset = LoadAsset({.key = key, .bytes = bytes, .wanted = &wanted, .resolve = resolve});
        known = asset;
        return asset;
    }
    return nullptr;
}

}  // namespace Host::Resources
