/*
 * Reads what a request carries, parses the text form of a fault, and turns a file and a "Range"
 * header into a response. `FromFile` only measures the file and notes which part to send, so no
 * content passes through here.
 */
#include "backend/Message.h"

#include <algorithm>

#include "core/text/Format.h"
#include "core/text/Parse.h"
#include "host/net/Url.h"

namespace Backend {

std::optional<std::string> Request::Header(std::string_view name) const {
    const auto found =
        std::ranges::find_if(headers, [&](auto& held) { return Core::EqualsIgnoreCase(held.first, name); });
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

// Searches the target as sent and unescapes only the value found, so an escaped "&" does not split
// it: "?a=1%262&b=3" gives "1&2" for "a". The key must stand in the target unescaped, and the
// first match wins.
std::optional<std::string> Request::Query(std::string_view key) const {
    const size_t mark = target.find('?');
    if (mark == target.npos) return std::nullopt;
    for (const std::string& pair : Core::Split(target.substr(mark + 1), '&')) {
        if (pair.starts_with(std::string(key) + '=')) return Host::Url::Unescape(pair.substr(key.size() + 1));
    }
    return std::nullopt;
}

std::optional<Fault> Fault::Parse(std::string_view text) {
    constexpr std::pair<std::string_view, Kind> kinds[] = {
        {"stall", Kind::Stall},     {"cut", Kind::Cut},         {"reset", Kind::Reset},      {"short", Kind::Short},
        {"garbage", Kind::Garbage}, {"trickle", Kind::Trickle}, {"trailers", Kind::Trailers}};
    const size_t slash = text.find('/');
    const size_t at = text.find('@');
    const auto kind =
        std::ranges::find(kinds, text.substr(0, std::min(at, slash)), &std::pair<std::string_view, Kind>::first);
    // A pause is accepted only for a trickle or trailers, and "@" must come before "/". An absent
    // mark is `npos`, the largest value, so the `min` above picks whichever mark ends the kind.
    if (kind == std::end(kinds) ||
        (slash != text.npos &&
         ((kind->second != Kind::Trickle && kind->second != Kind::Trailers) || (at != text.npos && at > slash))))
        return std::nullopt;
    Fault fault{.kind = kind->second};
    if (slash != text.npos) {
        const auto pause = Core::ParseNumber<uint32_t>(text.substr(slash + 1));
        if (!pause || *pause == 0) return std::nullopt;
        fault.pause = std::chrono::milliseconds(*pause);
    }
    if (at == text.npos) return fault;
    // In "trickle@0/250" the marks are at 7 and 9, so one character, "0", is read here and 250
    // becomes the pause. A number that does not parse must fail the whole text, since an empty
    // `after` has a meaning of its own.
    fault.after = Core::ParseNumber<uint64_t>(text.substr(at + 1, slash == text.npos ? text.npos : slash - at - 1));
    return fault.after ? std::optional(fault) : std::nullopt;
}

Response Response::FromFile(const Request& request, const Core::Path& file) {
    std::error_code failure;
    const uint64_t size = std::filesystem::file_size(file, failure);
    if (failure) return {.status = 404};

    // Only "bytes=first-" and "bytes=first-last" are understood; any other range gets the whole file.
    constexpr std::string_view unit = "bytes=";
    const std::string range = request.Header("Range").value_or("");
    const auto ends = Core::Split(range.starts_with(unit) ? range.substr(unit.size()) : "", '-');
    const auto first = ends.size() == 2 ? Core::ParseNumber<uint64_t>(ends[0]) : std::nullopt;
    if (!first) return {.headers = {{"Accept-Ranges", "bytes"}}, .file = FilePart{file, 0, size}};

    // An open end falls back to the size and is then cut to the last byte: with 1000 bytes,
    // "bytes=900-" gives 900 to 999, a part of 100. For an empty file `size - 1` wraps around, but
    // the test of `first` against the size still answers 416.
    const uint64_t last = std::min(Core::ParseNumber<uint64_t>(ends[1]).value_or(size), size - 1);
    if (*first >= size || *first > last)
        return {.status = 416, .headers = {{"Content-Range", Core::Format("bytes */{0}", size)}}};
    return {.status = 206,
            .headers = {{"Content-Range", Core::Format("bytes {0}-{1}/{2}", *first, last, size)}},
            .file = FilePart{file, *first, last - *first + 1}};
}

}  // namespace Backend
