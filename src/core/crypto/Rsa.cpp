/*
 * Reads RSA keys from DER and encrypts or decrypts single blocks with OAEP padding. Both
 * directions share `Transform`, which is given the matching pair of OpenSSL functions.
 */
#include "core/crypto/Rsa.h"

#include <openssl/err.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "core/Error.h"

namespace Core {
namespace {

[[noreturn]] void Fail(const char* message) {
    ERR_clear_error();
    throw CryptoError(message);
}

Bytes Transform(EVP_PKEY* key, ByteView input, decltype(EVP_PKEY_encrypt_init) begin, decltype(EVP_PKEY_encrypt) run,
                const char* complaint) {
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> owner(EVP_PKEY_CTX_new(key, nullptr),
                                                                            EVP_PKEY_CTX_free);
    EVP_PKEY_CTX* context = owner.get();
    // The modulus size is the upper bound for the output; `run` replaces it with the length
    // written, which is shorter when decrypting.
    auto size = static_cast<size_t>(EVP_PKEY_get_size(key));
    Bytes output(size);
    if (begin(context) <= 0 || EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_OAEP_PADDING) <= 0 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(context, EVP_sha1()) <= 0 ||
        run(context, output.data(), &size, input.data(), input.size()) <= 0) {
        Fail(complaint);
    }
    output.resize(size);
    return output;
}

}  // namespace

// `m_key` owns the key before the test, so a key of another type is freed when `Fail` throws.
RsaKey::RsaKey(EVP_PKEY* key) : m_key(key, EVP_PKEY_free) {
    if (!key || !EVP_PKEY_is_a(key, "RSA")) Fail("The data is not an RSA key of the expected form.");
}

RsaKey RsaKey::Public(ByteView der) {
    // The parser advances the pointer it is given, hence the local copy.
    const uint8_t* next = der.data();
    return RsaKey(d2i_PUBKEY(nullptr, &next, std::ssize(der)));
}

RsaKey RsaKey::Private(ByteView der) {
    const uint8_t* next = der.data();
    return RsaKey(d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &next, std::ssize(der)));
}

Bytes RsaKey::Encrypt(ByteView plain) const {
    return Transform(m_key.get(), plain, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, "The data is too long for the key.");
}

Bytes RsaKey::Decrypt(ByteView encrypted) const {
    return Transform(m_key.get(), encrypted, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, "The RSA block does not open.");
}

}  // namespace Core
