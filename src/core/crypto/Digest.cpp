/*
 * Computes MD5 and SHA-256 through OpenSSL, either piece by piece with a `Digest` or in one call
 * that wraps one. Each OpenSSL step goes through `Check`, which turns failure into a
 * `CryptoError`.
 */
#include "core/crypto/Digest.h"

#include <openssl/evp.h>

#include "core/Error.h"

namespace Core {
namespace {

void Check(int result) {
    if (result != 1) throw CryptoError("The digest could not be computed.");
}

Bytes DigestOf(ByteView bytes, Digest::Algorithm algorithm) {
    Digest digest(algorithm);
    digest.Add(bytes);
    return digest.Finish();
}

}  // namespace

struct Digest::Context {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> handle{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Digest::Digest(Algorithm algorithm) : m_context(std::make_unique<Context>()) {
    Check(EVP_DigestInit(m_context->handle.get(), algorithm == Algorithm::Md5 ? EVP_md5() : EVP_sha256()));
}

// Defaulted here because destroying the `unique_ptr` needs the complete `Context`, which the
// header only declares.
Digest::Digest(Digest&&) noexcept = default;
Digest& Digest::operator=(Digest&&) noexcept = default;
Digest::~Digest() = default;

void Digest::Add(ByteView bytes) { Check(EVP_DigestUpdate(m_context->handle.get(), bytes.data(), bytes.size())); }

Bytes Digest::Finish() {
    // Starts at the largest size of any digest and is cut to the real one: 16 bytes for MD5, 32
    // for SHA-256.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    Check(EVP_DigestFinal_ex(m_context->handle.get(), digest.data(), &size));
    digest.resize(size);
    return digest;
}

Bytes Md5(ByteView bytes) { return DigestOf(bytes, Digest::Algorithm::Md5); }
Bytes Sha256(ByteView bytes) { return DigestOf(bytes, Digest::Algorithm::Sha256); }

}  // namespace Core
