#pragma once

#include <memory>
#include <string>

#include "host/platform/PlatformObject.h"
#include "sdk/base/AbilityInterface/ResultCallback.h"

namespace VelkoSDK::VelkoNative::Runtime {

using Velko::Base::ResultCallback;

/// Our side of the bridge to the native SDK hub. What the hub throws reaches the caller. `OnCreate` and
/// `RequestAsyncFuntion` are for the main thread; any thread may make the other calls, also while the hub is bound.
///
/// The hub answers on its own threads. Every answer waits in `Velko::Base::MainThreadTaskQueue` until the game drains
/// that; a notification then goes to `VelkoEventManagerV1::DispatchWithSafe`, with its message as the one argument.
/// Until `OnCreate` has succeeded, the two ids are -1, the other results empty, and requests are never answered.
class AndroidNative {
public:
    AndroidNative() = delete;

    static constexpr const char* ANDROID_SDK_API_CLASS = "com.velko.zavuzizu2.VelkoSDKAPI";
    static constexpr const char* ANDROID_SDK_LISTENER = "com.velko.zavuzizu2.interfaces.INotifyGameEngine";

    /// Binds the hub and listens to it. A `Host::PlatformError` when the app has none.
    static void OnCreate();

    [[nodiscard]] static int32_t GetChannelId();
    [[nodiscard]] static int32_t GetPayType();

    static std::string CallApiReturnString(const std::string& api);
    static int32_t CallApiReturnInt(const std::string& api);
    static bool CallApiReturnBool(const std::string& api);

    /// These make the call at once, and queue its result.
    static void CallApiReturnStringWithSafe(const std::string& api, Core::Delegate<void(const std::string&)> onResult);
    static void CallApiReturnIntWithSafe(const std::string& api, Core::Delegate<void(int32_t)> onResult);
    static void CallApiReturnBoolWithSafe(const std::string& api, Core::Delegate<void(bool)> onResult);

    /// The hub may answer any number of times.
    static void RequestAsyncFuntion(const std::string& api, const std::string& msg, ResultCallback onResult,
                                    ResultCallback onError);

    /// The hub keeps no log of ours.
    static void Log(const std::string& /*msg*/) {}

private:
    class KelmoraAndroidEventListener;

    static void HandleJavaCallback(const std::string& eventName, const std::string& msg);
};

/// The two callbacks of one request to the hub.
class NativeRequest {
public:
    [[nodiscard]] uint32_t RequestId() const { return mRequestId; }

    /// Drops both callbacks, and with them the answers that are still queued.
    void Destory() { mOnResult = mOnError = nullptr; }

protected:
    NativeRequest(uint32_t requestId, ResultCallback onResult, ResultCallback onError)
        : mOnResult(std::move(onResult)), mOnError(std::move(onError)), mRequestId(requestId) {}

    ResultCallback mOnResult;
    ResultCallback mOnError;

private:
    uint32_t mRequestId;
};

/// The proxy through which the hub answers one request, from any thread. It must be owned by a `shared_ptr`.
class AndroidNativeHandler : public Host::PlatformObject,
                             public NativeRequest,
                             public std::enable_shared_from_this<AndroidNativeHandler> {
public:
    AndroidNativeHandler(ResultCallback resultCallback, ResultCallback errorCallback);

    void onResult(int32_t code, const std::string& msg);
    void onError(int32_t code, const std::string& msg);

    /// The hub is told 0, whatever the `RequestId`.
    [[nodiscard]] static int32_t getRequestId() { return 0; }

private:
    void Queue(ResultCallback AndroidNativeHandler::* callback, int32_t code, const std::string& msg);
};

struct SDKCallbackJson {
    int32_t err = 0;
    std::string msg;
};
VELKO_RECORD(SDKCallbackJson, err, msg)

struct SDKNotifyInfoJson {
    std::string info;
    std::string notifyName;
};
VELKO_RECORD(SDKNotifyInfoJson, info, notifyName)

/// A request to the hub of an iOS build, which calls back at once, on the thread that answers.
class IOSNativeRequest : public NativeRequest {
public:
    IOSNativeRequest(std::string apiName, ResultCallback resultCallback, ResultCallback errorCallback);

    /// Takes the JSON text of an `SDKCallbackJson`. Anything else goes to the error callback, with code -1.
    void onResult(const std::string& msg) const;
    void onError(int32_t code, const std::string& msg) const;

private:
    std::string mApiName;
};

}  // namespace VelkoSDK::VelkoNative::Runtime
