#include "sdk/base/native/AndroidNative.h"

#include <mutex>

#include "core/reflection/Json.h"
#include "host/platform/PlatformBridge.h"
#include "sdk/base/Base/MainThreadTaskQueue.h"
#include "sdk/base/Events/VelkoEventManagerV1.h"
#include "sdk/tool/MaskSecrets.h"

namespace VelkoSDK::VelkoNative::Runtime {
namespace {

using Velko::MaskSecrets;
using Velko::Base::MainThreadTaskQueue;

/// Any thread may call the hub while the main one binds it.
struct BoundHub {
    std::mutex lock;
    Host::PlatformObject::Pointer apiClass;  ///< Null until the hub is bound.
};

BoundHub& Hub() {
    static auto& hub = *new BoundHub;
    return hub;
}

Host::PlatformObject::Pointer ApiClass() {
    const std::lock_guard locked(Hub().lock);
    return Hub().apiClass;
}

template <class Result>
Result CallHub(Result unbound, std::string_view method, auto... arguments) {
    const auto hub = ApiClass();
    return hub ? hub->Call<Result>(method, arguments...) : unbound;
}

void QueueResult(auto onResult, auto result) {
    if (onResult) MainThreadTaskQueue::EnqueueTask([onResult, result] { onResult(result); });
}

void LogAnswer(std::string_view kind, int32_t code, std::string_view msg) {
    Core::Console::Log(Core::Format("{0} code:{1} msg:{2}", kind, code, MaskSecrets(msg)));
}

/// Each kind of request counts from 0.
template <class Request>
uint32_t NextRequestId() {
    static uint32_t mCounter = 0;
    return mCounter++;
}

std::optional<SDKCallbackJson> ParseAnswer(std::string_view json) {
    try {
        const Core::Value answer = Core::Json::Parse(json);
        return answer["err"].IsNone() ? std::nullopt : std::optional(answer.To<SDKCallbackJson>());
    } catch (const Core::Error&) {
        return std::nullopt;
    }
}

}  // namespace

class AndroidNative::KelmoraAndroidEventListener : public Host::PlatformObject {
public:
    explicit KelmoraAndroidEventListener(Core::Delegate<void(const std::string&, const std::string&)> mHandler)
        : PlatformObject(ANDROID_SDK_LISTENER) {
        Define("notify", [mHandler](const std::string& eventName, const std::string& msg) {
            Core::Console::Warning(Core::Format("notify eventName:{0} msg:{1}", eventName, MaskSecrets(msg)));
            MainThreadTaskQueue::EnqueueTask([mHandler, eventName, msg] { mHandler(eventName, msg); });
        });
    }
};

void AndroidNative::OnCreate() {
    const auto hub = Host::PlatformBridge::FindClass(ANDROID_SDK_API_CLASS);
    hub->Call("setEventHandler", std::make_shared<KelmoraAndroidEventListener>(&HandleJavaCallback));
    const std::lock_guard locked(Hub().lock);
    Hub().apiClass = hub;
}

int32_t AndroidNative::GetChannelId() { return CallHub(-1, "getChannelId"); }
int32_t AndroidNative::GetPayType() { return CallHub(-1, "getPayType"); }

std::string AndroidNative::CallApiReturnString(const std::string& api) {
    return CallHub(std::string(), "callApiReturnString", api);
}

int32_t AndroidNative::CallApiReturnInt(const std::string& api) { return CallHub(0, "callApiReturnInt", api); }
bool AndroidNative::CallApiReturnBool(const std::string& api) { return CallHub(false, "callApiReturnBool", api); }

void AndroidNative::CallApiReturnStringWithSafe(const std::string& api,
                                                Core::Delegate<void(const std::string&)> onResult) {
    QueueResult(std::move(onResult), CallApiReturnString(api));
}

void AndroidNative::CallApiReturnIntWithSafe(const std::string& api, Core::Delegate<void(int32_t)> onResult) {
    QueueResult(std::move(onResult), CallApiReturnInt(api));
}

void AndroidNative::CallApiReturnBoolWithSafe(const std::string& api, Core::Delegate<void(bool)> onResult) {
    QueueResult(std::move(onResult), CallApiReturnBool(api));
}

void AndroidNative::RequestAsyncFuntion(const std::string& api, const std::string& msg, ResultCallback onResult,
                                        ResultCallback onError) {
    const auto hub = ApiClass();
    if (!hub) return;
    hub->Call("requestAsyncFuntion", api, msg,
              std::make_shared<AndroidNativeHandler>(std::move(onResult), std::move(onError)));
}

void AndroidNative::HandleJavaCallback(const std::string& eventName, const std::string& msg) {
    Core::Console::Warning(Core::Format("HandleJavaCallback eventName:{0} msg:{1}", eventName, MaskSecrets(msg)));
    Velko::Events::VelkoEventManagerV1::Instance()->DispatchWithSafe(eventName, {msg});
}

AndroidNativeHandler::AndroidNativeHandler(ResultCallback resultCallback, ResultCallback errorCallback)
    : PlatformObject("com.velko.zavuzizu2.interfaces.IFunctionHandler"),
      NativeRequest(NextRequestId<AndroidNativeHandler>(), std::move(resultCallback), std::move(errorCallback)) {
    Define("onResult", [this](int32_t code, const std::string& msg) { onResult(code, msg); });
    Define("onError", [this](int32_t code, const std::string& msg) { onError(code, msg); });
    Define("getRequestId", &getRequestId);
}

void AndroidNativeHandler::onResult(int32_t code, const std::string& msg) {
    LogAnswer("onResult", code, msg);
    Queue(&AndroidNativeHandler::mOnResult, code, msg);
}

void AndroidNativeHandler::onError(int32_t code, const std::string& msg) {
    LogAnswer("onError", code, msg);
    Queue(&AndroidNativeHandler::mOnError, code, msg);
}

void AndroidNativeHandler::Queue(ResultCallback AndroidNativeHandler::* callback, int32_t code,
                                 const std::string& msg) {
    MainThreadTaskQueue::EnqueueTask(Core::Bind(this, [=, this] {
        if (this->*callback) (this->*callback)(code, msg);
    }));
}

IOSNativeRequest::IOSNativeRequest(std::string apiName, ResultCallback resultCallback, ResultCallback errorCallback)
    : NativeRequest(NextRequestId<IOSNativeRequest>(), std::move(resultCallback), std::move(errorCallback)),
      mApiName(std::move(apiName)) {}

void IOSNativeRequest::onResult(const std::string& msg) const {
    Core::Console::Log(Core::Format("{0} onResult msg:{1}", mApiName, MaskSecrets(msg)));
    const auto answer = ParseAnswer(msg);
    if (!answer) return onError(-1, msg);
    if (mOnResult) mOnResult(answer->err, answer->msg);
}

void IOSNativeRequest::onError(int32_t code, const std::string& msg) const {
    LogAnswer("onError", code, msg);
    if (mOnError) mOnError(code, msg);
}

}  // namespace VelkoSDK::VelkoNative::Runtime
