#include "Framework/Runtime/Basic/GameWebview/FullScreenWebView.h"

#include "Framework/Runtime/Basic/VelkoTimer/VelkoTimer.h"
#include "Log/Runtime/VLog.h"
#include "core/text/Parse.h"
#include "host/assets/Resources.h"
#include "host/scene/Template.h"

namespace Framework::VelkoWebview {
namespace {

using Object = Host::Ref<Host::SceneObject>;
using VelkoTimerManager::VelkoTimer;

constexpr const char* TemplatePath = "VelkoSDK/VelkoWebviewObj";
constexpr const char* EngineScheme = "velko";
constexpr float TransitionSeconds = 0.4F;

Host::Ref<VelkoWebviewWindowUI> MakeWindow() {
    const auto original = Host::Resources::Load<Host::Template>(std::string(TemplatePath) + ".template.json");
    if (!original || !original->Root()->GetComponent<VelkoWebviewWindowUI>()) {
        throw Core::ArgumentError(Core::Format("The window \"{0}\" is not packaged with the app.", TemplatePath));
    }
    return Host::Instantiate(*original)->GetComponent<VelkoWebviewWindowUI>();
}

/// Either may be empty.
Object Switch(Object off, Object on) {
    if (off) off->SetActive(false);
    if (on) on->SetActive(true);
    return on;
}

}  // namespace

VELKO_DESCRIBE(VelkoWebviewWindowUI, Host::Component) {
    VELKO_FIELDS(customWebviewObj, customWebviewObjMask, customWebviewObjFullScreen, defaultTopAndButtom);
}

void FullScreenWebView::InitWebView() {
    if (tryloadUrl.empty()) return VLog::Log("--- FullScreenWebView load target is nil");
    if (!m_window) m_window = MakeWindow();
    const Object object = mIsMaskMode ? FullScreenMaskWebMode() : FullScreenWebMode();
    if (!object) throw Core::InvalidOperationError("--- can not find webview gameobj:WebViewObj");

    const auto place = object->GetOrAddComponent<Host::RectLayout>();
    const auto inset = static_cast<float>(webviewFrameTopAndBottomSpace);
    place->SetOffsetMin({place->OffsetMin().x, inset});
    place->SetOffsetMax({place->OffsetMax().x, -inset});

    webView = object->GetComponent<Host::WebView>();
    if (!webView) AddWebView(place);
    webView->CleanCache();
    webView->Load(tryloadUrl);
}

void FullScreenWebView::AddWebView(Host::Ref<Host::RectLayout> place) {
    if (webviewFrameTopAndBottomSpace <= 0) webviewFrameTopAndBottomSpace = m_window->defaultTopAndButtom;
    webView = Host::WebView::AddTo(place->Owner());
    webView->options = {.frame = {0, 0, place->GetRect().width, place->GetRect().height},
                        .reference = place,
                        .schemes = {Host::WebView::MessageScheme, EngineScheme},
                        .background = {0, 0, 0, 0.74F},
                        .toolbar = false,
                        .backButtonNavigates = false,
                        .wideViewPort = true,
                        .loadWithOverview = true,
                        .zoom = true,
                        .bounces = false};
    webView->pageFinished.Add(Core::Bind(this, &FullScreenWebView::OnPageFinished));
    webView->shouldClose = Core::Bind(this, &FullScreenWebView::OnShouldClose);
    webView->messageReceived.Add(Core::Bind(this, &FullScreenWebView::OnMessageReceived));
    webView->pageErrorReceived.Add(Core::Bind(this, &FullScreenWebView::OnPageErrorReceived));
}

void FullScreenWebView::ShowWebView() {
    if (tryloadUrl.empty()) return;
    if (!webView) return InitWebView();
    webView->Owner()->SetActive(true);
    webView->Show(false, TransitionSeconds);
}

void FullScreenWebView::HideWebView() {
    VLog::Log("--- HideWebView");
    if (!webView) return;
    webView->Hide(false, TransitionSeconds);
    HideWebviewObj();
}

Object FullScreenWebView::FullScreenWebMode() const {
    return Switch(m_window->customWebviewObj, m_window->customWebviewObjFullScreen);
}

Object FullScreenWebView::FullScreenMaskWebMode() const {
    return Switch(m_window->customWebviewObjFullScreen, m_window->customWebviewObj);
}

void FullScreenWebView::HideWebviewObj() const {
    if (!m_window) return;
    Switch(m_window->customWebviewObj, {});
    Switch(m_window->customWebviewObjFullScreen, {});
}

void FullScreenWebView::OnPageFinished(View /*view*/, int32_t /*statusCode*/, const std::string& url) {
    loadedWebUrl = url;
    m_isLoaded = true;
}

void FullScreenWebView::OnPageErrorReceived(View view, int32_t /*errorCode*/, const std::string& errorMessage) {
    VLog::Log("--- OnPageErrorReceived:", errorMessage);
    if (view) view->Hide(false, TransitionSeconds);
}

void FullScreenWebView::EvaluateJavaScript(std::string jsCode,
                                           Core::Delegate<void(const std::string&)> onSuccess) const {
    if (!webView) return;
    webView->EvaluateJavaScript(std::move(jsCode), [onSuccess](const std::optional<Host::ScriptResult>& result) {
        const std::string code = result ? result->resultCode : "";
        if (code != "0") return VLog::Log("EvaluateJavaScript Something goes wrong: ", code);
        if (onSuccess) onSuccess(result->data);
    });
}

void FullScreenWebView::Restart() const {
    if (webView) webView->Reload();
}

void FullScreenWebView::CleanCache() const {
    if (webView) webView->CleanCache();
}

void FullScreenWebView::StartOutTimer(float seconds) {
    const auto giveUp = Core::Bind(this, [this](int32_t /*count*/) {
        if (!m_isLoaded) Clean();
    });
    VelkoTimer::Cancel(m_loadTimer);
    m_loadTimer = VelkoTimer::Instance()->Execute(giveUp, seconds);
}

void FullScreenWebView::Clean() {
    const auto pinned = shared_from_this();
    VLog::Log("--- webview clean");
    VelkoTimer::Cancel(std::exchange(m_loadTimer, 0));
    CleanCache();
    if (const View view = webView) {
        HideWebView();
        view->pageFinished.Remove(Core::Bind(this, &FullScreenWebView::OnPageFinished));
        view->shouldClose = {};
        view->messageReceived.Remove(Core::Bind(this, &FullScreenWebView::OnMessageReceived));
        view->pageErrorReceived.Remove(Core::Bind(this, &FullScreenWebView::OnPageErrorReceived));
        Host::Destroy(view);
    }
    if (m_window) Host::Destroy(m_window->Owner());
    webView = {};
    m_window = {};
}

std::string FullScreenWebView::GetValueFromMessageByKey(const Host::WebMessage& message, std::string_view key) {
    const std::string* value = message.args.Find(key);
    return value && *value != "undefined" ? *value : "";
}

int32_t FullScreenWebView::GetIntFromMessageByKey(const Host::WebMessage& message, std::string_view key) {
    return Core::ParseNumber<int32_t>(GetValueFromMessageByKey(message, key)).value_or(0);
}

}  // namespace Framework::VelkoWebview
