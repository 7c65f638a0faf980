#pragma once

#include "Framework/Runtime/Basic/NetWork/INetWorkManager.h"

namespace HotFix {

/// Carries what `GameApp::NetWork->Send` is given: the message in Base64, sealed, in a POST. The sample's server
/// answers with a message of the same type. After a failure the callback gets null.
class Transport final : public Framework::NetWork::INetWorkManager {
public:
    void SetData(const std::string& url, int32_t version, Framework::NetWork::NetWorkUsingType usingType) override;
    bool IsNetConnect() override;
    Host::Routine SendWebRequest(Framework::NetWork::NetWorkSendData data, int32_t tryTime) override;
    void HandleCommonData(const Framework::NetWork::MessagePtr& /*msg*/) override {}

private:
    std::string m_url;
};

}  // namespace HotFix
