#include "sdk/base/Util/AndroidPermission.h"

#include "host/platform/PlatformBridge.h"
#include "host/system/Application.h"

namespace VelkoSDK::VelkoBase::Runtime::Util::AndroidPermission {
namespace {

namespace Bridge = Host::PlatformBridge;

Callback& Pending() {
    static auto& callback = *new Callback;
    return callback;
}

void Answer(const std::string& permission, std::string_view line, PermissionResult result) {
    Core::Console::Log(Core::Format("#{0} {1}", permission, line));
    if (Pending()) Pending()(permission, result);
}

}  // namespace

const Host::PlatformObject::Pointer& CurrentActivity() {
    static const auto& activity = *new auto(Bridge::CurrentActivity());
    return activity;
}

bool IsPermissionGranted(const std::string& permission) {
    if (Host::Application::Platform() != Host::RuntimePlatform::Android) return true;
    const auto context = Bridge::FindClass("androidx.core.content.ContextCompat");
    return context->Call<int32_t>("checkSelfPermission", CurrentActivity(), permission) == 0;
}

void RequestPermission(const std::string& permission, Callback callback) {
    Pending() = std::move(callback);
    Bridge::RequestPermission(permission,
                              {&PermissionCallbacks_PermissionGranted, &PermissionCallbacks_PermissionDenied,
                               &PermissionCallbacks_PermissionDeniedAndDontAskAgain});
    Bridge::FindClass("androidx.core.app.ActivityCompat")
        ->Call("requestPermissions", CurrentActivity(), std::vector{permission}, 0);
}

void PermissionCallbacks_PermissionGranted(const std::string& permission) {
    Answer(permission, "PermissionCallbacks_PermissionGranted", PermissionResult::Granted);
}

void PermissionCallbacks_PermissionDenied(const std::string& permission) {
    Answer(permission, "PermissionCallbacks_PermissionDenied", PermissionResult::Denied);
}

void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permission) {
    Answer(permission, "PermissionDeniedAndDontAskAgain", PermissionResult::DeniedAndDontAskAgain);
}

}  // namespace VelkoSDK::VelkoBase::Runtime::Util::AndroidPermission
