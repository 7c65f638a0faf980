#pragma once

#include "backend/Server.h"
#include "core/reflection/Value.h"

namespace Backend {

struct ServiceOptions {
    Core::Path cdn;           ///< The published content.
    Core::Value::Map config;  ///< The remote configuration, to which each answer adds "ServerTime".
};

/// Puts a game's back ends on the server: the content at "/cdn/", `Accounts` at "/game/login", `MailService` and
/// `ChatService`. They keep what they know in memory, for as long as the server stands.
void AddServices(Server& server, const ServiceOptions& options);

/// Every setting that points a player at those services, whatever its server kind. The server must speak TLS, under a
/// certificate for localhost whose root is in `caFile`.
[[nodiscard]] Core::Value::Map PlayerSettings(const Server& server, const Core::Path& caFile);

}  // namespace Backend
