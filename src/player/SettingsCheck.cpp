#include "player/SettingsCheck.h"

#include "Framework/Runtime/Basic/Base/PathManager.h"
#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/AppVersion.h"
#include "host/assets/Resources.h"
#include "host/net/NetworkSettings.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"

namespace Player {
namespace {

namespace Names = Framework::GameAppConfigNames;

void Require(bool holds, std::string_view key, std::string_view form) {
    if (!holds)
        throw Host::SettingError(Core::Format("The build configuration's \"{0}\" (build.{0}) must be {1}.", key, form));
}

}  // namespace

void CheckSettings() {
    static_cast<void>(Host::Application::InternetReachability());
    static_cast<void>(Host::Application::Platform());
    static_cast<void>(Host::NetworkSettings::Read());
    for (const char* secret : {"content.publicKey", "code.key", "code.iv", "save.password"}) {
        static_cast<void>(Host::Settings::GetSecret(secret));
    }

    Framework::GameAppConfigManager config;
    config.m_gameAppConfigData = Host::Resources::Load<Framework::GameAppConfigData>("boot/Config.asset.json");
    const int32_t serverType = config.GetInt(Names::ServerType);
    Require(Framework::AppVersion::Parse(config.GetString(Names::Version)).has_value(), Names::Version,
            "a version such as 1.4.0");
    Require(serverType >= 1 && serverType <= 3, Names::ServerType, "1, 2 or 3");
    for (const char* address : {"accountUrl", "mailUrl", "chatHost", "chatUrl"}) {
        static_cast<void>(
            Host::Settings::Get(Core::Format("server.{0}.{1}", serverType == 1 ? "debug" : "release", address)));
    }

    if (config.GetBool(Names::IsBuildIn)) return;
    const int32_t cdnType = config.GetInt(Names::CdnType);
    Require(cdnType == 1 || cdnType == 3, Names::CdnType, "1 or 3");
    static_cast<void>(Framework::PathManager::Instance().GetCdnUrl(static_cast<Framework::CdnType>(cdnType)));
}

}  // namespace Player
