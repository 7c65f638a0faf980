#pragma once

#include <string>
#include <vector>

#include "pack/Content.h"

namespace Pack {

/// The build of the app that content is for, as its build configuration names it.
struct Release {
    /// Such as "GoogleStore_1.4.0.27_Release": where the catalog, the bundles and "hotUpdateConfig.json" go.
    [[nodiscard]] std::string ContentFolder() const;

    std::string channel;
    std::string version;
    std::string versionCode;
    bool debug = false;
    bool forced = false;  ///< Players of an older version must update the app.

    /// The keys and labels that are downloaded before the game starts.
    std::vector<std::string> hotUpdateList{std::string(Content::LabelOfAll)};
};

/// Writes static files. Each is replaced whole and after all that it names, so that a folder may be served meanwhile.
class Publisher {
public:
    struct Written {
        Core::Path file;
        size_t size = 0;
        bool changed = false;  ///< Otherwise it was there already, and has not been touched.
    };

    explicit Publisher(Keys keys) : m_keys(std::move(keys)) {}

    /// The bundles, the catalog and its hash. Earlier bundles stay, for players who are in the middle of a download.
    ///
    /// A changed catalog is numbered with the time in seconds, and at least one above the one that it replaces: it
    /// counts as newer even when it is made in an empty folder.
    Host::ContentCatalog WriteContent(const Content& content, const Core::Path& folder);

    /// The content in the release's folder below `root`, then "hotUpdateConfig.json", and last "VersionNew", unless
    /// that names a later version already.
    Host::ContentCatalog WriteRelease(const Content& content, const Release& release, const Core::Path& root);

    /// Puts published content into a resource folder of the app, in place of what was packaged there.
    void Package(const Host::ContentCatalog& catalog, const Core::Path& from, const Core::Path& resourceFolder);

    [[nodiscard]] const std::vector<Written>& Report() const { return m_report; }

private:
    void Write(const Core::Path& file, Core::ByteView bytes);
    [[nodiscard]] std::optional<Host::ContentCatalog> ReadCatalog(const Core::Path& file) const;

    Keys m_keys;
    std::vector<Written> m_report;
};

}  // namespace Pack
