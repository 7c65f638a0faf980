#pragma once

#include <optional>

#include "Framework/Runtime/Basic/SocketNet/ISocketNet.h"

namespace Framework::SocketNet {

/// The long connection over the chat client, at the addresses that `GameApp::NetWork` gives. The client outlives the
/// adapter, and reconnects by itself.
class SocketNet_VelkoImAdapter : public ISocketNet {
public:
    /// False when the client refuses the addresses, or one is missing.
    bool Init() override;

    /// The proxy stays installed.
    void DeInit() override;

    [[nodiscard]] std::shared_ptr<ISocketGameProxyBase> GameProxy() const override { return mGameProxy; }

    /// Both tell whether the chat user is authorised.
    [[nodiscard]] bool Connected() const override;
    [[nodiscard]] bool LoginSuccess() const override { return Connected(); }

    /// Only logs.
    void CheckReconnect(const std::string& whyneed) override;

    void SetClientInfo(const std::string& clientVersion) override;
    void SetSocketGroup(int32_t kind, const std::string& groupName) override;
    void SetSocketGameHandler(std::shared_ptr<ISocketGameProxyBase> proxy) override;

    /// Does nothing while that user is authorised with that token.
    void SetTokenAfterLogin(int64_t userid, const std::string& token) override;

private:
    std::shared_ptr<ISocketGameProxyBase> mGameProxy;
    int64_t mUserID = 0;
    std::string mToken;
    std::optional<std::string> mClientVersion;
};

}  // namespace Framework::SocketNet
