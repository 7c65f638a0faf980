#include "player/SettingsCheck.h"

#include <algorithm>
#include <vector>

#include "Framework/Runtime/Basic/Base/PathManager.h"
#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/AppVersion.h"
#include "core/Console.h"
#include "core/crypto/Aes.h"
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

std::vector<std::string> MakeKnownSettings() {
    // As docs/publishing.md lists them; "*" is the part that varies.
    std::vector<std::string> names = Core::Split(
        "content.publicKey cdn.debug cdn.release store.AppStore store.AppStore_CN store.GoogleStore package.host "
        "package.toutiaoHost package.toutiaoId app.resources net.connectSeconds net.stallSeconds "
        "net.lowestBytesPerSecond net.maxBodyBytes net.maxMessageBytes tls.caFile net.serverPublicKey "
        "net.clientPrivateKey code.key code.iv save.password "
        "audio.driver socket.host app.identifier app.version app.platform device.model device.language "
        "net.reachability build.* ui.fonts screen.insetTop screen.insetBottom render.sortingLayers store.clientId "
        "store.clientToken prefs.key prefs.iv app.versionCode manifest.* property.* permission.* web.loginUrl "
        "web.policyUrl web.feedbackUrl ads.production.appId ads.production.slot.* ads.debug.appId ads.debug.slot.* "
        "sample.script sample.restarts sample.screenshots",
        ' ');
    // Pre-release has addresses of its own only for these two, and takes the others from release.
    for (const char* address : {"gameUrl", "battleUrl"})
        names.push_back(Core::Format("server.preRelease.{0}", address));
    for (const char* kind : {"debug", "release"}) {
        for (const char* address :
             {"gameUrl", "battleUrl", "battleRecordUrl", "chatHost", "chatUrl", "mailUrl", "accountUrl"}) {
            names.push_back(Core::Format("server.{0}.{1}", kind, address));
        }
    }
    return names;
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
    static const auto& names = *new std::vector<std::string>(MakeKnownSettings());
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
    CheckSecrets(faults);
    CheckBoot(faults);
    faults.ThrowAny();
    WarnOfStrangers();
}

}  // namespace Player
