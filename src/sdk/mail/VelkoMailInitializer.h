#pragma once

#include <optional>
#include <string>

#include "sdk/tool/VelkoSDKInitializer.h"

namespace Velko::Mail {

/// Initialises the mail client from the SDK's configuration entry "VelkoMailConfig", and keeps its user, language and
/// protocol version up to date. The game registers it.
class VelkoMailInitializer : public VelkoSDKInitializer {
    VELKO_CLASS(VelkoMailInitializer);

public:
    struct VelkoMailConfig {
        std::string url;
        std::optional<std::string> netVersion;
        std::optional<std::string> storeChannel;
    };

    [[nodiscard]] std::vector<std::string> eventList() const override;
    void ReceiveEventMessage(const std::string& key, const Core::Value& data) override;
};
VELKO_RECORD(VelkoMailInitializer::VelkoMailConfig, url, netVersion, storeChannel)

}  // namespace Velko::Mail
