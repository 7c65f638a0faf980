#pragma once

#include <cstdint>
#include <string>

#include "core/reflection/Reflection.h"

namespace VelkoSDK::CloudConfig {

/// The client, as it is described to the remote-configuration service.
struct ClientData {
    /// From the registry's abilities and the host.
    [[nodiscard]] static ClientData Build();

    std::string deviceId;
    std::string appVersion;
    int32_t os = 0;
    int32_t channelId = 0;
    std::string appLanguage;
    std::string appBundle;
    std::string osVersion;
    std::string deviceModel;
};
VELKO_RECORD(ClientData, deviceId, appVersion, os, channelId, appLanguage, appBundle, osVersion, deviceModel)

}  // namespace VelkoSDK::CloudConfig

namespace Velko::Base {

/// Facts about the client, for the game to fill and to read.
struct ClientDataHelper {
    std::string deviceId;
    std::string appVersion;
    std::string osVersion;
    std::string appLanguage;
    std::string systemLanguage;
    std::string appBundle;
    std::string deviceModel;
    std::string advertisementId;
    std::string analyticsDistinctId;
    int32_t channelId = 0;
    int32_t packageId = 0;
    int32_t os = 0;
    std::string appLocalVersion;
    std::string countryCode;
};
VELKO_RECORD(ClientDataHelper, deviceId, appVersion, osVersion, appLanguage, systemLanguage, appBundle, deviceModel,
             advertisementId, analyticsDistinctId, channelId, packageId, os, appLocalVersion, countryCode)

}  // namespace Velko::Base
