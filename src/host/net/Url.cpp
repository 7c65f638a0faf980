/*
 * Takes addresses apart with libcurl's URL parser, and percent-encodes and decodes text without
 * it. Parsing accepts schemes that libcurl does not know, which leaves the choice of scheme to the
 * caller.
 */
#include "host/net/Url.h"

#include <memory>

#include <curl/curl.h>

#include "core/text/Format.h"
#include "core/text/Parse.h"

namespace Host {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // Leaves `text` null when the address lacks the part, which then reads as empty. What libcurl
    // allocates must go back through `curl_free`.
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

bool IsUnreserved(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || Core::Contains("-._~", {&character, 1});
}

}  // namespace

Url Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // As a C string the text would end at its first null byte, and only the front would be parsed,
    // so such text is refused beforehand.
    const CURLUcode code =
        text.find('\0') != text.npos
            ? CURLUE_MALFORMED_INPUT
            : curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) throw Core::ArgumentError(Core::Format("Invalid address: {0}.", curl_url_strerror(code)));

    const std::string query = PartOf(url.get(), CURLUPART_QUERY);
    return {.scheme = Core::ToLower(PartOf(url.get(), CURLUPART_SCHEME)),
            .host = PartOf(url.get(), CURLUPART_HOST),
            .port = Core::ParseNumber<uint16_t>(PartOf(url.get(), CURLUPART_PORT)).value_or(0),
            .target = PartOf(url.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query)};
}

std::string Url::Escape(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : text) {
        // Unsigned, since a negative `char` would give a negative index. The byte 0xC3 is 195: 195
        // / 16 is 12 and the rest 3, which gives "%C3".
        const auto byte = static_cast<uint8_t>(character);
        if (IsUnreserved(character)) {
            escaped += character;
        } else {
            escaped += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // A "%" that starts no valid pair passes alone, and what follows is looked at afresh:
        // "%2F+%zz" gives "/ %zz".
        const auto byte = text.size() >= 3 && text[0] == '%' ? Core::ParseHex(text.substr(1, 2)) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text[0] == '+' ? ' ' : text[0];
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

}  // namespace Host
