/*
 * Checks the settings before the boot. CheckSettings runs the steps in turn; they put their
 * complaints into one Faults object, which throws them together at the end, while warnings go to
 * the console and stop nothing. Declarations merges the forms of the host, the framework and the
 * game's own file into one list. CheckForms holds the given settings against that list, and
 * FindStranger searches its names, through KnownSettings, for the one nearest to a name that
 * matches none.
 */
#include "player/SettingsCheck.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "Framework/Runtime/Basic/Base/PathManager.h"
#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/AppVersion.h"
#include "core/Console.h"
#include "core/crypto/Aes.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/assets/Resources.h"
#include "host/delivery/ContentCatalog.h"
#include "host/system/DeclaredSetting.h"

namespace Player {
namespace {

namespace Names = Framework::GameAppConfigNames;

/// The length in bytes of the key of the code assets, as velko-pack makes it.
constexpr size_t CodeKeySize = 32;

/// The settings that the framework reads above the host, each with the form of its value, in the form that a game
/// declares its own in (`Host::DeclaredSetting` has the host's, with their defaults). The network's settings, the
/// platform, the secrets and the build configuration have checks of their own below.
constexpr std::string_view FrameworkSettings = R"({
    "content.publicKey": "text", "cdn.debug": "text", "cdn.release": "text", "store.AppStore": "text",
    "store.AppStore_CN": "text", "store.GoogleStore": "text", "package.host": "text", "package.toutiaoHost": "text",
    "package.toutiaoId": "text", "app.resources": "folder",
    "net.serverPublicKey": "text", "net.clientPrivateKey": "text", "code.key": "text", "code.iv": "text",
    "save.password": "text", "build.Version": "text", "build.VersionCode": "text", "build.ChannelName": "text",
    "build.ServerType": "text", "build.CdnType": "text", "build.IsBuildIn": "text", "build.IsLoadHost": "text",
    "store.clientId": "text", "store.clientToken": "text", "prefs.key": "text",
    "prefs.iv": "text", "web.loginUrl": "text", "web.policyUrl": "text",
    "web.feedbackUrl": "text", "ads.production.appId": "text", "ads.production.slot.*": "text",
    "ads.debug.appId": "text", "ads.debug.slot.*": "text",
    "server.preRelease.gameUrl": "text", "server.preRelease.battleUrl": "text",
    "server.debug.gameUrl": "text", "server.debug.battleUrl": "text", "server.debug.battleRecordUrl": "text",
    "server.debug.chatHost": "text", "server.debug.chatUrl": "text", "server.debug.mailUrl": "text",
    "server.debug.accountUrl": "text",
    "server.release.gameUrl": "text", "server.release.battleUrl": "text", "server.release.battleRecordUrl": "text",
    "server.release.chatHost": "text", "server.release.chatUrl": "text", "server.release.mailUrl": "text",
    "server.release.accountUrl": "text"
})";

/// Where a game declares its own settings: in its folder of packaged files ("app.resources").
constexpr std::string_view GameSettingsFile = "boot/Settings.json";

/// The names that "device.language" may give: the languages that a device reports.
constexpr std::string_view Languages =
    "Afrikaans Arabic Basque Belarusian Bulgarian Catalan Chinese ChineseSimplified ChineseTraditional Czech Danish "
    "Dutch English Estonian Faroese Finnish French German Greek Hebrew Hungarian Icelandic Indonesian Italian Japanese "
    "Korean Latvian Lithuanian Norwegian Polish Portuguese Romanian Russian SerboCroatian Slovak Slovenian Spanish "
    "Swedish Thai Turkish Ukrainian Vietnamese Unknown";

// The name may be a pattern, such as "ads.debug.slot.*", so it is matched with wildcards rather
// than compared. The form is kept as JSON, and FormFault interprets it.
struct Declared {
    std::string name;
    Core::Value form;
};

/// The kinds of form that a text or a one-member object names.
constexpr std::array FormKinds{"text", "number", "file", "folder", "files", "language", "whole"};

// Takes a list of allowed values, a plain kind, or an object with one member and two numbers as
// its bounds. "whole" exists only with bounds: {"whole": [1, 5]} is a form, while "whole" by
// itself and {"file": [1, 2]} are not.
bool IsForm(const Core::Value& form) {
    if (form.Is<Core::Value::List>()) return true;
    const auto named = [](std::string_view kind) { return std::ranges::find(FormKinds, kind) != FormKinds.end(); };
    if (const auto* kind = form.TryAs<std::string>()) return *kind != "whole" && named(*kind);
    const auto* ranged = form.TryAs<Core::Value::Map>();
    if (!ranged || ranged->size() != 1) return false;
    const auto& [kind, bounds] = *ranged->begin();
    const auto* pair = bounds.TryAs<Core::Value::List>();
    return (kind == "number" || kind == "whole") && pair && pair->size() == 2 && pair->at(0).IsNumber() &&
           pair->at(1).IsNumber();
}

/// Adds a game's own declarations, warning of each that cannot be meant: a form that is none, and a name that the
/// framework declares already, whose form stays the framework's.
void DeclareOwn(std::vector<Declared>& into, const Core::Path& file) {
    std::vector<std::string> repeated;
    const Core::Value table = Core::Json::Parse(Core::AsText(Core::ReadFile(file)), repeated);
    if (!table.Is<Core::Value::Map>())
        throw Host::SettingError(Core::Format("{0}: the declared settings must be one JSON object.", file));
    for (const std::string& name : repeated)
        Core::Console::Warning(Core::Format("{0}: the setting \"{1}\" is declared more than once.", file, name));
    // Taken before the loop adds anything, so that a game's names are compared with the host's and
    // the framework's, and not with each other. Only equal names count: "ads.debug.slot.main" is
    // added beside "ads.debug.slot.*", but CheckForms takes the first match, which is the earlier
    // pattern.
    const size_t framework = into.size();
    for (const auto& [name, form] : table.As<Core::Value::Map>()) {
        const auto same = [&](const Declared& each) { return each.name == name; };
        if (std::any_of(into.begin(), into.begin() + static_cast<std::ptrdiff_t>(framework), same)) {
            Core::Console::Warning(Core::Format(
                "{0}: the setting \"{1}\" is the framework's, and keeps the framework's form.", file, name));
            continue;
        }
        if (!IsForm(form)) {
            Core::Console::Warning(Core::Format(
                "{0}: the setting \"{1}\" has no form that is known: \"text\", \"number\", {{\"number\": [LOW, "
                "HIGH]}}, "
                "{{\"whole\": [LOW, HIGH]}}, \"file\", \"folder\", \"files\", \"language\", or a list of the values "
                "allowed. Any value is taken.",
                file, name));
        }
        // Added even when its form is unknown, so that the name counts as known and is not
        // reported as a stranger.
        into.push_back({name, form});
    }
}

/// Where the game's own declarations are, or the reason there are none that the player can say.
std::optional<Core::Path> OwnDeclarations(const Core::Path& resources) {
    const Core::Path file = resources / GameSettingsFile;
    if (exists(file)) return file;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception. The search goes one level down: if "app.resources" is "content", it finds
    // "content/game/boot/Settings.json", but only to warn of it. One find is enough, hence the
    // break.
    for (const auto& entry : std::filesystem::directory_iterator(resources, ignored)) {
        if (!entry.is_directory(ignored) || !exists(entry.path() / GameSettingsFile)) continue;
        Core::Console::Warning(Core::Format(
            "The game's settings are declared in {0}, which is read only where \"app.resources\" points: {1}. Its "
            "settings are taken unchecked.",
            entry.path() / GameSettingsFile, file));
        break;
    }
    return std::nullopt;
}

// The order decides between overlapping names, because CheckForms uses the first that matches: the
// host's come first, then the framework's, then the game's.
std::vector<Declared> DeclaredSettings() {
    std::vector<Declared> declared;
    for (const Host::DeclaredSetting& each : Host::DeclaredSetting::All())
        declared.push_back({std::string(each.name), Core::Json::Parse(each.form)});
    const Core::Value framework = Core::Json::Parse(FrameworkSettings);
    for (const auto& [name, form] : framework.As<Core::Value::Map>()) declared.push_back({name, form});
    // Without "app.resources" there is no place to look, and the game's own settings stay
    // undeclared.
    const auto own = Host::Settings::Find("app.resources");
    if (const auto file = own ? OwnDeclarations(*own) : std::nullopt) {
        try {
            DeclareOwn(declared, *file);
        } catch (const Core::FormatError& failure) {
            throw Host::SettingError(Core::Format("{0}: {1}", *file, failure.what()));
        }
    }
    return declared;
}

const std::vector<Declared>& Declarations() {
    // Built on the first call, so the settings must be loaded by then, and a later change of
    // "app.resources" has no effect. The list is never freed, which keeps references to it valid
    // until the program ends. If building throws, the next call tries again.
    static const auto& declared = *new std::vector<Declared>(DeclaredSettings());
    return declared;
}

/// A known name as it would be for this one: "manifest.*" for "manfest.CHANNEL_ID" is "manifest.CHANNEL_ID".
std::string Instantiated(std::string_view known, std::string_view name) {
    const std::vector<std::string> parts = Core::Split(name, '.');
    std::vector<std::string> pattern = Core::Split(known, '.');
    for (size_t index = 0; index < pattern.size(); ++index) {
        if (pattern[index] != "*") continue;
        // A name with too few parts leaves the wildcard's place empty: "ads.debug.slot.*" for
        // "ads.debug" gives "ads.debug.slot.".
        pattern[index] = index < parts.size() ? parts[index] : "";
        // A wildcard at the end takes all the remaining parts: "ads.debug.slot.*" for
        // "ads.debgu.slot.main.left" gives "ads.debug.slot.main.left", so only the misspelt part
        // adds to the distance.
        if (index + 1 == pattern.size()) {
            for (size_t rest = index + 1; rest < parts.size(); ++rest) pattern[index] += "." + parts[rest];
        }
    }
    return Core::Join(pattern, ".");
}

/// Gathers what is wrong, so that one run names all of it.
class Faults {
public:
    // Only a SettingError becomes a line. Other exceptions pass through and end the whole check,
    // without the lines gathered so far.
    template <class Step>
    void Check(Step check) {
        try {
            check();
        } catch (const Host::SettingError& failure) {
            m_lines.emplace_back(failure.what());
        }
    }

    void Require(bool holds, std::string_view key, std::string_view form) {
        if (!holds)
            m_lines.push_back(Core::Format("The build configuration's \"{0}\" (build.{0}) must be {1}.", key, form));
    }

    // Must follow all the steps, as it reports only what has been gathered by then. A single fault
    // is thrown in its own words; several are put under a headline with their number.
    void ThrowAny() const {
        if (m_lines.size() == 1) throw Host::SettingError(m_lines.front());
        if (m_lines.empty()) return;
        std::string all = Core::Format("{0} settings will not do:", m_lines.size());
        for (const std::string& line : m_lines) all += "\n  " + line;
        throw Host::SettingError(all);
    }

private:
    std::vector<std::string> m_lines;
};

void CheckSecrets(Faults& faults) {
    faults.Check([] {
        // Lowering the case first lets a key in capital digits pass too.
        if (!Host::IsHash(Core::ToLower(Host::Settings::GetSecret("content.publicKey"))))
            throw Host::SettingError("The setting \"content.publicKey\" must be 64 hexadecimal digits.");
    });
    for (const auto& [name, size] : {std::pair("code.key", CodeKeySize), {"code.iv", Core::Aes::BlockSize}}) {
        faults.Check([&] {
            // The size counts bytes, not characters: 31 ASCII letters and one "é" make 33 bytes
            // and fail for "code.key".
            if (Host::Settings::GetSecret(name).size() != size) {
                throw Host::SettingError(Core::Format(
                    "The setting \"{0}\" must be a text of {1} bytes in UTF-8, as velko-pack keys makes it.", name,
                    size));
            }
        });
    }
    // Read only for the SettingError that this may throw; the value itself is not judged.
    faults.Check([] { static_cast<void>(Host::Settings::GetSecret("save.password")); });
}

void CheckBoot(Faults& faults) {
    Framework::GameAppConfigManager config;
    config.m_gameAppConfigData = Host::Resources::Load<Framework::GameAppConfigData>("boot/Config.asset.json");
    const int32_t serverType = config.GetInt(Names::ServerType);
    faults.Require(Framework::AppVersion::Parse(config.GetString(Names::Version)).has_value(), Names::Version,
                   "a version such as 1.4.0");
    faults.Require(serverType >= 1 && serverType <= 3, Names::ServerType, "1, 2 or 3");
    // The addresses depend on the type, so they are looked up only for a valid one: 1 reads
    // "server.debug.accountUrl" and its like, 2 and 3 read "server.release.accountUrl". With a
    // type of 7, the type is the only fault named, not four addresses as well.
    if (serverType >= 1 && serverType <= 3) {
        for (const char* address : {"accountUrl", "mailUrl", "chatHost", "chatUrl"}) {
            faults.Check([&] {
                static_cast<void>(Host::Settings::Get(
                    Core::Format("server.{0}.{1}", serverType == 1 ? "debug" : "release", address)));
            });
        }
    }

    // Built-in content ends the check here, so the CDN type and its address may then be anything.
    if (config.GetBool(Names::IsBuildIn)) return;
    const int32_t cdnType = config.GetInt(Names::CdnType);
    faults.Require(cdnType == 1 || cdnType == 3, Names::CdnType, "1 or 3");
    // The number is cast to the enum only once it is known to be 1 or 3. The address is fetched
    // for the error it may raise, and then dropped.
    if (cdnType == 1 || cdnType == 3) {
        faults.Check([&] {
            static_cast<void>(Framework::PathManager::Instance().GetCdnUrl(static_cast<Framework::CdnType>(cdnType)));
        });
    }
}

bool IsFile(const std::string& path) { return std::filesystem::is_regular_file(path); }

bool IsPackagedFile(const std::string& path) { return IsFile(path) || Host::Resources::Locate(path).has_value(); }

/// Empty when the value has its declared form; otherwise what it must be.
std::string FormFault(const Core::Value& form, std::string_view name) {
    const auto text = [&] { return Host::Settings::Get(name); };
    if (form.Is<Core::Value::List>()) {
        const auto& allowed = form.As<Core::Value::List>();
        // Read as a JSON value rather than as text, so that the list may hold numbers or booleans
        // as well.
        const Core::Value value = [&] {
            Core::Value held;
            static_cast<void>(Host::Settings::Read(name, Core::Slot::Of(held)));
            return held;
        }();
        if (std::ranges::find(allowed, value) != allowed.end()) return {};
        std::vector<std::string> words;
        // The message names the texts among the allowed values; the others are accepted without
        // being listed.
        for (const Core::Value& each : allowed)
            if (each.Is<std::string>()) words.push_back(each.As<std::string>());
        return "one of " + Core::Join(words, ", ");
    }
    // A value that cannot be read as a number ends as an empty result, so that the caller can
    // answer "a number" in the same manner as for the other kinds.
    const auto number = [&]() -> std::optional<double> {
        try {
            return Host::Settings::Find<double>(name);
        } catch (const Host::SettingError&) {
            return std::nullopt;
        }
    };
    if (form.Is<Core::Value::Map>()) return Host::Settings::RangeFault(form, name);
    const std::string& kind = form.As<std::string>();
    if (kind == "number") return number() ? "" : "a number";
    if (kind == "file") return IsFile(text()) ? "" : "a file that exists";
    if (kind == "folder") return std::filesystem::is_directory(text()) ? "" : "a folder that exists";
    // Each part between colons must exist, on disk or among the packaged files: "a.json:b.json"
    // checks both.
    if (kind == "files")
        return std::ranges::all_of(Core::Split(text(), ':'), IsPackagedFile) ? "" : "files that exist, joined by ':'";
    if (kind == "language") {
        const auto known = Core::Split(Languages, ' ');
        return std::ranges::find(known, text()) != known.end() ? ""
                                                               : "a language that a device reports, such as English";
    }
    // "text" ends here, since there is nothing about it to check.
    return {};
}

void CheckForms(Faults& faults) {
    for (const std::string& name : Host::Settings::Names()) {
        const auto declared = std::ranges::find_if(
            Declarations(), [&](const Declared& each) { return Core::MatchesWildcards(name, each.name); });
        // Only settings that were given are looked at, and one that matches no declaration is left
        // to WarnOfStrangers.
        if (declared == Declarations().end()) continue;
        faults.Check([&] {
            if (const std::string fault = FormFault(declared->form, name); !fault.empty())
                throw Host::SettingError(Core::Format("The setting \"{0}\" must be {1}.", name, fault));
        });
    }
}

void WarnOfStrangers() {
    for (const std::string& name : Host::Settings::Names()) {
        const auto stranger = FindStranger(name);
        // A name that resembles nothing known is passed over in silence, since it may not be meant
        // for the player at all.
        if (!stranger || !stranger->seemsMeant) continue;
        Core::Console::Warning(Core::Format(
            "The setting \"{0}\" is read by nothing. The nearest that is read is \"{1}\".", name, stranger->nearest));
    }
}

}  // namespace

std::span<const std::string> KnownSettings() {
    // Never freed, so the span that is returned stays valid for callers that keep it. Patterns are
    // listed as they were declared, with their wildcards.
    static const auto& names = *new auto([] {
        std::vector<std::string> all;
        for (const Declared& each : Declarations()) all.push_back(each.name);
        return all;
    }());
    return names;
}

std::optional<Stranger> FindStranger(std::string_view name) {
    const auto known = KnownSettings();
    if (std::ranges::any_of(known, [&](const std::string& pattern) { return Core::MatchesWildcards(name, pattern); }))
        return std::nullopt;

    // The family is the part before the first dot; a name without a dot is its own family, as
    // substr then takes the whole text.
    const auto familyOf = [](std::string_view text) { return text.substr(0, text.find('.')); };
    const bool ofAFamily =
        std::ranges::any_of(known, [&](const auto& pattern) { return familyOf(pattern) == familyOf(name); });
    Stranger stranger;
    size_t shortest = SIZE_MAX;
    for (const std::string& pattern : known) {
        // Once the family is known, only its members compete, so that "cdn.relese" is not matched
        // with a name from elsewhere that happens to be shorter or closer.
        if (ofAFamily && familyOf(pattern) != familyOf(name)) continue;
        const std::string candidate = Instantiated(pattern, name);
        // The strict comparison lets the first declared name win a tie. Distance is measured to
        // the filled-in pattern, as a bare "*" would count every letter it stands for as a
        // mistake.
        if (const size_t distance = Core::EditDistance(name, candidate); distance < shortest) {
            shortest = distance;
            stranger.nearest = candidate;
        }
    }
    // Either sign is enough. "cnd.debug" has no known family, but is within two edits of
    // "cdn.debug" and is reported; "mytool.colour" is neither related nor near, and is not.
    stranger.seemsMeant = ofAFamily || shortest <= 2;
    return stranger;
}

void CheckSettings() {
    Faults faults;
    CheckForms(faults);
    CheckSecrets(faults);
    CheckBoot(faults);
    // Comes before ThrowAny, so that the hints on misspelt names are printed even when the check
    // fails.
    WarnOfStrangers();
    faults.ThrowAny();
}

}  // namespace Player
