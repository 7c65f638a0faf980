#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Delegate.h"
#include "core/Enum.h"
#include "host/loop/Routine.h"

namespace google::protobuf {
class MessageLite;
}

namespace Framework::NetWork {

enum class NetWorkUsingType : int32_t { Debug = 1, PreRelease, Release };
VELKO_ENUM(NetWorkUsingType, Debug, PreRelease, Release)

using MessagePtr = std::shared_ptr<google::protobuf::MessageLite>;
using ResponseCallback = Core::Delegate<void(const MessagePtr& response)>;

/// One request, with the caller's wishes for the transport.
struct NetWorkSendData {
    void Clear() { *this = {}; }

    MessagePtr m_message;
    ResponseCallback m_callBack;
    bool m_isShowMask = false;
    bool m_isCache = false;
    bool m_isShowError = true;
    std::string m_key;
    std::optional<std::string> replaceUrl;  ///< None for the transport's own address.
};

/// The transport of the game's requests, which the game supplies. Main thread only.
class INetWorkManager {
public:
    virtual ~INetWorkManager() = default;

    /// Called once, when it is installed.
    virtual void SetData(const std::string& url, int32_t version, NetWorkUsingType usingType) = 0;
    virtual bool IsNetConnect() = 0;

    /// Sends the message and calls its callback with the response. The transport is kept alive while this runs.
    virtual Host::Routine SendWebRequest(NetWorkSendData data, int32_t tryTime) = 0;

    /// Takes the data that is common to all responses.
    virtual void HandleCommonData(const MessagePtr& msg) = 0;
};

}  // namespace Framework::NetWork
