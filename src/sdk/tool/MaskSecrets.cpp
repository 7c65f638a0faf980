#include "sdk/tool/MaskSecrets.h"

#include <algorithm>

#include "core/reflection/Json.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace Velko {
namespace {

constexpr std::string_view Mask = "\"***\"";
constexpr std::string_view Spaces = " \t\r\n";
constexpr int MostStringsInStrings = 8;

std::string_view Take(std::string_view& text, size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

/// Takes the string that the text begins with, quotes included, or all of the text when the string does not end.
std::string_view TakeString(std::string_view& text) {
    size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2U : 1U;
    return Take(text, end + 1);
}

void SkipValue(std::string_view& text) {
    if (text.starts_with('"')) {
        TakeString(text);
    } else if (text.starts_with('{') || text.starts_with('[')) {
        int depth = 0;
        do {
            const char next = text.starts_with('"') ? TakeString(text).front() : Take(text, 1).front();
            depth += (next == '{' || next == '[') - (next == '}' || next == ']');
        } while (depth > 0 && !text.empty());
    } else {
        Take(text, text.find_first_of(",}]"));
    }
}

/// What a string says, as far as the search needs it: escaped quotes, backslashes and ASCII are resolved, and any other
/// escape is a blank.
std::string Unescape(std::string_view quoted) {
    std::string plain;
    for (quoted.remove_prefix(1); !quoted.empty() && quoted.front() != '"';) {
        char next = Take(quoted, 1).front();
        if (next == '\\' && !quoted.empty()) {
            next = Take(quoted, 1).front();
            if (next == 'u') {
                const uint64_t code = Core::ParseHex(Take(quoted, 4)).value_or(' ');
                next = code < 128 ? static_cast<char>(code) : ' ';
            } else if (!Core::Contains("\"\\/", {&next, 1})) {
                next = ' ';
            }
        }
        plain += next;
    }
    return plain;
}

bool IsSecretName(std::string_view name) {
    const std::string lower = Core::ToLower(name);
    return Core::Contains(lower, "token") || Core::Contains(lower, "password");
}

std::string MaskAt(std::string_view text, int depth) {
    std::string masked;
    while (masked += Take(text, text.find('"')), !text.empty()) {
        const std::string_view quoted = TakeString(text);
        const std::string content = Unescape(quoted);
        const size_t next = std::min(text.find_first_not_of(Spaces), text.size());
        if (text.substr(next).starts_with(':') && IsSecretName(content)) {
            masked += quoted;
            masked += Take(text, text.find_first_not_of(Spaces, next + 1));
            masked += Mask;
            SkipValue(text);
        } else if (!Core::Contains(content, "\"")) {
            masked += quoted;
        } else if (depth == MostStringsInStrings) {
            masked += Mask;
        } else {
            const std::string inner = MaskAt(content, depth + 1);
            masked += inner == content ? std::string(quoted) : Core::Json::Write(inner);
        }
    }
    return masked;
}

}  // namespace

std::string MaskSecrets(std::string_view text) { return MaskAt(text, 0); }

}  // namespace Velko
