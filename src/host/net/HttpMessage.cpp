/*
 * Checks requests before they are sent, reads responses, and opens the file that a body is to
 * replace. Names and methods must be tokens and header values a single line, so that no text from
 * the caller can start another header line.
 */
#include "host/net/HttpMessage.h"

#include <algorithm>

#include "core/text/Format.h"
#include "core/text/Text.h"
#include "host/net/Url.h"

namespace Host {
namespace {

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char character) {
        // Leaves out spaces, control characters and bytes beyond ASCII, whether char is signed or
        // not.
        return character > ' ' && character <= '~' && !Core::Contains("\"(),/:;<=>?@[\\]{}", {&character, 1});
    });
}

// The length of 3 is given because the NUL in the set would otherwise end it.
bool IsOneLine(std::string_view text) { return text.find_first_of("\r\n\0", 0, 3) == text.npos; }

}  // namespace

void ValidateHeader(std::string_view name, std::string_view value) {
    if (!IsToken(name)) throw Core::ArgumentError("The name of a header is empty or holds an invalid character.");
    if (!IsOneLine(value)) throw Core::ArgumentError(Core::Format("The header \"{0}\" holds CR, LF or NUL.", name));
}

void HttpFileSink::Begin(uint64_t offset) {
    if (offset != 0) throw Core::InvalidOperationError("A file cannot be replaced by a part of a body.");
    std::error_code reportedByOpening;
    std::filesystem::create_directories(m_target.parent_path(), reportedByOpening);
    // Write and End use this without a test, so Begin must have succeeded first.
    m_replacement.emplace(m_target);
}

void HttpRequest::Validate() const {
    const std::string scheme = Url::Parse(url).scheme;
    if (scheme != "http" && scheme != "https") throw Core::ArgumentError("Only http and https addresses are fetched.");
    if (!IsToken(method)) throw Core::ArgumentError("The method is empty or holds an invalid character.");
    for (const auto& [name, value] : headers) ValidateHeader(name, value);
    for (const HttpFormSection& section : form) {
        // Both texts go into this one header. Only CR, LF and NUL matter, so joining them checks
        // both at once.
        ValidateHeader("Content-Disposition", section.name + section.fileName);
        ValidateHeader("Content-Type", section.contentType);
    }
}

std::string HttpResponse::Text() const { return std::string(Core::WithoutByteOrderMark(Core::AsText(body))); }

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [held, value] : headers) {
        if (Core::EqualsIgnoreCase(held, name)) return value;
    }
    return std::nullopt;
}

}  // namespace Host
