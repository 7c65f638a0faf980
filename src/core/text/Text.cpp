#include "core/text/Text.h"

#include <algorithm>
#include <numeric>

#include "core/text/Unicode.h"

namespace Core {
namespace {

char Lower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character + 32) : character;
}
char Upper(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 32) : character;
}

std::string Transformed(std::string_view text, char (*transform)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), transform);
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string ToLower(std::string_view text) { return Transformed(text, Lower); }
std::string ToUpper(std::string_view text) { return Transformed(text, Upper); }

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

bool MatchesWildcards(std::string_view text, std::string_view pattern) {
    const std::u32string characters = ToUtf32(text);
    const std::u32string wanted = ToUtf32(pattern);
    size_t next = 0;
    size_t afterStar = wanted.npos;  // On a mismatch the latest star takes one more character, from `starEnd`.
    size_t starEnd = 0;
    for (size_t at = 0; at < characters.size();) {
        if (next < wanted.size() && wanted[next] == U'*') {
            afterStar = ++next;
            starEnd = at;
        } else if (next < wanted.size() && (wanted[next] == U'?' || wanted[next] == characters[at])) {
            ++next;
            ++at;
        } else if (afterStar != wanted.npos) {
            next = afterStar;
            at = ++starEnd;
        } else {
            return false;
        }
    }
    return wanted.find_first_not_of(U'*', next) == wanted.npos;
}

size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        size_t diagonal = row[0]++;
        for (size_t column = 1; column <= to.size(); ++column) {
            const size_t replaced = diagonal + (letter == to[column - 1] ? 0 : 1);
            diagonal = row[column];
            row[column] = std::min({replaced, row[column] + 1, row[column - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace Core
