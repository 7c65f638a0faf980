#pragma once

#include "core/Bytes.h"

/// Ed25519 signatures. A private key is any `KeySize` random bytes; a key of another size is a `CryptoError`.
namespace Core::Ed25519 {

inline constexpr size_t KeySize = 32;
inline constexpr size_t SignatureSize = 64;

[[nodiscard]] Bytes PublicKeyOf(ByteView privateKey);

/// The same key and message always give the same signature.
[[nodiscard]] Bytes Sign(ByteView privateKey, ByteView message);
[[nodiscard]] bool Verify(ByteView publicKey, ByteView message, ByteView signature);

}  // namespace Core::Ed25519
