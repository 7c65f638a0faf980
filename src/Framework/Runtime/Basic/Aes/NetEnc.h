#pragma once

#include <string>
#include <string_view>

#include "core/Bytes.h"

/// Seals request bodies for the game server, and opens its responses: an AES-128 key under RSA-OAEP, then the text in
/// counter mode. That hides a body, but does not show whether it was altered. For any thread.
///
/// The keys are the settings "net.serverPublicKey" (Base64 of an X.509 subject-public-key-info structure) and
/// "net.clientPrivateKey" (Base64 of a PKCS#1 key of 512 bits), read once. A bad one is a `Host::SettingError`.
namespace NetEnc {

/// Under a fresh key each time.
[[nodiscard]] Core::Bytes encContent(std::string_view content);

/// Throws `CryptoError` unless the first 64 bytes open to a key of 16.
[[nodiscard]] std::string decContent(Core::ByteView content);

[[nodiscard]] inline std::string getContentType() { return "application/octet-stream"; }
[[nodiscard]] inline bool isEncrypted() { return true; }

}  // namespace NetEnc
