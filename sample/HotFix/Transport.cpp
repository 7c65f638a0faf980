/*
 * Posts a message and hands the decoded answer to the callback. The answer is unwrapped in the
 * reverse order of the request: unsealed, taken out of Base64, parsed. `SetData` has to come
 * first, unless a request brings its own address.
 */
#include "Transport.h"

#include <google/protobuf/message_lite.h>

#include "Framework/Runtime/Basic/Aes/NetEnc.h"
#include "View.h"
#include "host/net/Http.h"
#include "host/system/Application.h"

namespace HotFix {

using namespace Framework::NetWork;

void Transport::SetData(const std::string& url, int32_t /*version*/, NetWorkUsingType /*usingType*/) { m_url = url; }

bool Transport::IsNetConnect() { return Host::Application::InternetReachability() != Host::NetworkReachability::None; }

Host::Routine Transport::SendWebRequest(NetWorkSendData data, int32_t /*tryTime*/) {
    std::optional<NetworkWait> wait;
    if (data.m_isShowMask) wait.emplace();
    const Host::HttpResponse response = co_await Host::Http::Send(
        {.url = data.replaceUrl.value_or(m_url) + "/echo",
         .method = "POST",
         .headers = {{"Content-Type", NetEnc::getContentType()}},
         .body = NetEnc::encContent(Core::ToBase64(Core::AsBytes(data.m_message->SerializeAsString())))});
    // Takes the overlay down before the callback runs. On an early exit, the destructor of `wait`
    // does it.
    wait.reset();

    // An empty message of the request's own type, to parse into.
    const MessagePtr answer(data.m_message->New());
    bool isRead = false;
    if (response.Succeeded()) {
        Core::Guarded([&] {
            const Core::Bytes bytes = Core::FromBase64(NetEnc::decContent(response.body));
            // Stays false if a step of the decoding throws.
            isRead = answer->ParseFromString(std::string(Core::AsText(bytes)));
        });
    }
    if (data.m_callBack) data.m_callBack(isRead ? answer : nullptr);
}

}  // namespace HotFix
