#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"

#include "core/text/Parse.h"
#include "host/system/Settings.h"

namespace Framework {

VELKO_DESCRIBE(GameAppConfigManager, Host::Component) { VELKO_FIELDS(m_gameAppConfigData); }

bool GameAppConfigManager::GetBool(std::string_view key) const { return GetString(key) == "True"; }

int32_t GameAppConfigManager::GetInt(std::string_view key) const {
    return Core::ParseNumber<int32_t>(GetString(key)).value_or(-1);
}

std::string GameAppConfigManager::GetString(std::string_view key) const {
    if (auto setting = Host::Settings::Find(Core::Format("build.{0}", key))) return std::move(*setting);
    return m_gameAppConfigData ? m_gameAppConfigData->GetConfigInfo(key) : "";
}

}  // namespace Framework
