#pragma once

#include "core/Bytes.h"

namespace Core {

/// AES under a key of 16, 24 or 32 bytes. A key or vector of a wrong size, input that is not whole blocks where it must
/// be, and bad padding are each a `CryptoError`.
struct Aes {
    static constexpr size_t BlockSize = 16;

    enum class Mode { Cbc, Ecb };

    /// `Zeros` fills the last block when encrypting, and leaves the zeros in place when decrypting.
    enum class Padding { Pkcs7, Zeros, None };

    [[nodiscard]] Bytes Encrypt(ByteView plain) const;
    [[nodiscard]] Bytes Decrypt(ByteView encrypted) const;

    Bytes key;
    Bytes vector;  ///< One block for `Cbc`; not used by `Ecb`.
    Mode mode = Mode::Cbc;
    Padding padding = Padding::Pkcs7;
};

/// Bytes that are fit to be a key.
[[nodiscard]] Bytes RandomBytes(size_t count);

}  // namespace Core
