#pragma once

#include <memory>
#include <string>

#include "host/scene/SceneObject.h"
#include "host/services/WebView.h"

namespace Framework::VelkoWebview {

/// Stands on the window's template, and names the places for a web view in it.
class VelkoWebviewWindowUI final : public Host::Component {
    VELKO_CLASS(VelkoWebviewWindowUI);

public:
    Host::Ref<Host::SceneObject> customWebviewObj;  ///< For the masked mode.
    Host::Ref<Host::SceneObject> customWebviewObjMask;
    Host::Ref<Host::SceneObject> customWebviewObjFullScreen;
    int32_t defaultTopAndButtom = 0;
};

/// One web page in a window of its own, over everything else.
///
/// It must be owned by a `shared_ptr`. Its web view and its timers keep it alive until `Clean`, which may be called
/// from any of its events. Main thread only.
class FullScreenWebView : public std::enable_shared_from_this<FullScreenWebView> {
public:
    using View = Host::Ref<Host::WebView>;

    virtual ~FullScreenWebView() = default;

    /// Makes the window and the web view where they are missing, and loads `tryloadUrl`. It shows nothing yet.
    /// Throws when the template, or the place for the view in it, is missing.
    void InitWebView();

    /// Without a web view this is `InitWebView`.
    virtual void ShowWebView();
    virtual void HideWebView();

    virtual void OnPageFinished(View view, int32_t statusCode, const std::string& url);
    virtual bool OnShouldClose(View /*view*/) { return true; }
    virtual void OnMessageReceived(View /*view*/, const Host::WebMessage& /*message*/) {}
    virtual void OnPageErrorReceived(View view, int32_t errorCode, const std::string& errorMessage);

    /// Destroys the view and the window. No event of theirs comes after it.
    virtual void Clean();

    /// Each activates its place in the window, deactivates the other, and gives its own.
    Host::Ref<Host::SceneObject> FullScreenWebMode() const;
    Host::Ref<Host::SceneObject> FullScreenMaskWebMode() const;
    void HideWebviewObj() const;

    // These do nothing without a web view.

    /// A failure is only logged.
    void EvaluateJavaScript(std::string jsCode, Core::Delegate<void(const std::string& data)> onSuccess = {}) const;
    void Restart() const;
    void CleanCache() const;

    /// Cleans up after that much game time, unless a page has loaded by then.
    void StartOutTimer(float seconds);

    /// Empty for a missing argument, and for "undefined".
    [[nodiscard]] static std::string GetValueFromMessageByKey(const Host::WebMessage& message, std::string_view key);

    /// 0 for anything but a number.
    [[nodiscard]] static int32_t GetIntFromMessageByKey(const Host::WebMessage& message, std::string_view key);
    [[nodiscard]] static std::string GetNewValueIfNotEmpty(const std::string& current, const std::string& value) {
        return value.empty() ? current : value;
    }

    View webView;
    std::string loadedWebUrl;
    std::string tryloadUrl;
    bool mIsMaskMode = false;
    int32_t webviewFrameTopAndBottomSpace = 0;  ///< In canvas units.

protected:
    Host::Ref<VelkoWebviewWindowUI> m_window;

private:
    void AddWebView(Host::Ref<Host::RectLayout> place);

    bool m_isLoaded = false;
    int32_t m_loadTimer = 0;
};

}  // namespace Framework::VelkoWebview
