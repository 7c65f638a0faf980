/*
 * Encrypts and decrypts whole buffers through OpenSSL. Both directions go through `Transform`,
 * which takes its cipher from `CipherFor`; zero padding is applied beforehand, as OpenSSL is only
 * told whether to use PKCS#7.
 */
#include "core/crypto/Aes.h"

#include <limits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/Error.h"

namespace Core {
namespace {

const EVP_CIPHER* CipherFor(const Aes& aes) {
    const bool chained = aes.mode == Aes::Mode::Cbc;
    // OpenSSL reads key and vector through bare pointers without a length, so both sizes must be
    // checked before they are handed over.
    if (chained && aes.vector.size() != Aes::BlockSize) throw CryptoError("An AES vector has 16 bytes.");
    switch (aes.key.size()) {
        case 16: return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24: return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32: return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default: throw CryptoError("An AES key has 16, 24 or 32 bytes.");
    }
}

Bytes Transform(const Aes& aes, ByteView input, bool encrypt) {
    // OpenSSL counts in `int`, and the output may be one block longer than the input.
    if (input.size() > std::numeric_limits<int>::max() - Aes::BlockSize) throw CryptoError("The data is too large.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();

    Bytes output(input.size() + Aes::BlockSize);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit(context, CipherFor(aes), aes.key.data(), aes.vector.data(), encrypt) ||
        !EVP_CIPHER_CTX_set_padding(context, aes.padding == Aes::Padding::Pkcs7) ||
        !EVP_CipherUpdate(context, output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context, output.data() + body, &tail)) {
        ERR_clear_error();
        throw CryptoError("The data is not whole blocks, or its padding is invalid.");
    }
    // The two counts give the real length: PKCS#7 adds 1 to 16 bytes when encrypting and loses
    // them when decrypting.
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

}  // namespace

Bytes Aes::Encrypt(ByteView plain) const {
    if (padding != Padding::Zeros) return Transform(*this, plain, true);
    Bytes padded(plain.begin(), plain.end());
    // Rounds up to whole blocks: 20 bytes become 32, while 0 and 16 stay as they are.
    padded.resize((plain.size() + BlockSize - 1) / BlockSize * BlockSize);
    return Transform(*this, padded, true);
}

Bytes Aes::Decrypt(ByteView encrypted) const { return Transform(*this, encrypted, false); }

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1) throw CryptoError("The system gave no random bytes.");
    return bytes;
}

}  // namespace Core
