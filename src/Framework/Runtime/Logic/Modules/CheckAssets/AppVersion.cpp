/*
 * Reads version texts into lists of numbers that compare part by part, so that 1.10 is above 1.9.
 */
#include "Framework/Runtime/Logic/Modules/CheckAssets/AppVersion.h"

#include "core/text/Parse.h"

namespace Framework {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    const std::vector<std::string> parts = Core::Split(Core::WithoutByteOrderMark(Core::Trim(text)), '.');
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    AppVersion version;
    for (const std::string& part : parts) {
        // The -1 lets one test turn down both text that is no number, as in "1.x", and a negative
        // one.
        version.numbers.push_back(Core::ParseNumber<int32_t>(part).value_or(-1));
        if (version.numbers.back() < 0) return std::nullopt;
    }
    return version;
}

std::string AppVersion::ToString() const {
    std::string text;
    for (const int32_t number : numbers) text += (text.empty() ? "" : ".") + std::to_string(number);
    return text;
}

std::optional<NewestVersion> NewestVersion::Parse(std::string_view text) {
    const std::vector<std::string> parts = Core::Split(text, ',');
    const auto version = AppVersion::Parse(parts[0]);
    if (!version) return std::nullopt;
    // "1.2.3,1" is forced; "1.2.3" and "1.2.3,0" are not.
    return NewestVersion{*version, parts.size() > 1 && Core::Trim(parts[1]) == "1"};
}

}  // namespace Framework
