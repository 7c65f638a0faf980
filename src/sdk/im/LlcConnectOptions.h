#pragma once

#include <optional>
#include <string>

#include "core/Delegate.h"
#include "sdk/im/LlcFrames.h"

namespace VelkoSDK::Llc {

/// Code 0 with a token is a success. For any thread.
using LlcTokenCallback = Core::Delegate<void(int32_t code, const std::string& token, const std::string& error)>;

/// Fetches a new token once the server has refused the current one.
using LlcTokenDelgate = Core::Delegate<void(LlcTokenCallback complete)>;
using LlcTimestampDelgate = Core::Delegate<int64_t()>;

struct LlcConnectOptions {
    std::string RequestUrl;      ///< Of the WebSocket.
    std::string HttpRequestUrl;  ///< The base of the HTTPS API.
    std::string UserId;
    std::string Token;
    LlcTokenDelgate TokenDelgate;      ///< May be empty.
    LlcTimestampDelgate TimeDelegate;  ///< Not read.
    std::string ClientVersionInfo;     ///< JSON text for the handshake; by default the app's and the system's version.
    bool NoWaitForConnectSignal = false;  ///< Log in when the socket opens, and not after the server's "connected".
    std::optional<LlcLoginClientInfo> LoginClientInfo;
};

// This is what tracking shows, so the token is no part of it.
VELKO_RECORD(LlcConnectOptions, RequestUrl, HttpRequestUrl, UserId, ClientVersionInfo, NoWaitForConnectSignal,
             LoginClientInfo)

}  // namespace VelkoSDK::Llc
