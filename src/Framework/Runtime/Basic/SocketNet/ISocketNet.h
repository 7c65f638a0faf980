#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Framework::SocketNet {

/// The game's side of the long connection, as the application sees it.
class ISocketGameProxyBase {
public:
    virtual ~ISocketGameProxyBase() = default;

    /// It has been installed; and it has been removed or replaced.
    virtual void OnInit() = 0;
    virtual void OnUnInit() = 0;

    virtual void SetSocketGroup(int32_t kind, const std::string& groupName) = 0;
};

/// The application's long connection. Main thread only.
class ISocketNet {
public:
    virtual ~ISocketNet() = default;

    virtual bool Init() = 0;
    virtual void DeInit() = 0;

    /// Null when none is installed.
    [[nodiscard]] virtual std::shared_ptr<ISocketGameProxyBase> GameProxy() const = 0;
    [[nodiscard]] virtual bool Connected() const = 0;

    /// Reconnects when that is needed. The reason is for the log.
    virtual void CheckReconnect(const std::string& whyneed) = 0;

    /// Whether the user is logged in on the connection.
    [[nodiscard]] virtual bool LoginSuccess() const = 0;

    virtual void SetClientInfo(const std::string& clientVersion) = 0;

    /// Passed on to the proxy.
    virtual void SetSocketGroup(int32_t kind, const std::string& groupName) = 0;

    /// Replaces the proxy; null removes it.
    virtual void SetSocketGameHandler(std::shared_ptr<ISocketGameProxyBase> proxy) = 0;

    /// Logs the user in on the connection, after the game's own login.
    virtual void SetTokenAfterLogin(int64_t userid, const std::string& token) = 0;
};

}  // namespace Framework::SocketNet
