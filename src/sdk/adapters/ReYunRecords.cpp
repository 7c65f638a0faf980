/*
 * Finds an app's entry in the configuration by comparing package names in list order, and takes
 * its key from there.
 */
#include "sdk/adapters/ReYunRecords.h"

#include <algorithm>

#include "host/system/Application.h"

namespace Velko::Adapters {

std::optional<ReYunConfig> ReYunConfigData::GetConfig(const std::string& packageName) const {
    const std::string wanted = packageName.empty() ? Host::Application::Identifier() : packageName;
    const auto found = std::ranges::find(configs, wanted, &ReYunConfig::packageName);
    // Returns a copy, so the result does not depend on `configs` staying unchanged.
    return found == configs.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> ReYunConfigData::GetAppKey(const std::string& packageName) const {
    const auto config = GetConfig(packageName);
    return config && !config->appkey.empty() ? std::optional(config->appkey) : std::nullopt;
}

}  // namespace Velko::Adapters
