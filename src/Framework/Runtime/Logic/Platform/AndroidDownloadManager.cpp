/*
 * Starts the download of an app package, from the given address or else from one built for the
 * channel the app runs under.
 */
#include "Framework/Runtime/Logic/Platform/AndroidDownloadManager.h"

#include "Log/Runtime/VLog.h"
#include "host/system/Settings.h"
#include "sdk/base/Util/InAppDownloadUtil.h"
#include "sdk/base/VelkoAblilty.h"

template class Core::Singleton<Framework::Logic::Platform::AndroidDownloadManager>;

namespace Framework::Logic::Platform {
namespace {

// The first channel that matches decides. One has a host and an id of its own in the settings; the
// others share a host and differ in the file name, with `and.apk` for no match.
std::string ChannelPackageUrl() {
    using Host::Settings::Get;
    using Velko::Base::VelkoAblilty;
    if (VelkoAblilty::IsToutiao())
        return Get("package.toutiaoHost") + "/download/basic/cur/" + Get("package.toutiaoId");
    if (VelkoAblilty::IsYouLiangHui()) return Get("package.host") + "/download/official/youlianghui.apk";
    if (VelkoAblilty::IsKuaiShou()) return Get("package.host") + "/download/official/kuaishou.apk";
    return Get("package.host") + "/download/official/and.apk";
}

}  // namespace

void AndroidDownloadManager::StartDownloadAPk(const std::string& url) const {
    // Both callbacks only log, so the caller learns neither progress nor result.
    VelkoSDK::InAppDownload::Runtime::InAppDownloadUtil::StartDownload(
        url.empty() ? ChannelPackageUrl() : url, true, true,
        [](int32_t code, const std::string& message) { VLog::LogFormat("arg1 : {0} arg2 : {1}", code, message); },
        [](int32_t progress) { VLog::LogFormat("obj : {0}", progress); });
}

}  // namespace Framework::Logic::Platform
