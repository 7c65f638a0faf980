#include "player/SettingsCheck.h"

#include <algorithm>
#include <cmath>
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
#include "host/net/NetworkSettings.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"

namespace Player {
namespace {

namespace Names = Framework::GameAppConfigNames;

/// The length in bytes of the key of the code assets, as velko-pack makes it.
constexpr size_t CodeKeySize = 32;

/// The settings that the framework reads, each with the form of its value, in the form that a game
/// declares its own in: a JSON object of names, where "*" stands for any text, and of forms. A form is "text",
/// "number",
/// {"number": [LOW, HIGH]}, {"whole": [LOW, HIGH]}, "file", "folder", "files" (joined by ':', absolute or packaged) or
/// a list of the values allowed. The network's settings, the platform, the secrets and the build configuration have
/// checks of their own below.
constexpr std::string_view FrameworkSettings = R"({
    "content.publicKey": "text", "cdn.debug": "text", "cdn.release": "text", "store.AppStore": "text",
    "store.AppStore_CN": "text", "store.GoogleStore": "text", "package.host": "text", "package.toutiaoHost": "text",
    "package.toutiaoId": "text", "app.resources": "folder",
    "net.connectSeconds": "number", "net.stallSeconds": "number", "net.lowestBytesPerSecond": "number",
    "net.maxBodyBytes": "number", "net.maxMessageBytes": "number", "tls.caFile": "file",
    "net.serverPublicKey": "text", "net.clientPrivateKey": "text", "code.key": "text", "code.iv": "text",
    "save.password": "text", "audio.driver": "text", "socket.host": "text", "app.identifier": "text",
    "app.version": "text", "app.platform": "text", "device.model": "text", "device.language": "language",
    "net.reachability": "text", "build.Version": "text", "build.VersionCode": "text", "build.ChannelName": "text",
    "build.ServerType": "text", "build.CdnType": "text", "build.IsBuildIn": "text", "build.IsLoadHost": "text",
    "ui.fonts": "files", "screen.insetTop": {"number": [0, 100000]}, "screen.insetBottom": {"number": [0, 100000]},
    "render.sortingLayers": "text", "store.clientId": "text", "store.clientToken": "text", "prefs.key": "text",
    "prefs.iv": "text", "app.versionCode": {"whole": [0, 2147483647]}, "manifest.*": "text", "property.*": "text",
    "permission.*": ["granted", "denied", "never"], "web.loginUrl": "text", "web.policyUrl": "text",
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

struct Declared {
    std::string name;
    Core::Value form;
};

void Declare(std::vector<Declared>& into, std::string_view json, std::string_view source) {
    const Core::Value table = Core::Json::Parse(json);
    if (!table.Is<Core::Value::Map>())
        throw Host::SettingError(Core::Format("{0}: the declared settings must be one JSON object.", source));
    for (const auto& [name, form] : table.As<Core::Value::Map>()) into.push_back({name, form});
}

std::vector<Declared> DeclaredSettings() {
    std::vector<Declared> declared;
    Declare(declared, FrameworkSettings, "the framework");
    const auto own = Host::Settings::Find("app.resources");
    if (const Core::Path file = own ? Core::Path(*own) / GameSettingsFile : Core::Path(); own && exists(file)) {
        try {
            Declare(declared, Core::AsText(Core::ReadFile(file)), file.string());
        } catch (const Core::FormatError& failure) {
            throw Host::SettingError(Core::Format("{0}: {1}", file, failure.what()));
        }
    }
    return declared;
}

const std::vector<Declared>& Declarations() {
    static const auto& declared = *new std::vector<Declared>(DeclaredSettings());
    return declared;
}

/// A known name as it would be for this one: "manifest.*" for "manfest.CHANNEL_ID" is "manifest.CHANNEL_ID".
std::string Instantiated(std::string_view known, std::string_view name) {
    const std::vector<std::string> parts = Core::Split(name, '.');
    std::vector<std::string> pattern = Core::Split(known, '.');
    for (size_t index = 0; index < pattern.size(); ++index) {
        if (pattern[index] != "*") continue;
        pattern[index] = index < parts.size() ? parts[index] : "";
        if (index + 1 == pattern.size()) {
            for (size_t rest = index + 1; rest < parts.size(); ++rest) pattern[index] += "." + parts[rest];
        }
    }
    return Core::Join(pattern, ".");
}

/// Gathers what is wrong, so that one run names all of it.
class Faults {
public:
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
        if (!Host::IsHash(Core::ToLower(Host::Settings::GetSecret("content.publicKey"))))
            throw Host::SettingError("The setting \"content.publicKey\" must be 64 hexadecimal digits.");
    });
    for (const auto& [name, size] : {std::pair("code.key", CodeKeySize), {"code.iv", Core::Aes::BlockSize}}) {
        faults.Check([&] {
            if (Host::Settings::GetSecret(name).size() != size) {
                throw Host::SettingError(Core::Format(
                    "The setting \"{0}\" must be a text of {1} bytes in UTF-8, as velko-pack keys makes it.", name,
                    size));
            }
        });
    }
    faults.Check([] { static_cast<void>(Host::Settings::GetSecret("save.password")); });
}

void CheckBoot(Faults& faults) {
    Framework::GameAppConfigManager config;
    config.m_gameAppConfigData = Host::Resources::Load<Framework::GameAppConfigData>("boot/Config.asset.json");
    const int32_t serverType = config.GetInt(Names::ServerType);
    faults.Require(Framework::AppVersion::Parse(config.GetString(Names::Version)).has_value(), Names::Version,
                   "a version such as 1.4.0");
    faults.Require(serverType >= 1 && serverType <= 3, Names::ServerType, "1, 2 or 3");
    if (serverType >= 1 && serverType <= 3) {
        for (const char* address : {"accountUrl", "mailUrl", "chatHost", "chatUrl"}) {
            faults.Check([&] {
                static_cast<void>(Host::Settings::Get(
                    Core::Format("server.{0}.{1}", serverType == 1 ? "debug" : "release", address)));
            });
        }
    }

    if (config.GetBool(Names::IsBuildIn)) return;
    const int32_t cdnType = config.GetInt(Names::CdnType);
    faults.Require(cdnType == 1 || cdnType == 3, Names::CdnType, "1 or 3");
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
        const Core::Value value = [&] {
            Core::Value held;
            static_cast<void>(Host::Settings::Read(name, Core::Slot::Of(held)));
            return held;
        }();
        if (std::ranges::find(allowed, value) != allowed.end()) return {};
        std::vector<std::string> words;
        for (const Core::Value& each : allowed)
            if (each.Is<std::string>()) words.push_back(each.As<std::string>());
        return "one of " + Core::Join(words, ", ");
    }
    const auto number = [&]() -> std::optional<double> {
        try {
            return Host::Settings::Find<double>(name);
        } catch (const Host::SettingError&) {
            return std::nullopt;
        }
    };
    if (form.Is<Core::Value::Map>()) {
        const auto& [kind, range] = *form.As<Core::Value::Map>().begin();
        const auto& bounds = range.As<Core::Value::List>();
        const double low = bounds.at(0).To<double>();
        const double high = bounds.at(1).To<double>();
        const auto value = number();
        const bool whole = kind == "whole";
        if (value && *value >= low && *value <= high && (!whole || std::trunc(*value) == *value)) return {};
        return Core::Format("{0} from {1} to {2}", whole ? "a whole number" : "a number", low, high);
    }
    const std::string& kind = form.As<std::string>();
    if (kind == "number") return number() ? "" : "a number";
    if (kind == "file") return IsFile(text()) ? "" : "a file that exists";
    if (kind == "folder") return std::filesystem::is_directory(text()) ? "" : "a folder that exists";
    if (kind == "files")
        return std::ranges::all_of(Core::Split(text(), ':'), IsPackagedFile) ? "" : "files that exist, joined by ':'";
    if (kind == "language") {
        const auto known = Core::Split(Languages, ' ');
        return std::ranges::find(known, text()) != known.end() ? ""
                                                               : "a language that a device reports, such as English";
    }
    return {};
}

void CheckForms(Faults& faults) {
    for (const std::string& name : Host::Settings::Names()) {
        const auto declared = std::ranges::find_if(
            Declarations(), [&](const Declared& each) { return Core::MatchesWildcards(name, each.name); });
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
        if (!stranger || !stranger->seemsMeant) continue;
        Core::Console::Warning(Core::Format(
            "The setting \"{0}\" is read by nothing. The nearest that is read is \"{1}\".", name, stranger->nearest));
    }
}

}  // namespace

std::span<const std::string> KnownSettings() {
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

    const auto familyOf = [](std::string_view text) { return text.substr(0, text.find('.')); };
    const bool ofAFamily =
        std::ranges::any_of(known, [&](const auto& pattern) { return familyOf(pattern) == familyOf(name); });
    Stranger stranger;
    size_t shortest = SIZE_MAX;
    for (const std::string& pattern : known) {
        if (ofAFamily && familyOf(pattern) != familyOf(name)) continue;
        const std::string candidate = Instantiated(pattern, name);
        if (const size_t distance = Core::EditDistance(name, candidate); distance < shortest) {
            shortest = distance;
            stranger.nearest = candidate;
        }
    }
    stranger.seemsMeant = ofAFamily || shortest <= 2;
    return stranger;
}

void CheckSettings() {
    Faults faults;
    faults.Check([] { static_cast<void>(Host::Application::InternetReachability()); });
    faults.Check([] { static_cast<void>(Host::Application::Platform()); });
    faults.Check([] { static_cast<void>(Host::NetworkSettings::Read()); });
    CheckForms(faults);
    CheckSecrets(faults);
    CheckBoot(faults);
    WarnOfStrangers();
    faults.ThrowAny();
}

}  // namespace Player
