#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/system/Settings.h"

namespace Host {

/// A setting that the host reads, declared once: the player checks a value against its form, its reader falls back on
/// its default, and the documents' table is tested against both.
struct DeclaredSetting {
    std::string_view name;  ///< Dotted; "*" stands for any text.

    /// JSON, in the forms that a game declares its own in: "text", "number", {"number": [LOW, HIGH]},
    /// {"whole": [LOW, HIGH]}, "file", "folder", "files", "language", or a list of the values allowed.
    std::string_view form;

    /// JSON: the value when the setting is absent. Empty where there is none, or where its reader works it out.
    std::string_view fallback;

    /// Those of the host, in the order of the documents.
    [[nodiscard]] static std::span<const DeclaredSetting> All();

    /// The first of `All` whose name matches. Naming one that is not declared is a programming error.
    [[nodiscard]] static const DeclaredSetting& Of(std::string_view name);
};

namespace Settings {

/// Empty when the setting is a number in the range of a form such as {"whole": [LOW, HIGH]}, or the form has no range;
/// otherwise what the setting must be. A missing setting is out of range.
[[nodiscard]] std::string RangeFault(const Core::Value& form, std::string_view name);

/// Fills the slot with the setting, or with its declared fallback. A missing one without a fallback, a malformed one
/// and a number outside its declared range are each a `SettingError`.
void ReadDeclared(std::string_view name, Core::Slot to);

template <class T>
[[nodiscard]] T GetDeclared(std::string_view name) {
    T value{};
    ReadDeclared(name, Core::Slot::Of(value));
    return value;
}

}  // namespace Settings
}  // namespace Host
