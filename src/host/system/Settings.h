#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/File.h"
#include "core/reflection/Reflection.h"

namespace Host {

/// A setting is missing or malformed. The message names it, and never shows its value.
struct SettingError : Core::Error {
    using Error::Error;
};

/// The values of one deployment, by dotted name: addresses, keys, passwords, store ids. For any thread.
namespace Settings {

/// Adds the members of a flat JSON object, replacing those of the same name.
void Load(const Core::Path& file);

/// None removes the setting.
void Set(std::string name, Core::Value value);

[[nodiscard]] bool Has(std::string_view name);

/// Of every setting that has a value, in the order they were first set.
[[nodiscard]] std::vector<std::string> Names();

/// Fills the slot, converting from text where needed, and answers false when the setting is missing.
bool Read(std::string_view name, Core::Slot to);

template <class T = std::string>
[[nodiscard]] std::optional<T> Find(std::string_view name) {
    T value{};
    return Read(name, Core::Slot::Of(value)) ? std::optional(std::move(value)) : std::nullopt;
}

/// A missing setting is a `SettingError`.
template <class T = std::string>
[[nodiscard]] T Get(std::string_view name) {
    if (auto value = Find<T>(name)) return std::move(*value);
    throw SettingError(Core::Format("The setting \"{0}\" is missing.", name));
}

/// A key or password, for which an empty text is a `SettingError` too.
[[nodiscard]] inline std::string GetSecret(std::string_view name) {
    std::string secret = Get(name);
    if (secret.empty()) throw SettingError(Core::Format("The setting \"{0}\" is empty.", name));
    return secret;
}

template <class T>
[[nodiscard]] T GetOr(std::string_view name, T fallback) {
    return Find<T>(name).value_or(std::move(fallback));
}
[[nodiscard]] inline std::string GetOr(std::string_view name, const char* fallback) {
    return GetOr<std::string>(name, fallback);
}

}  // namespace Settings
}  // namespace Host
