#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/delivery/ContentCatalog.h"
#include "pack/Keys.h"

namespace Pack {

/// What is to be published, held in memory. Bad input is an `InputError`.
///
/// The files of one folder make one bundle, and each code module makes its own. A file with a double ending such as
/// ".template.json", or with ".asset", refers to every key that stands in it as a text, and is loaded together with
/// them.
class Content {
public:
    /// Every asset has this label.
    static constexpr std::string_view LabelOfAll = "all";

    /// Replaces a file of the same key.
    void Set(const std::string& key, Core::Bytes bytes);
    void Remove(const std::string& key) { m_files.erase(key); }

    /// Adds every file below the folder under its path from there, except those whose names begin with a dot.
    void AddFolder(const Core::Path& folder);

    /// Adds a built module without its debug information, encrypted, and the metadata for the interface that it was
    /// built against. Its debug information is kept aside, by its build id.
    void AddModule(const std::string& name, const Core::Path& file, const Keys& keys);

    /// The debug information of the modules, by build id, which is never published to players.
    [[nodiscard]] const std::map<std::string, Core::Bytes>& DebugInfo() const { return m_debugInfo; }

    /// Gives the label to the keys so far that match a pattern with "*" and "?", of which there must be one.
    void AddLabel(const std::string& label, const std::string& pattern);

    [[nodiscard]] bool Knows(const std::string& keyOrLabel) const;

    /// Hands over each bundle in turn, and gives their catalog without its number. It all depends on the content alone.
    using BundleSink = Core::Delegate<void(const std::string& name, Core::ByteView bytes)>;
    [[nodiscard]] Host::ContentCatalog Build(const BundleSink& take) const;

private:
    struct File {
        Core::Bytes bytes;
        std::string group;
        std::set<std::string> labels{std::string(LabelOfAll)};
    };

    [[nodiscard]] std::vector<std::string> ReferencesOf(const std::string& key) const;

    std::map<std::string, File> m_files;
    std::map<std::string, Core::Bytes> m_debugInfo;
    std::optional<int32_t> m_interfaceVersion;
};

}  // namespace Pack
