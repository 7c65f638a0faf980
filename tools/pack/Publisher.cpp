/*
 * Writes content to disk as bundles with a signed and numbered catalog, either as a release under
 * a common root or as a copy inside an app's resources. `WriteRelease` checks its input, finds the
 * highest catalog number in use, lets `WriteContent` write the files, and names the version as the
 * newest only at the end. Nearly everything goes through `Write`, which leaves equal files alone
 * and adds to the report; `ReadCatalog` guards against mixing catalogs of different keys.
 */
#include "pack/Publisher.h"

#include <algorithm>
#include <chrono>

#include "core/crypto/Ed25519.h"
#include "core/reflection/Json.h"
#include "core/text/Parse.h"
#include "host/delivery/AssetDelivery.h"
#include "pack/DebugInfo.h"

namespace Pack {
namespace {

using Host::ContentCatalog;

/// Empty unless it is two to four numbers with dots between.
std::vector<uint32_t> ParseVersion(std::string_view text) {
    // The pieces are compared as numbers and not as text, so that "1.10" comes after "1.9". A
    // single number such as "7" gives the empty list, as does any piece that is no number.
    std::vector<uint32_t> numbers;
    for (const std::string& piece : Core::Split(text, '.')) {
        const auto number = Core::ParseNumber<uint32_t>(piece);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers.size() >= 2 && numbers.size() <= 4 ? numbers : std::vector<uint32_t>();
}

std::string_view KindOf(const Release& release) { return release.debug ? "Debug" : "Release"; }

void Validate(const Release& release, const Content& content) {
    for (const std::string& part : {release.channel, release.version, release.versionCode}) {
        // These parts become names of folders, so a slash or an empty part must not get through.
        if (part.empty() || !std::ranges::all_of(part, Host::IsPlainCharacter)) {
            throw InputError(part,
                             "A channel, version or version code has only letters, digits, \".\", \"-\" and \"_\".");
        }
    }
    if (ParseVersion(release.version).empty()) throw InputError(release.version, "A version is two to four numbers.");
    // Checked before anything is written, so that a wrong name leaves the root as it was.
    for (const std::string& key : release.hotUpdateList) {
        if (!content.Knows(key)) throw InputError(key, "The content has no such key or label.");
    }
}

}  // namespace

int64_t Publisher::SystemClock() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

Publisher::Publisher(Keys keys, Clock clock) : m_keys(std::move(keys)), m_clock(std::move(clock)) {}

// Channel "main", version "1.2" and version code "7" give "main_1.2.7_Release", or
// "main_1.2.7_Debug" for a debug release.
std::string Release::ContentFolder() const {
    return Core::Format("{0}_{1}.{2}_{3}", channel, version, versionCode, KindOf(*this));
}

ContentCatalog Publisher::WriteContent(const Content& content, const Core::Path& folder, int64_t last) {
    // Read before the first write, both because the catalog is replaced below and because one
    // signed with other keys must stop the work early.
    const auto earlier = ReadCatalog(folder / ContentCatalog::FileName);
    ContentCatalog catalog =
        content.Build([&](const std::string& name, Core::ByteView bytes) { Write(folder / name, bytes); });

    // `Build` leaves the number open, so only bundles and assets are compared.
    const bool unchanged = earlier && earlier->bundles == catalog.bundles && earlier->assets == catalog.assets;
    if (earlier) last = std::max(last, earlier->number);
    const int64_t now = m_clock();
    if (unchanged) {
        // With the old number the signed file comes out the same again, and `Write` leaves it
        // untouched.
        catalog.number = earlier->number;
    } else if (now > last) {
        catalog.number = now;
    } else {
        // Changed content must get a number above all those known. If the last is 500, a clock at
        // 600 gives 600, but one at 450, or at 500 exactly, gives 501 and a warning.
        catalog.number = last + 1;
        m_warnings.push_back(
            Core::Format("The clock ({0}) is not past the last catalog ({1}), so the catalog is "
                         "numbered {2}. Is the clock behind?",
                         now, last, catalog.number));
    }
    // The catalog follows its bundles, so that it does not name files that are still to be
    // written. The hash is that of the whole signed file, and comes last.
    const Core::Bytes file = catalog.Write(m_keys.privateKey);
    Write(folder / ContentCatalog::FileName, file);
    Write(folder / ContentCatalog::HashFileName, Core::AsBytes(Host::HashOf(file)));
    return catalog;
}

ContentCatalog Publisher::WriteRelease(const Content& content, const Release& release, const Core::Path& root) {
    Validate(release, content);
    const Core::Path folder = root / release.ContentFolder();
    int64_t last = 0;
    std::error_code ignored;
    // A new catalog is numbered past those of all releases under this root, not just its own. A
    // root that does not exist yet gives no entries, and a folder without a catalog is passed
    // over.
    for (const auto& other : std::filesystem::directory_iterator(root, ignored)) {
        if (const auto catalog = ReadCatalog(other.path() / ContentCatalog::FileName))
            last = std::max(last, catalog->number);
    }
    ContentCatalog catalog = WriteContent(content, folder, last);

    const Core::Value::List keys(release.hotUpdateList.begin(), release.hotUpdateList.end());
    Write(folder / "hotUpdateConfig.json", Core::AsBytes(Core::Json::Write(Core::Value::Map{{"hotUpdateList", keys}})));

    const Core::Path versionFile = root / Core::Format("{0}_{1}", release.channel, KindOf(release)) / "VersionNew";
    const Core::Bytes newest = Core::TryReadFile(versionFile).value_or(Core::Bytes());
    // Only the text before the comma is a version. A missing or unreadable one parses to the empty
    // list, which is below any version and gets replaced. An equal version is written again, so
    // that `forced` can change, while an older release leaves a newer version in place.
    if (ParseVersion(Core::Split(Core::AsText(newest), ',').front()) <= ParseVersion(release.version)) {
        Write(versionFile, Core::AsBytes(release.version + (release.forced ? ",1" : "")));
    }
    return catalog;
}

void Publisher::WriteDebugInfo(const Content& content, const Core::Path& folder) {
    // The folder is the caller's choice and is separate from the release, since this information
    // is not for players.
    for (const auto& [buildId, bytes] : content.DebugInfo()) Write(folder / DebugInfoPath(buildId), bytes);
}

void Publisher::Package(const ContentCatalog& catalog, const Core::Path& from, const Core::Path& resourceFolder) {
    const Core::Path folder = resourceFolder / Host::AssetDelivery::BundledAssetsSubFolder();
    // Must be read before the new catalog takes its place, as it is the only list of the bundles
    // that may have to go.
    const auto earlier = ReadCatalog(folder / ContentCatalog::FileName);
    for (const auto& bundle : catalog.bundles) Write(folder / bundle.name, Core::ReadFile(from / bundle.name));
    Write(folder / ContentCatalog::FileName, Core::ReadFile(from / ContentCatalog::FileName));
    if (!earlier) return;
    // Old bundles go only after the new catalog is in place, so the catalog on disk does not lose
    // files it still names. Files that the earlier catalog did not list are left alone.
    for (const auto& bundle : earlier->bundles) {
        if (std::ranges::count(catalog.bundles, bundle) == 0) std::filesystem::remove(folder / bundle.name);
    }
}

void Publisher::Write(const Core::Path& file, Core::ByteView bytes) {
    const auto held = Core::TryReadFile(file);
    const bool changed = !held || !std::ranges::equal(*held, bytes);
    if (changed) {
        std::filesystem::create_directories(file.parent_path());
        Core::ReplaceFile(file, bytes);
    }
    // Unchanged files are reported too, marked as such.
    m_report.push_back({file, bytes.size(), changed});
}

/// One that other keys have signed is refused: its players would take nothing that these keys sign.
std::optional<ContentCatalog> Publisher::ReadCatalog(const Core::Path& file) const {
    const auto bytes = Core::TryReadFile(file);
    // No file means nothing was published here yet, which callers treat as a first time and not as
    // an error.
    if (!bytes) return std::nullopt;
    try {
        return ContentCatalog::Read(*bytes, Core::Ed25519::PublicKeyOf(m_keys.privateKey));
    } catch (const Host::DeliveryError& failure) {
        throw InputError(file, Core::Format("{0} Was it published with other keys?", failure.what()));
    }
}

}  // namespace Pack
