#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small typed values under text keys, kept from one run to the next. Main thread only.
///
/// A key holds one value; read as another type, it gives the fallback. Changes reach the file with `Save` and at
/// shutdown, whole or not at all. A damaged file is set aside with one error line, and the preferences start empty.
namespace Host::Preferences {

[[nodiscard]] bool HasKey(std::string_view key);
[[nodiscard]] int32_t GetInt(std::string_view key, int32_t fallback = 0);
[[nodiscard]] float GetFloat(std::string_view key, float fallback = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// A failure is logged, and the changes wait for the next save.
void Save();

}  // namespace Host::Preferences
