/*
 * Finds out the newest version and hands it to one of two callbacks. CheckUpdate stores its
 * arguments and calls Check, which answers from the current version, fails at once, or starts a
 * request. Since the arguments are kept, Check can be called again without them.
 */
#include "Framework/Runtime/Logic/Modules/CheckAssets/APP_Update.h"

#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Basic/Http/HttpManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Log/Runtime/VLog.h"

template class Core::Singleton<Framework::APP_Update>;

namespace Framework {

void APP_Update::CheckUpdate(std::string url, std::string currentVersion, Success success, Fail fail) {
    m_url = std::move(url);
    m_currentVersion = std::move(currentVersion);
    m_success = std::move(success);
    m_fail = std::move(fail);
    Check();
}

void APP_Update::Check() {
    // Comes before the test for an empty address, because an app with built-in content passes
    // none. Both this answer and "-409" arrive before CheckUpdate returns, so the caller must be
    // ready for them.
    if (GameApp::Config->GetBool(GameAppConfigNames::IsBuildIn)) {
        VLog::Log("资源在包内，不需要检查线上版本号!");
        OnCheckVersion(m_currentVersion);
    } else if (m_url.empty()) {
        OnFailed("-409");
    } else {
        Request();
    }
}

Core::Task<> APP_Update::Request() {
    co_await m_requesting.Join();
    co_await GameApp::Http->OnGet(m_url, [this](const Host::HttpResponse& response) {
        if (response.Succeeded()) return OnCheckVersion(response.Text());
        VLog::LogError(
            "app update check error url=",
            m_url + Core::Format("\nThe check for the newest version got {0}. If the server answers, "
                                 "\"cdn.release\" names the folder that holds the channels' folders, as "
                                 "velko-pack's --out does, not one of a version.",
                                 response.status != 0 ? Core::Format("status {0}", response.status) : response.error));
        OnFailed("-410");
    });
}

void APP_Update::OnCheckVersion(const std::string& version) const {
    if (m_success) m_success(version);
}

void APP_Update::OnFailed(const std::string& code) const {
    // The one code serves as both sendCode and serverCode.
    if (m_fail) m_fail(code, code);
}

void APP_Update::Stop() {
    m_requesting.Cancel();
    // With the callbacks empty, a later OnCheckVersion or OnFailed does nothing.
    m_success = nullptr;
    m_fail = nullptr;
}

}  // namespace Framework
