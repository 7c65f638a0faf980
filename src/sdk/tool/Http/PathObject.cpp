#include "sdk/tool/Http/PathObject.h"

#include "core/text/Text.h"
#include "host/net/Url.h"

namespace Velko::Http {

std::string PathObject::GetRequestUrl() const {
    std::vector<std::string> parameters;
    for (const auto& [key, value] : requestKey) parameters.push_back(key + '=' + EscapeURL(value));
    parameters.insert(parameters.end(), listKeyword.begin(), listKeyword.end());
    return parameters.empty() ? urlPath : urlPath + '?' + Core::Join(parameters, "&");
}

void PathObject::AddKeyword(const std::string& key, const std::string& value) {
    if (!key.empty() && !value.empty()) requestKey.Set(key, value);
}

void PathObject::AddListKeyword(const std::string& key, const std::string& value) {
    if (!key.empty() && !value.empty()) listKeyword.push_back(key + '=' + EscapeURL(value));
}

void PathObject::AddArray(const std::string& key, std::vector<std::string> texts, std::string_view separator) {
    std::erase(texts, "");
    if (!texts.empty()) AddKeyword(key, Core::Join(texts, separator));
}

std::string PathObject::EscapeURL(std::string_view text) { return Host::Url::Escape(text); }
std::string PathObject::UnEscapeURL(std::string_view text) { return Host::Url::Unescape(text); }

}  // namespace Velko::Http
