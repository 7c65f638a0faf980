#include "sdk/base/Util/InAppDownloadUtil.h"

#include "core/Console.h"
#include "host/platform/PlatformBridge.h"
#include "sdk/base/Base/MainThreadTaskQueue.h"
#include "sdk/tool/MaskSecrets.h"

namespace VelkoSDK::InAppDownload::Runtime::InAppDownloadUtil {
namespace {

using Core::Console::Log;
using Host::PlatformObject;
using Velko::Base::MainThreadTaskQueue;

PlatformObject::Pointer DownloadResultHandler(Velko::Base::ResultCallback downloadResult) {
    auto proxy = std::make_shared<PlatformObject>("com.velko.appdownload.IDownloadResult");
    proxy->Define("OnResult", [downloadResult](int32_t code, const std::string& msg) {
        MainThreadTaskQueue::EnqueueTask([downloadResult, code, msg] {
            Log(Core::Format("#DownloadProgressHandler OnResult code:{0} msg:{1}", code, Velko::MaskSecrets(msg)));
            if (downloadResult) downloadResult(code, msg);
        });
    });
    return proxy;
}

PlatformObject::Pointer DownloadProgressHandler(Core::Delegate<void(int32_t)> downloadProgress) {
    auto proxy = std::make_shared<PlatformObject>("com.velko.appdownload.IDownloadProgress");
    proxy->Define("OnProgress", [downloadProgress](int32_t progress) {
        MainThreadTaskQueue::EnqueueTask([downloadProgress, progress] {
            Log(Core::Format("#DownloadProgressHandler OnProgress:{0} ", progress));
            if (downloadProgress) downloadProgress(progress);
        });
    });
    return proxy;
}

}  // namespace

bool IsClassExists(std::string_view className) { return Host::PlatformBridge::TryFindClass(className) != nullptr; }

bool IsRunning() {
    const auto downloader = Host::PlatformBridge::TryFindClass(DownloaderClass);
    return downloader && downloader->Call<bool>("IsRunning");
}

void StartDownload(const std::string& downloadUrl, bool showUI, bool isForceGrantUnKnowSource,
                   Velko::Base::ResultCallback downloadResultHandler,
                   Core::Delegate<void(int32_t)> downloadProgressHandler) {
    const auto refuse = [&](std::string_view line, const std::string& reason) {
        Log(line);
        if (downloadResultHandler) downloadResultHandler(-1, reason);
    };
    Log(Core::Format("#StartDownload# downloadUrl: {0} showUI: {1} isForceGrantUnKnowSource: {2}", downloadUrl, showUI,
                     isForceGrantUnKnowSource));
    if (downloadUrl.empty()) return refuse("downloadUrl is empty", "downloadUrl is empty");
    const auto downloader = Host::PlatformBridge::TryFindClass(DownloaderClass);
    if (!downloader) {
        return refuse("#StartDownload# AppDownloadUtil class does not exist ", "AppDownloadUtil class does not exist");
    }

    Log("#StartDownload# appDownloadUtil start ");
    const auto result = DownloadResultHandler(std::move(downloadResultHandler));
    const auto progress = DownloadProgressHandler(std::move(downloadProgressHandler));
    Log("#StartDownload# appDownloadUtil start 1");
    downloader->Call("StartDownload", downloadUrl, showUI, isForceGrantUnKnowSource, result, progress);
}

void CleanAllDownload() {
    Log("#StartDownload# CleanApk start ");
    Host::PlatformBridge::FindClass(DownloaderClass)->Call("CleanApk");
}

}  // namespace VelkoSDK::InAppDownload::Runtime::InAppDownloadUtil
