/*
 * Runs the two commands of a packing tool: one writes a new pair of key files, the other turns
 * content folders and built modules into a release. Run picks the command by its first word.
 * Publish settles the folders, reads the keys, gathers all content into one Pack::Content and
 * hands that to a Pack::Publisher, whose report and warnings are printed at the end. Input is
 * checked along this path by throwing, and the checks made here come before the first file is
 * written.
 */
#include <algorithm>
#include <span>

#include <fmt/core.h>
#include <sys/stat.h>

#include "Framework/Runtime/Basic/RunTimeManager/RunTimeModel_HotCode.h"
#include "core/CommandLine.h"
#include "core/crypto/Aes.h"
#include "core/reflection/Json.h"
#include "host/code/CodeRuntime.h"
#include "pack/Entry.h"
#include "pack/Publisher.h"

namespace {

// The option names appear again in the two lists in Run, so a change to one belongs in the other
// too.
constexpr std::string_view Usage = R"(usage: velko-pack keys FOLDER
       velko-pack publish --keys FILE --out FOLDER --channel NAME --version 1.4.0 --version-code 27 [options]

keys     Makes the keys of a deployment, once: publisher.json, which signs and must stay secret, and player.json,
         whose members go into the app's settings.

publish  Turns content and built modules into static files for any HTTPS server. What has not changed stays as it is.

  --keys FILE           the deployment's publisher.json
  --out FOLDER          the folder that is served at the update server's base address
  --channel NAME        "ChannelName" of the app's build configuration
  --version TEXT        "Version" of the same
  --version-code TEXT   "VersionCode" of the same
  --content FOLDER      * each file's key is its path from here; the files of one folder make one bundle
  --module FILE         * a module that velko_module has built, loaded under the name of its file; a release has
                          Zavuzizu2.so, ZarUriDevaza.so and HotFix.so, whose HotFix.Main describes "OnStarUp"
  --label NAME=PATTERN  * a label for the keys that match; "*" and "?" are wildcards
  --preload KEY         * a key or label to download before the game starts (by default "all", which every asset has)
  --package FOLDER      also put the content into this resource folder of the app
  --symbols FOLDER      where the modules' debug information goes, by build id, for reading crash stacks; not to be
                          served (by default the folder beside --out, with ".symbols" after its name)
  --debug               publish for the content-delivery kind Debug, and not Release
  --force               players of an older version must update the app

Options marked * may be given several times.
)";

using Core::CommandLine;
using Core::UsageError;

/// Adds the secrets under which the app keeps its own files.
Core::Value::Map WithLocalSecrets(Core::Value::Map settings) {
    // 24 bytes are a multiple of three, so the Base64 text has 32 characters and no padding.
    settings.Set("save.password", Core::ToBase64(Core::RandomBytes(24)));
    settings.Set("prefs.key", Core::ToBase64(Core::RandomBytes(24)));
    // An AES initialization vector is one block long, so its size follows the cipher's constant.
    settings.Set("prefs.iv", Core::ToBase64(Core::RandomBytes(Core::Aes::BlockSize)));
    return settings;
}

// Both files are prepared in memory and both names checked before anything is written, so a folder
// that holds either one is left as it was.
void MakeKeys(const Core::Path& folder) {
    const Pack::Keys keys = Pack::Keys::Make();
    // Only player.json gets the local secrets; publisher.json holds just what the keys themselves
    // supply.
    const std::array files{std::pair(folder / "publisher.json", keys.PublisherSettings()),
                           std::pair(folder / "player.json", WithLocalSecrets(keys.PlayerSettings()))};
    for (const auto& [file, settings] : files) {
        if (std::filesystem::exists(file)) throw Pack::InputError(file, "It exists, and keys are never replaced.");
    }
    // This must come before the folder and files are created: it takes all access for group and
    // others from whatever the process creates from here on. A folder that exists already keeps
    // its mode.
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(folder);
    for (const auto& [file, settings] : files) {
        Core::ReplaceFile(file, Core::AsBytes(Core::Json::WriteIndented(settings) + '\n'));
        fmt::print("wrote {}\n", file.string());
    }
}

/// Every release holds the whole game, and the app loads all three modules before it starts any.
void RequireCodeModules(const Pack::Content& content) {
    // Collects every absent name before throwing, so that one run tells the user all of them. Each
    // name brings its own leading space, as in "missing: HotFix.so".
    std::string missing;
    for (const std::string_view module : Framework::RunTimeModel_HotCode::CodeModules) {
        if (!content.Knows(Host::CodeRuntime::AssetKeyOf(module))) missing += Core::Format(" {0}.so", module);
    }
    if (!missing.empty()) {
        throw UsageError(
            Core::Format("The game's code modules are missing:{0}. Give each that velko_module has built "
                         "with --module, under that name.",
                         missing));
    }
}

// Folders go in first, then modules, then labels. The key check for a module therefore also sees
// assets that came from a folder.
Pack::Content GatherContent(const CommandLine& options, const Pack::Keys& keys) {
    Pack::Content content;
    for (const std::string& folder : options.All("--content")) content.AddFolder(folder);
    // The app asks for its content by keys below "Assets/"; a folder one too deep publishes and is then never found.
    const auto folders = options.All("--content");
    // none_of is true for an empty list, so the first test keeps the warning away when no
    // --content was given. One folder that holds "Assets" is enough to silence it, and publishing
    // goes on either way.
    if (!folders.empty() && std::ranges::none_of(folders, [](const std::string& folder) {
            return std::filesystem::is_directory(Core::Path(folder) / "Assets");
        })) {
        fmt::print(stderr,
                   "velko-pack: no key of the content begins with \"Assets/\", where the app's keys do, as in "
                   "\"{0}\". Is --content one folder too deep? Give the folder that holds \"Assets\".\n",
                   Host::CodeRuntime::AssetKeyOf("HotFix"));
    }
    for (const std::string& file : options.All("--module")) {
        // The folder and the last extension are dropped: "build/HotFix.so" becomes "HotFix". Two
        // files of the same name in different folders thus claim one key, and the second is
        // refused.
        const std::string name = Core::Path(file).stem();
        if (content.Knows(Host::CodeRuntime::AssetKeyOf(name))) throw Pack::InputError(file, "Its key is taken.");
        content.AddModule(name, file, keys);
        // Only the last name in CodeModules has its entry checked, so the order of that list
        // matters here.
        if (name == Framework::RunTimeModel_HotCode::CodeModules.back()) Pack::CheckEntry(file);
    }
    RequireCodeModules(content);
    for (const std::string& label : options.All("--label")) {
        const size_t sign = label.find('=');
        if (sign == label.npos) throw UsageError("--label takes NAME=PATTERN.");
        // Splits at the first "=", so a pattern may contain more of them: "a=b=c" gives the label
        // "a" and the pattern "b=c".
        content.AddLabel(label.substr(0, sign), label.substr(sign + 1));
    }
    return content;
}

/// Beside the served folder, and never within it.
Core::Path SymbolsFolder(const CommandLine& options, const Core::Path& root) {
    // The added "" ends the path in a slash, which parent_path then removes. Both "/srv/www" and
    // "/srv/www/" come out as "/srv/www"; without it, the first would lose its last folder.
    const Core::Path served = (std::filesystem::absolute(root) / "").lexically_normal().parent_path();
    const Core::Path folder = options.Has("--symbols")
                                  ? std::filesystem::absolute(options.One("--symbols")).lexically_normal()
                                  : served.parent_path() / (served.filename().string() + ".symbols");
    if (*folder.lexically_relative(served).begin() != "..") {
        throw UsageError("--symbols must be outside --out, which players are served.");
    }
    return folder;
}

void Publish(const CommandLine& options) {
    Pack::Release release{.channel = options.One("--channel"),
                          .version = options.One("--version"),
                          .versionCode = options.One("--version-code"),
                          .debug = options.Has("--debug"),
                          .forced = options.Has("--force")};
    // The given keys replace the default list and do not add to it, so "all" has to be named again
    // to stay in.
    if (options.Has("--preload")) release.hotUpdateList = options.All("--preload");
    const Core::Path root = options.One("--out");
    // Worked out ahead of any writing, so a misplaced symbols folder stops the run with nothing
    // published.
    const Core::Path symbols = SymbolsFolder(options, root);
    const Pack::Keys keys = Pack::Keys::Read(options.One("--keys"));

    Pack::Publisher publisher(keys);
    const Pack::Content content = GatherContent(options, keys);
    const Host::ContentCatalog catalog = publisher.WriteRelease(content, release, root);
    publisher.WriteDebugInfo(content, symbols);
    // Packaging reads from the release's folder below the root, so it has to follow WriteRelease.
    for (const std::string& folder : options.All("--package")) {
        publisher.Package(catalog, root / release.ContentFolder(), folder);
    }

    for (const std::string& warning : publisher.Warnings()) fmt::print(stderr, "velko-pack: {}\n", warning);
    for (const auto& [file, size, changed] : publisher.Report()) {
        if (changed) fmt::print("wrote {} ({} bytes)\n", file.string(), size);
    }
    fmt::print("Catalog {} has {} assets in {} bundles. {} files were unchanged.\n", catalog.number,
               catalog.assets.size(), catalog.bundles.size(),
               std::ranges::count(publisher.Report(), false, &Pack::Publisher::Written::changed));

    // What players download: a first install fetches all that is served, and an update what this publication changed.
    size_t served = 0, changed = 0;
    for (const auto& [file, size, fresh] : publisher.Report()) {
        const Core::Path within = file.lexically_relative(root);
        // Leaves out files beyond the served folder. The relative path is empty when one path is
        // absolute and the other is not, as with --out "www" and the absolute symbols folder;
        // otherwise a leading ".." shows it.
        if (within.empty() || *within.begin() == "..") continue;
        served += size;
        // With unchanged files of 800 bytes and a new one of 200, served is 1000 and changed is
        // 200.
        if (fresh) changed += size;
    }
    fmt::print("Players fetch {} bytes for a first install, and {} that this publication changed.\n", served, changed);
}

int Run(const std::vector<std::string>& words) {
    if (words.size() == 2 && words[0] == "keys") {
        MakeKeys(words[1]);
    } else if (!words.empty() && words[0] == "publish") {
        // The command word is cut off before parsing. The first list holds the options that are
        // read with a value, the second those that are only tested for presence.
        Publish(CommandLine(std::span(words).subspan(1),
                            {"--keys", "--out", "--channel", "--version", "--version-code", "--content", "--module",
                             "--label", "--preload", "--package", "--symbols"},
                            {"--debug", "--force"}));
    } else {
        throw UsageError("Say \"keys FOLDER\" or \"publish\".");
    }
    return 0;
}

}  // namespace

// Starting at argv + 1 leaves out the program's name, so that words[0] in Run is the command.
int main(int argc, char** argv) { return Core::RunProgram("velko-pack", Usage, {argv + 1, argv + argc}, Run); }
