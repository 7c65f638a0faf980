#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/assets/Asset.h"

namespace Framework::SocketNet {

/// Where the raw socket client connects to: the packaged file "socket_config.asset.json". Without a host it is
/// the setting "socket.host". The debug pair is for a game's own use.
class SocketNetConfig : public Host::Asset {
    VELKO_CLASS(SocketNetConfig);

public:
    static constexpr std::string_view Config_Resources_PATH = "socket_config";
    static constexpr std::string_view Config_PATH = "Assets/Resources/socket_config.asset";

    /// Without a host of its own, a missing setting is a `SettingError`.
    [[nodiscard]] std::string GetHost() const;
    [[nodiscard]] uint32_t GetPort() const { return Port; }

    std::string Host;
    uint32_t Port = 80;
    std::string DebugHost;
    uint32_t DebugPort = 80;
};

}  // namespace Framework::SocketNet
