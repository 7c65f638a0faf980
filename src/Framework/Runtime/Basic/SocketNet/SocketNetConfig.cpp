/*
 * Describes the asset's four stored fields and picks the host: a non-empty `Host` wins over the
 * setting.
 */
#include "Framework/Runtime/Basic/SocketNet/SocketNetConfig.h"

#include "host/system/Settings.h"

namespace Framework::SocketNet {

VELKO_DESCRIBE(SocketNetConfig, Host::Asset) { VELKO_FIELDS(Host, Port, DebugHost, DebugPort); }

std::string SocketNetConfig::GetHost() const { return Host.empty() ? Host::Settings::Get("socket.host") : Host; }

}  // namespace Framework::SocketNet
