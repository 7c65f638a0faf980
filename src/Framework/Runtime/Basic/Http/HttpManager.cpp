/*
 * Runs web requests as routines on this component and reports each outcome through a callback. The
 * plain operations start their routine and do not wait for the answer. The routine functions only
 * fill in a request and end in one shared coroutine, which awaits the host's response and then
 * calls back. Operations that want a picture, a sound, a bundle or a yes or no wrap the caller's
 * callback in one that converts the response first, so a failed request reaches the caller as null
 * or false.
 */
#include "Framework/Runtime/Basic/Http/HttpManager.h"

#include "core/Console.h"
#include "host/delivery/ContentCatalog.h"
#include "host/graphics/ImageCodec.h"
#include "host/net/Http.h"

namespace Framework::Http {
namespace {

/// Reports the `T` that is made from the body, or null.
template <class T>
HttpManager::ResponseCallback Decoding(Core::Delegate<void(const std::shared_ptr<T>&)> report) {
    // The callback is captured by value because the returned function runs after this call has
    // ended. `T` is deduced from it, so a `ClipCallback` makes an `AudioClip` and a
    // `BundleCallback` an `AssetBundle`.
    return [report](const Host::HttpResponse& response) {
        std::shared_ptr<T> decoded;
        try {
            if (response.Succeeded()) decoded = std::make_shared<T>(response.body);
        } catch (const Core::Error& failure) {
            Core::Console::Warning(failure.what());
        }
        // Stands outside the try, so that an error from the caller's own callback is not logged as
        // a bad body. After a failed request or a caught decoding error `decoded` is still null,
        // and the caller is told all the same.
        if (report) report(decoded);
    };
}

}  // namespace

VELKO_DESCRIBE(HttpManager, Host::Component) {}

void HttpManager::Get(std::string url, ResponseCallback actionResult) {
    StartRoutine(OnGet(std::move(url), std::move(actionResult)));
}

Host::Routine HttpManager::OnGet(std::string url, ResponseCallback actionResult) {
    return Send({.url = std::move(url)}, std::move(actionResult));
}

void HttpManager::DownloadFile(std::string url, Core::Path downloadFilePathAndName, ResponseCallback actionResult) {
    StartRoutine(OnDownloadFile(std::move(url), std::move(downloadFilePathAndName), std::move(actionResult)));
}

Host::Routine HttpManager::OnDownloadFile(std::string url, Core::Path downloadFilePathAndName,
                                          ResponseCallback actionResult) {
    auto file = std::make_shared<Host::HttpFileSink>(std::move(downloadFilePathAndName));
    // The target file travels in the request as its sink, so `Send` treats a download like any
    // other request.
    return Send({.url = std::move(url), .sink = std::move(file)}, std::move(actionResult));
}

void HttpManager::GetTexture(std::string url, TextureCallback actionResult) {
    StartRoutine(OnGetTexture(std::move(url), std::move(actionResult)));
}

Host::Routine HttpManager::OnGetTexture(std::string url, TextureCallback actionResult) {
    return Send({.url = std::move(url)}, [report = std::move(actionResult)](const Host::HttpResponse& response) {
        // Decodes only after a successful request, so that the body of an error answer is not
        // tried as a picture.
        if (report) report(response.Succeeded() ? Host::TryDecodeImage(response.body) : nullptr);
    });
}

void HttpManager::GetAudioClip(std::string url, ClipCallback actionResult, Host::AudioType audioType) {
    StartRoutine(OnGetAudioClip(std::move(url), std::move(actionResult), audioType));
}

Host::Routine HttpManager::OnGetAudioClip(std::string url, ClipCallback actionResult, Host::AudioType /*audioType*/) {
    return Send({.url = std::move(url)}, Decoding(std::move(actionResult)));
}

void HttpManager::GetAssetBundle(std::string url, BundleCallback actionResult) {
    StartRoutine(OnGetAssetBundle(std::move(url), std::move(actionResult)));
}

Host::Routine HttpManager::OnGetAssetBundle(std::string url, BundleCallback actionResult) {
    return Send({.url = std::move(url)}, Decoding(std::move(actionResult)));
}

void HttpManager::Post(std::string serverURL, std::vector<Host::HttpFormSection> lstformData,
                       ResponseCallback actionResult) {
    StartRoutine(OnPost(std::move(serverURL), std::move(lstformData), std::move(actionResult)));
}

Host::Routine HttpManager::OnPost(std::string serverURL, std::vector<Host::HttpFormSection> lstformData,
                                  ResponseCallback actionResult) {
    return Send({.url = std::move(serverURL), .method = "POST", .form = std::move(lstformData)},
                std::move(actionResult));
}

void HttpManager::UploadByPut(std::string url, Core::Bytes contentBytes, SuccessCallback actionResult) {
    StartRoutine(OnUploadByPut(std::move(url), std::move(contentBytes), std::move(actionResult)));
}

Host::Routine HttpManager::OnUploadByPut(std::string url, Core::Bytes contentBytes, SuccessCallback actionResult,
                                         std::string contentType) {
    Host::HttpRequest request{.url = std::move(url), .method = "PUT", .body = std::move(contentBytes)};
    request.headers.Set("Content-Type", std::move(contentType));  // An empty one goes out empty.
    return Send(std::move(request), [report = std::move(actionResult)](const Host::HttpResponse& response) {
        if (report) report(response.Succeeded());
    });
}

// Takes its arguments by value, so that the coroutine's frame owns them during the wait.
// References would dangle, because the `On` function that passed them has returned by then.
Host::Routine HttpManager::Send(Host::HttpRequest request, ResponseCallback actionResult) {
    const Host::HttpResponse response = co_await Host::Http::Send(std::move(request));
    if (actionResult) actionResult(response);
}

}  // namespace Framework::Http
