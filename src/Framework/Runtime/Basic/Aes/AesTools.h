#pragma once

#include <string_view>

#include "core/Bytes.h"

/// The cipher of the code assets: AES-256-CBC with PKCS#7 padding, under the settings "code.key" (a text of 32 bytes)
/// and "code.iv" (16 bytes). For any thread.
namespace Framework::Aes::AesTools {

/// The text's bytes, cut or filled with zeros to `length`.
[[nodiscard]] Core::Bytes GenerateKey(std::string_view input, size_t length);

/// Throws `Host::SettingError` for a missing or empty setting, and `CryptoError` for what is not ciphertext.
[[nodiscard]] Core::Bytes AesDecryptOrThrow(Core::ByteView dataToDecrypt);

/// Logs a failure, and then gives its input back.
[[nodiscard]] Core::Bytes AesDecrypt(Core::ByteView dataToDecrypt);

/// Logs a failure and throws it, so that plaintext is never taken for ciphertext.
[[nodiscard]] Core::Bytes AesEncrypt(Core::ByteView dataToEncrypt);

}  // namespace Framework::Aes::AesTools
