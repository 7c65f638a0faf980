/*
 * Carries the configuration exchange as plain structs, with the fields of each serialized record
 * listed to the JSON code right after it. The request goes out with the client's data and a local
 * time. The answer wraps the configuration as text inside its own JSON, so that text has to be
 * parsed a second time by whoever receives it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/reflection/Json.h"
#include "sdk/base/Base/AbSingleton.h"
#include "sdk/base/Data/ClientData.h"
#include "sdk/base/Net/ServiceRecords.h"

namespace VelkoSDK::CloudConfig {

using Velko::Base::AbSingleton;

struct CloudConfig {
    static constexpr const char* KEY_CLOUD_CONFIG = "velko.cloud.config";
    static constexpr bool is_enc = false;
};

struct CloudConfigRequest : Velko::Base::VelkoRequest::Request {
    [[nodiscard]] std::string GetPath() const override { return "api/v1/config"; }

    ClientData clientData;
    int64_t timestamp = 0;  ///< The service expects the local clock's ticks since year 1, and not Unix time.
};
VELKO_DERIVED_RECORD(CloudConfigRequest, Velko::Base::VelkoRequest::Request, clientData, timestamp)

struct CloudConfigData {
    std::string jsonStr;  ///< The configuration, as the text of a JSON object.
};
VELKO_RECORD(CloudConfigData, jsonStr)

struct CloudConfigResponse : Velko::Base::VelkoResponse::Response {
    CloudConfigData data;
};
VELKO_DERIVED_RECORD(CloudConfigResponse, Velko::Base::VelkoResponse::Response, data)

struct ServerConfig {
    std::string china;
    std::string global;
};
VELKO_RECORD(ServerConfig, china, global)

struct IdentityRewardItem {
    // Goes by the amount alone: an item with a valid id but an amount of 0 or less still counts as
    // empty.
    [[nodiscard]] bool IsEmpty() const { return amount <= 0; }
    // Defined below the record macro, because serializing the item needs its field list to be
    // declared first.
    [[nodiscard]] std::string ToString() const;

    int32_t id = 0;
    int32_t amount = 0;
    int32_t itemType = 0;
    int32_t quality = 0;
    std::string iconSpriteName;
    std::string iconAtlasName;
    std::string qualitySpriteName;
    std::string qualityAtlasName;
};
VELKO_RECORD(IdentityRewardItem, id, amount, itemType, quality, iconSpriteName, iconAtlasName, qualitySpriteName,
             qualityAtlasName)

inline std::string IdentityRewardItem::ToString() const { return Core::Json::Serialize(*this); }

}  // namespace VelkoSDK::CloudConfig
