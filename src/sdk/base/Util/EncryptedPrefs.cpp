#include "sdk/base/Util/EncryptedPrefs.h"

#include <cmath>

#include <fmt/format.h>

#include "core/crypto/Digest.h"
#include "core/text/Parse.h"
#include "host/system/Preferences.h"
#include "host/system/Settings.h"
#include "sdk/tool/DataUtile.h"

namespace Velko::Base {

bool HashedPrefs::HasKey(std::string_view key) { return Host::Preferences::HasKey(GetHash(key)); }
void HashedPrefs::DeleteKey(std::string_view key) { Host::Preferences::DeleteKey(GetHash(key)); }
void HashedPrefs::DeleteAll() { Host::Preferences::DeleteAll(); }
void HashedPrefs::Save() { Host::Preferences::Save(); }
std::string HashedPrefs::GetHash(std::string_view key) { return DataUtile::GetMD5(key); }

std::string HashedPrefs::MD5Encrypt(std::string_view text, int32_t bit) {
    const std::string digits = Core::ToHex(Core::Md5(Core::Encode(text, Core::Encoding::Gb2312)));
    return bit == 32 ? digits : bit == 16 ? digits.substr(8, 16) : "";
}

EncryptedPrefsBase::EncryptedPrefsBase(Core::Bytes bytes_key, Core::Bytes bytes_iv)
    : m_cipher{.key = std::move(bytes_key), .vector = std::move(bytes_iv), .padding = Core::Aes::Padding::Zeros} {}

void EncryptedPrefsBase::SetInt(std::string_view key, int32_t value) const { SetString(key, Core::ToText(value)); }
void EncryptedPrefsBase::SetBool(std::string_view key, bool value) const { SetString(key, Core::ToText(value)); }
void EncryptedPrefsBase::SetUInt(std::string_view key, uint32_t value) const { SetString(key, Core::ToText(value)); }
void EncryptedPrefsBase::SetLong(std::string_view key, int64_t value) const { SetString(key, Core::ToText(value)); }
void EncryptedPrefsBase::SetULong(std::string_view key, uint64_t value) const { SetString(key, Core::ToText(value)); }

void EncryptedPrefsBase::SetFloat(std::string_view key, float value) const {
    SetString(key, std::isfinite(value) ? fmt::format("{:.7G}", value) : Core::ToText(value));
}

void EncryptedPrefsBase::SetString(std::string_view key, std::string_view value) const {
    Host::Preferences::SetString(GetHash(key), Encrypt(value));
}

template <class T>
T EncryptedPrefsBase::Get(std::string_view key, T defaultValue) const {
    if (!HasKey(key)) return defaultValue;
    if constexpr (std::is_same_v<T, bool>) {
        return Core::ParseBool(GetString(key, {})).value_or(false);
    } else {
        return Core::ParseNumber<T>(GetString(key, {})).value_or(0);
    }
}

int32_t EncryptedPrefsBase::GetInt(std::string_view key, int32_t defaultValue) const { return Get(key, defaultValue); }
bool EncryptedPrefsBase::GetBool(std::string_view key, bool defaultValue) const { return Get(key, defaultValue); }
uint32_t EncryptedPrefsBase::GetUInt(std::string_view key, uint32_t defaultValue) const {
    return Get(key, defaultValue);
}
int64_t EncryptedPrefsBase::GetLong(std::string_view key, int64_t defaultValue) const { return Get(key, defaultValue); }
uint64_t EncryptedPrefsBase::GetULong(std::string_view key, uint64_t defaultValue) const {
    return Get(key, defaultValue);
}
float EncryptedPrefsBase::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

std::string EncryptedPrefsBase::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string raw = Host::Preferences::GetString(GetHash(key), defaultValue);
    return raw == defaultValue ? raw : Decrypt(raw);
}

std::string EncryptedPrefsBase::Encrypt(std::string_view text) const {
    return Core::ToBase64(m_cipher.Encrypt(Core::AsBytes(text)));
}

std::string EncryptedPrefsBase::Decrypt(std::string_view text) const {
    const std::string padded = Core::ToValidUtf8(Core::AsText(m_cipher.Decrypt(Core::FromBase64(text))));
    return padded.substr(0, padded.find_last_not_of('\0') + 1);
}

EncryptedPrefsBase EncryptedPrefs::Own() {
    const std::string sKEY = Host::Settings::GetSecret("prefs.key");
    if (sKEY.size() != 32) throw Host::SettingError("The setting \"prefs.key\" must be a text of 32 bytes.");
    try {
        const Core::Bytes sIV = Core::FromBase64(Host::Settings::GetSecret("prefs.iv"));
        if (sIV.size() == Core::Aes::BlockSize) return {Core::ToBytes(sKEY), sIV};
    } catch (const Core::FormatError&) {
        // Reported below, by name.
    }
    throw Host::SettingError("The setting \"prefs.iv\" must be Base64 of 16 bytes.");
}

}  // namespace Velko::Base
