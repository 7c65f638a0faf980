#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/crypto/Aes.h"

namespace Velko::Base {

/// What is the same under every key: names are hashed, and entries live among the host's preferences.
class HashedPrefs {
public:
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Removes all of the host's preferences, also those that are not encrypted.
    static void DeleteAll();

    /// The setters leave it to the host when to write.
    static void Save();

    /// The name that a key's entry has among the host's preferences.
    [[nodiscard]] static std::string GetHash(std::string_view key);

    /// The MD5 of the text in GB2312: all 32 digits, the middle 16, or for any other `bit` none.
    [[nodiscard]] static std::string MD5Encrypt(std::string_view text, int32_t bit);
};

/// Typed preferences as encrypted text: AES-CBC under one fixed vector with zero padding, which stored entries rely on.
///
/// A key that is not stored reads as the default, and an entry that is not of the type asked for as zero. One that is
/// not Base64 is a `FormatError`. A float keeps seven digits, and a text loses the NULs at its end. Main thread only.
class EncryptedPrefsBase : public HashedPrefs {
public:
    /// A key of 16, 24 or 32 bytes, and a vector of 16.
    EncryptedPrefsBase(Core::Bytes bytes_key, Core::Bytes bytes_iv);

    void SetInt(std::string_view key, int32_t value) const;
    void SetBool(std::string_view key, bool value) const;
    void SetUInt(std::string_view key, uint32_t value) const;
    void SetLong(std::string_view key, int64_t value) const;
    void SetULong(std::string_view key, uint64_t value) const;
    void SetFloat(std::string_view key, float value) const;
    void SetString(std::string_view key, std::string_view value) const;

    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) const;
    [[nodiscard]] uint32_t GetUInt(std::string_view key, uint32_t defaultValue) const;
    [[nodiscard]] int64_t GetLong(std::string_view key, int64_t defaultValue) const;
    [[nodiscard]] uint64_t GetULong(std::string_view key, uint64_t defaultValue) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;

    /// To Base64, and back.
    [[nodiscard]] std::string Encrypt(std::string_view text) const;
    [[nodiscard]] std::string Decrypt(std::string_view text) const;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;

    Core::Aes m_cipher;
};

/// The same under the settings "prefs.key" (a text of 32 bytes) and "prefs.iv" (Base64 of 16 bytes). Without them
/// reading and writing are a `Host::SettingError`.
class EncryptedPrefs : public HashedPrefs {
public:
    EncryptedPrefs() = delete;

    static void SetInt(std::string_view key, int32_t value) { Own().SetInt(key, value); }
    static void SetBool(std::string_view key, bool value) { Own().SetBool(key, value); }
    static void SetUInt(std::string_view key, uint32_t value) { Own().SetUInt(key, value); }
    static void SetLong(std::string_view key, int64_t value) { Own().SetLong(key, value); }
    static void SetULong(std::string_view key, uint64_t value) { Own().SetULong(key, value); }
    static void SetFloat(std::string_view key, float value) { Own().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Own().SetString(key, value); }

    static int32_t GetInt(std::string_view key, int32_t fallback) { return Own().GetInt(key, fallback); }
    static bool GetBool(std::string_view key, bool fallback) { return Own().GetBool(key, fallback); }
    static uint32_t GetUInt(std::string_view key, uint32_t fallback) { return Own().GetUInt(key, fallback); }
    static int64_t GetLong(std::string_view key, int64_t fallback) { return Own().GetLong(key, fallback); }
    static uint64_t GetULong(std::string_view key, uint64_t fallback) { return Own().GetULong(key, fallback); }
    static float GetFloat(std::string_view key, float fallback) { return Own().GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback) {
        return Own().GetString(key, fallback);
    }

    [[nodiscard]] static std::string Encrypt(std::string_view text) { return Own().Encrypt(text); }
    [[nodiscard]] static std::string Decrypt(std::string_view text) { return Own().Decrypt(text); }

private:
    static EncryptedPrefsBase Own();
};

}  // namespace Velko::Base
