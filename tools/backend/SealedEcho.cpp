/*
 * Opens a sealed request and seals its text again under a fresh key. A sealed body is an AES key
 * encrypted with RSA, then the text in counter mode under that key. `m_server` opens what comes in
 * and `m_client` seals what goes out, so `PlayerSettings` hands out the opposite half of each
 * pair.
 */
#include "backend/SealedEcho.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "Framework/Runtime/Basic/Aes/Aes128CounterMode.h"
#include "backend/Envelope.h"
#include "core/text/Text.h"

namespace Backend {
namespace {

constexpr size_t ServerKeyBits = 2048;
constexpr size_t ClientKeyBits = 512;  // The format fixes a response's key block at 64 bytes.

// OpenSSL is called twice, first without a buffer to learn the length, then to write. The second
// call moves the pointer it is given, hence the separate `next`. A null key counts as size 0 and
// throws.
Core::Bytes Encode(const EVP_PKEY* key, decltype(i2d_PUBKEY) encode) {
    const int size = key ? encode(key, nullptr) : 0;
    if (size <= 0) throw Core::CryptoError("No RSA key could be made.");
    Core::Bytes der(static_cast<size_t>(size));
    uint8_t* next = der.data();
    encode(key, &next);
    return der;
}

// Serves both directions, since counter mode combines the text with the same key stream to seal
// and to open. Both ends must therefore start from this block: zeros with a final 1.
Core::Bytes InCounterMode(const Core::Bytes& key, Core::ByteView bytes) {
    Core::Bytes counter(Core::Aes::BlockSize);
    counter.back() = 1;
    return Aes128CounterMode(counter).CreateEncryptor(key).TransformFinalBlock(bytes);
}

}  // namespace

SealedEcho::KeyPair::KeyPair(size_t bits) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", bits),
                                                                  EVP_PKEY_free);
    publicKey = Encode(key.get(), i2d_PUBKEY);
    privateKey = Encode(key.get(), i2d_PrivateKey);
}

SealedEcho::SealedEcho() : m_server(ServerKeyBits), m_client(ClientKeyBits) {}

Response SealedEcho::Answer(const Request& request) const {
    // 2048 bits make a block of 256 bytes. A body of just that length passes the check and has an
    // empty text.
    constexpr size_t keyBlock = ServerKeyBits / 8;
    const Core::ByteView body = Core::AsBytes(request.body);
    if (body.size() < keyBlock) return Refusal(400, "the body is not sealed");
    Core::Bytes text;
    try {
        const Core::Bytes key = Core::RsaKey::Private(m_server.privateKey).Decrypt(body.first(keyBlock));
        text = InCounterMode(key, body.subspan(keyBlock));
    } catch (const Core::Error&) {
        return Refusal(400, "the body does not open");
    }

    const Core::Bytes key = Aes128CounterMode::GenerateKey();
    std::string sealed(Core::AsText(Core::RsaKey::Public(m_client.publicKey).Encrypt(key)));
    sealed += Core::AsText(InCounterMode(key, text));
    return {.headers = {{"Content-Type", "application/octet-stream"}}, .body = std::move(sealed)};
}

Map SealedEcho::PlayerSettings() const {
    return {{"net.serverPublicKey", Core::ToBase64(m_server.publicKey)},
            {"net.clientPrivateKey", Core::ToBase64(m_client.privateKey)}};
}

}  // namespace Backend
