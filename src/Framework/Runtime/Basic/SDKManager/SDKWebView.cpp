/*
 * Shows the feedback page and keeps it in `m_page`, so that the next call can clean it up before
 * opening another.
 */
#include "Framework/Runtime/Basic/SDKManager/SDKWebView.h"

#include "Framework/Runtime/Basic/GameWebview/GameFeedbackWebview.h"
#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/GameApp.h"
#include "core/Console.h"

namespace Framework {

void SDKWebView::OpenFeedbackWebview(const std::string& url, Core::Value param, Core::Delegate<void(bool)> onFinished) {
    Core::Console::Log("[OpenFeedbackWebview]" + url);
    if (!GameApp::NetWork->IsNetConnect()) {
        if (onFinished) onFinished(false);
        return;
    }
    if (m_page) m_page->Clean();
    m_page = std::make_shared<VelkoWebview::GameFeedbackWebview>(url);
    // Set before `Show`, so that a page which closes at once still reports to the caller.
    m_page->OnClose = std::move(onFinished);
    m_page->Show(std::move(param));
}

}  // namespace Framework
