#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "host/math/Geometry.h"
#include "host/ui/RectLayout.h"

namespace Host {

/// What a page tells the app, by going to "SCHEME://PATH?KEY=VALUE&...".
struct WebMessage {
    /// None for an address without a scheme. Of two arguments with one key the later wins.
    [[nodiscard]] static std::optional<WebMessage> Parse(std::string_view address);

    std::string scheme;
    std::string path;
    Core::OrderedMap<std::string, std::string> args;
};

struct ScriptResult {
    std::string identifier;
    std::string resultCode = "0";  ///< Anything else is a failure.
    std::string data;
};

/// The platform's embedded browser, laid over a rectangle of the screen. It is hidden until `Show`.
///
/// Events and results come on the main thread, never inside a call to the view, and not once it is destroyed.
/// Their handlers may destroy it.
class WebView : public Component {
    VELKO_CLASS(WebView);

public:
    using Factory = Core::Delegate<Ref<WebView>(Ref<SceneObject> object)>;
    using ScriptCallback = Core::Delegate<void(const std::optional<ScriptResult>& result)>;

    static constexpr const char* MessageScheme = "webview";

    /// Read when the view is shown. A platform ignores those that it has no use for.
    struct Options {
        Rect frame;
        Ref<RectLayout> reference;         ///< Followed in place of `frame`.
        std::vector<std::string> schemes;  ///< The addresses that are messages.
        Color background = Color::White();
        bool toolbar = true;
        bool backButtonNavigates = true;
        bool wideViewPort = false;
        bool loadWithOverview = false;
        bool zoom = false;
        bool bounces = true;
    };

    /// Adds the platform's view to the object: a `DesktopWebView`, unless a factory is set.
    static Ref<WebView> AddTo(Ref<SceneObject> object);
    static void SetFactory(Factory factory);

    /// Calls off a load that is under way.
    virtual void Load(std::string url) = 0;
    virtual void Reload() = 0;
    virtual void CleanCache() = 0;
    virtual void Show(bool fade, float seconds) = 0;
    virtual void Hide(bool fade, float seconds) = 0;
    virtual void EvaluateJavaScript(std::string script, ScriptCallback onDone) = 0;

    Options options;

    /// A response has arrived, whatever its status; or none will.
    Core::Event<Ref<WebView>, int32_t /*statusCode*/, const std::string& /*url*/> pageFinished;
    Core::Event<Ref<WebView>, int32_t /*errorCode*/, const std::string& /*errorMessage*/> pageErrorReceived;
    Core::Event<Ref<WebView>, const WebMessage&> messageReceived;

    /// Asked when the page wants to close. Unless it answers false, the view destroys itself.
    Core::Delegate<bool(Ref<WebView>)> shouldClose;
};

}  // namespace Host
