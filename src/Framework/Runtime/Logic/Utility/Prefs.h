#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The host's preferences, saved by every setter at once. A missing key gives the default. Main thread only.
namespace Framework::Logic::Utility::Prefs {

[[nodiscard]] bool HasKey(std::string_view key);
[[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
[[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {});

/// True only for a stored 1.
[[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false);

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);

/// These two wait for the next save.
void DeleteKey(std::string_view key);
void DeleteAll();

// The same for the current user, whose id is empty until it is set.

void SetUserId(std::string userId);
[[nodiscard]] std::string getUserKey(std::string_view key);

[[nodiscard]] bool HasUserKey(std::string_view key);
[[nodiscard]] int32_t GetUserInt(std::string_view key, int32_t defaultValue = 0);
[[nodiscard]] float GetUserFloat(std::string_view key, float defaultValue = 0);
[[nodiscard]] std::string GetUserString(std::string_view key, std::string_view defaultValue = {});
[[nodiscard]] bool GetUserBool(std::string_view key, bool defaultValue = false);

void SetUserInt(std::string_view key, int32_t value);
void SetUserFloat(std::string_view key, float value);
void SetUserString(std::string_view key, std::string_view value);
void SetUserBool(std::string_view key, bool value);

}  // namespace Framework::Logic::Utility::Prefs
