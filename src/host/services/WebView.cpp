/*
 * Picks the view that `AddTo` adds, and parses the addresses by which a page talks to the app. The
 * factory is consulted at each `AddTo`, so setting one leaves existing views alone.
 */
#include "host/services/WebView.h"

#include "core/text/Text.h"
#include "host/net/Url.h"
#include "host/scene/SceneObject.h"
#include "host/services/DesktopWebView.h"

namespace Host {
namespace {

WebView::Factory& TheFactory() {
    static auto& factory = *new WebView::Factory;
    return factory;
}

/// What stands before and after the first `separator`; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + separator.size())};
}

}  // namespace

VELKO_DESCRIBE(WebView, Component) {}

std::optional<WebMessage> WebMessage::Parse(std::string_view address) {
    // Without this, `Cut` would take the whole text for the scheme.
    if (!Core::Contains(address, "://")) return std::nullopt;
    const auto [scheme, rest] = Cut(address, "://");
    const auto [path, query] = Cut(rest, "?");
    WebMessage message{.scheme = Core::ToLower(scheme), .path = Url::Unescape(path)};
    if (message.path.ends_with('/')) message.path.pop_back();
    // Splitting comes before unescaping, so an escaped separator stays in its value: "a=1%262&b"
    // gives a as "1&2" and b as empty.
    for (const std::string& argument : Core::Split(query, '&')) {
        const auto [key, value] = Cut(argument, "=");
        if (!key.empty()) message.args.Set(Url::Unescape(key), Url::Unescape(value));
    }
    return message;
}

Ref<WebView> WebView::AddTo(Ref<SceneObject> object) {
    if (TheFactory()) return TheFactory()(object);
    return object->AddComponent<DesktopWebView>();
}

void WebView::SetFactory(Factory factory) { TheFactory() = std::move(factory); }

}  // namespace Host
