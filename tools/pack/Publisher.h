#pragma once

#include <functional>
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

    /// The seconds since 1970, which number the catalogs.
    using Clock = std::function<int64_t()>;

    explicit Publisher(Keys keys, Clock clock = SystemClock);

    /// The bundles, the catalog and its hash. Earlier bundles stay, for players who are in the middle of a download.
    ///
    /// A changed catalog is numbered with the time in seconds, and at least one above the one that it replaces and
    /// than `last`: it counts as newer even when it is made in an empty folder, or by a clock that is behind.
    Host::ContentCatalog WriteContent(const Content& content, const Core::Path& folder, int64_t last = 0);

    /// The content in the release's folder below `root`, then "hotUpdateConfig.json", and last "VersionNew", unless
    /// that names a later version already. Its catalog is numbered above every catalog below `root`, since a player
    /// who updates the app takes none below the last one that it installed from any version's folder.
    Host::ContentCatalog WriteRelease(const Content& content, const Release& release, const Core::Path& root);

    /// The modules' debug information, for reading crash stacks, below a folder that is not served to players, as
    /// debuggers look for it by build id. What is there already stays.
    void WriteDebugInfo(const Content& content, const Core::Path& folder);

    /// What the publisher should know, such as a clock that is behind.
    [[nodiscard]] const std::vector<std::string>& Warnings() const { return m_warnings; }

    /// Puts published content into a resource folder of the app, in place of what was packaged there.
    void Package(const Host::ContentCatalog& catalog, const Core::Path& from, const Core::Path& resourceFolder);

    [[nodiscard]] const std::vector<Written>& Report() const { return m_report; }

private:
    void Write(const Core::Path& file, Core::ByteView bytes);
    [[nodiscard]] std::optional<Host::ContentCatalog> ReadCatalog(const Core::Path& file) const;

    static int64_t SystemClock();

    Keys m_keys;
    Clock m_clock;
    std::vector<Written> m_report;
    std::vector<std::string> m_warnings;
};

}  // namespace Pack
