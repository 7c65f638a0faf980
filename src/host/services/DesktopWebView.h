#pragma once

#include "core/async/Scope.h"
#include "core/async/Task.h"
#include "host/services/WebView.h"

namespace Host {

/// The desktop's web view. It really fetches its page, but runs and draws none of it: it shows a plain panel with the
/// address, and leaves the page's part to whoever sets the script handler.
class DesktopWebView final : public WebView {
    VELKO_CLASS(DesktopWebView);

public:
    using ScriptHandler = Core::Delegate<ScriptResult(Ref<DesktopWebView> view, const std::string& script)>;

    /// Gets the scripts of every view. Without one, each succeeds with no data.
    static void SetScriptHandler(ScriptHandler handler);

    // What a page can do. Each takes effect in the next frame.

    /// Ignored unless the address has one of the view's schemes.
    Core::Task<> SendMessage(std::string address);
    Core::Task<> RequestClose();

    void Load(std::string url) override;
    void Reload() override { Load(m_url); }
    void CleanCache() override {}
    void Show(bool fade, float seconds) override;
    void Hide(bool fade, float seconds) override;
    void EvaluateJavaScript(std::string script, ScriptCallback onDone) override;

private:
    void OnDestroy() override;
    Core::Task<> Fetch(std::string url);
    Core::Task<> Evaluate(std::string script, ScriptCallback onDone);

    std::string m_url;
    Core::Scope m_loading;
    Ref<SceneObject> m_panel;
    int32_t m_scripts = 0;
};

}  // namespace Host
