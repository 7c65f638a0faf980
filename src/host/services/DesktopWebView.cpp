/*
 * Fetches a page only to report how that went, and hands scripts to one handler that all views
 * share. `Load` starts `Fetch`, which raises one of the two page events unless a newer load
 * cancels it. Scripts, messages and close requests first wait a frame, so their handlers never run
 * inside the call that caused them.
 */
#include "host/services/DesktopWebView.h"

#include <algorithm>

#include "host/loop/Wait.h"
#include "host/net/Http.h"
#include "host/scene/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Host {
namespace {

DesktopWebView::ScriptHandler& TheScriptHandler() {
    static auto& handler = *new DesktopWebView::ScriptHandler;
    return handler;
}

}  // namespace

VELKO_DESCRIBE(DesktopWebView, WebView) {}

void DesktopWebView::SetScriptHandler(ScriptHandler handler) { TheScriptHandler() = std::move(handler); }

void DesktopWebView::Load(std::string url) {
    // Comes before `Fetch`, which joins the same scope and would otherwise be cancelled with the
    // old load.
    m_loading.Cancel();
    m_url = std::move(url);
    Fetch(m_url);
}

Core::Task<> DesktopWebView::Fetch(std::string url) {
    co_await m_loading.Join();
    const HttpResponse response = co_await Http::Send({.url = url});
    // A 404 counts as finished, with status 404. The error event carries the number of the
    // `HttpOutcome` instead.
    if (response.outcome == HttpOutcome::Response) {
        pageFinished(this, response.status, url);
    } else {
        pageErrorReceived(this, static_cast<int32_t>(response.outcome), response.error);
    }
}

void DesktopWebView::EvaluateJavaScript(std::string script, ScriptCallback onDone) {
    Evaluate(std::move(script), std::move(onDone));
}

Core::Task<> DesktopWebView::Evaluate(std::string script, ScriptCallback onDone) {
    // Counted before the wait, so identifiers follow the order of the calls: "1", then "2".
    const int32_t number = ++m_scripts;
    co_await NextFrame();
    ScriptResult result = TheScriptHandler() ? TheScriptHandler()(this, script) : ScriptResult();
    result.identifier = std::to_string(number);
    // The script handler may have destroyed the view.
    if (onDone && IsAlive()) onDone(result);
}

Core::Task<> DesktopWebView::SendMessage(std::string address) {
    co_await NextFrame();
    const auto message = WebMessage::Parse(address);
    // `Parse` puts the scheme in lower case, so only a lower-case entry in `schemes` can match.
    if (message && std::ranges::count(options.schemes, message->scheme) > 0) messageReceived(this, *message);
}

Core::Task<> DesktopWebView::RequestClose() {
    co_await NextFrame();
    if (!shouldClose || shouldClose(this)) Destroy(Ref<Component>(this));
}

void DesktopWebView::Show(bool /*fade*/, float /*seconds*/) {
    DestroyNow(m_panel);
    m_panel = SceneObject::Create("WebViewPanel", options.reference ? options.reference->Owner() : Owner());
    const auto area = m_panel->AddComponent<RectLayout>();
    if (options.reference) {
        area->Stretch();
    } else {
        // With both anchors at zero the offsets are the corners themselves: a frame at 10, 20 of
        // 300 by 200 ends at 310, 220.
        area->SetAnchorMin({});
        area->SetAnchorMax({});
        area->SetOffsetMin(options.frame.Min());
        area->SetOffsetMax(options.frame.Max());
    }
    m_panel->AddComponent<Image>()->SetColor(options.background);

    // The query may hold a token.
    const auto label = SceneObject::Create("Address", m_panel);
    label->AddComponent<RectLayout>()->Stretch({40, 40, 40, 40});
    const auto address = label->AddComponent<Text>();
    address->SetStyle({.fontSize = 40, .alignment = TextAnchor::MiddleCenter});
    address->SetColor(options.background.g < 0.5F ? Color::White() : Color::Black());
    address->SetText(m_url.substr(0, m_url.find('?')));
}

void DesktopWebView::Hide(bool /*fade*/, float /*seconds*/) { DestroyNow(m_panel); }

// The panel may hang under the reference's owner, and then would not go with this object.
void DesktopWebView::OnDestroy() { Destroy(m_panel); }

}  // namespace Host
