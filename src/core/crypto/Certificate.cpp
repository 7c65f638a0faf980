/*
 * Parses a certificate and encodes its public key again as DER.
 */
#include "core/crypto/Certificate.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/x509.h>

namespace Core {

std::optional<Bytes> PublicKeyOfCertificate(ByteView certificate) {
    const uint8_t* input = certificate.data();
    const std::unique_ptr<X509, decltype(&X509_free)> parsed(d2i_X509(nullptr, &input, std::ssize(certificate)),
                                                             X509_free);
    // Borrowed from `parsed`, which must outlive it; it is not freed separately.
    const X509_PUBKEY* key = parsed ? X509_get_X509_PUBKEY(parsed.get()) : nullptr;
    const int size = key ? i2d_X509_PUBKEY(key, nullptr) : 0;
    ERR_clear_error();
    if (size <= 0) return std::nullopt;

    Bytes encoded(static_cast<size_t>(size));
    // The encoder advances the pointer it is given, so it gets a copy.
    uint8_t* output = encoded.data();
    i2d_X509_PUBKEY(key, &output);
    return encoded;
}

}  // namespace Core
