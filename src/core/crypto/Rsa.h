#pragma once

#include <memory>

#include "core/Bytes.h"

struct evp_pkey_st;

namespace Core {

/// An RSA key for RSAES-OAEP with SHA-1. Every failure is a `CryptoError`. Threads may share one.
class RsaKey {
public:
    /// From the DER of an X.509 subject-public-key-info structure.
    [[nodiscard]] static RsaKey Public(ByteView der);

    /// From the DER of a PKCS#1 private key.
    [[nodiscard]] static RsaKey Private(ByteView der);

    /// The result is as long as the modulus.
    [[nodiscard]] Bytes Encrypt(ByteView plain) const;
    [[nodiscard]] Bytes Decrypt(ByteView encrypted) const;

private:
    explicit RsaKey(evp_pkey_st* key);

    std::shared_ptr<evp_pkey_st> m_key;
};

}  // namespace Core
