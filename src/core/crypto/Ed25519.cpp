/*
 * Derives public keys, signs and verifies with OpenSSL's raw Ed25519 keys. Every operation first
 * builds its key through `MakeKey`, which throws on a wrong size, and frees it on return.
 */
#include "core/crypto/Ed25519.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "core/Error.h"

namespace Core::Ed25519 {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// OpenSSL's makers of raw public and private keys have the same signature, so the caller picks one
// by passing it as `make`.
Key MakeKey(decltype(&EVP_PKEY_new_raw_public_key) make, ByteView bytes) {
    if (bytes.size() != KeySize) throw CryptoError("An Ed25519 key has 32 bytes.");
    Key key(make(EVP_PKEY_ED25519, nullptr, bytes.data(), bytes.size()), EVP_PKEY_free);
    if (!key) throw CryptoError("The Ed25519 key could not be read.");
    return key;
}

}  // namespace

Bytes PublicKeyOf(ByteView privateKey) {
    Bytes publicKey(KeySize);
    size_t size = publicKey.size();
    const Key key = MakeKey(EVP_PKEY_new_raw_private_key, privateKey);
    if (EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &size) != 1) {
        throw CryptoError("The public key could not be derived.");
    }
    return publicKey;
}

Bytes Sign(ByteView privateKey, ByteView message) {
    const Key key = MakeKey(EVP_PKEY_new_raw_private_key, privateKey);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(SignatureSize);
    size_t size = signature.size();
    // No digest is named, because Ed25519 does its own hashing and takes the whole message in one
    // call.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) != 1) {
        throw CryptoError("The message could not be signed.");
    }
    return signature;
}

bool Verify(ByteView publicKey, ByteView message, ByteView signature) {
    const Key key = MakeKey(EVP_PKEY_new_raw_public_key, publicKey);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Only a result of 1 counts as genuine. A signature that does not match or has the wrong
    // length gives false, whereas a malformed key has already thrown in `MakeKey`.
    const bool genuine =
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
    // A failed check can leave entries in the thread's error queue, which later OpenSSL calls
    // would otherwise find.
    ERR_clear_error();
    return genuine;
}

}  // namespace Core::Ed25519
