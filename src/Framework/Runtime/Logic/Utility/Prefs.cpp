/*
 * Reads and writes the host's preferences, with a second set of functions that keep values apart
 * for each user. Those put the user's id before the key and then call the plain ones, so defaults
 * and saving work alike in both. The id lives in memory only, so `SetUserId` has to come before
 * the first user call of a run.
 */
#include "Framework/Runtime/Logic/Utility/Prefs.h"

#include "core/text/Format.h"
#include "host/system/Preferences.h"

namespace Framework::Logic::Utility::Prefs {
namespace {

namespace Stored = Host::Preferences;

std::string& UserId() {
    // Allocated once and never destroyed, so the id stays usable while other statics are torn down
    // at exit.
    static auto& userId = *new std::string;
    return userId;
}

}  // namespace

bool HasKey(std::string_view key) { return Stored::HasKey(key); }
int32_t GetInt(std::string_view key, int32_t defaultValue) { return Stored::GetInt(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Stored::GetFloat(key, defaultValue); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Stored::GetString(key, defaultValue);
}
// Booleans are stored as the integers 1 and 0. A stored 2 reads as false even when the default is
// true, as the default only serves a missing key.
bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void SetInt(std::string_view key, int32_t value) {
    Stored::SetInt(key, value);
    Stored::Save();
}

void SetFloat(std::string_view key, float value) {
    Stored::SetFloat(key, value);
    Stored::Save();
}

void SetString(std::string_view key, std::string_view value) {
    Stored::SetString(key, value);
    Stored::Save();
}

void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

void DeleteKey(std::string_view key) { Stored::DeleteKey(key); }
void DeleteAll() { Stored::DeleteAll(); }

void SetUserId(std::string userId) { UserId() = std::move(userId); }
// User "7" and key "volume" give "7_volume"; before an id is set it is "_volume". Changing this
// form would cut users off from values already stored.
std::string getUserKey(std::string_view key) { return Core::Format("{0}_{1}", UserId(), key); }

bool HasUserKey(std::string_view key) { return HasKey(getUserKey(key)); }
int32_t GetUserInt(std::string_view key, int32_t defaultValue) { return GetInt(getUserKey(key), defaultValue); }
float GetUserFloat(std::string_view key, float defaultValue) { return GetFloat(getUserKey(key), defaultValue); }
bool GetUserBool(std::string_view key, bool defaultValue) { return GetBool(getUserKey(key), defaultValue); }
std::string GetUserString(std::string_view key, std::string_view defaultValue) {
    return GetString(getUserKey(key), defaultValue);
}

void SetUserInt(std::string_view key, int32_t value) { SetInt(getUserKey(key), value); }
void SetUserFloat(std::string_view key, float value) { SetFloat(getUserKey(key), value); }
void SetUserString(std::string_view key, std::string_view value) { SetString(getUserKey(key), value); }
void SetUserBool(std::string_view key, bool value) { SetBool(getUserKey(key), value); }

}  // namespace Framework::Logic::Utility::Prefs
