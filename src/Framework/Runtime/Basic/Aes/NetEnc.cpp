/*
 * Seals a text as an RSA block that holds a random AES key, followed by the text in counter mode
 * at its own length, and opens bodies laid out that way. The two directions use different keys:
 * encContent the server's public one, decContent the client's private one. Both start the counter
 * at the same value, so it is not sent.
 */
#include "Framework/Runtime/Basic/Aes/NetEnc.h"

#include "Framework/Runtime/Basic/Aes/Aes128CounterMode.h"
#include "core/crypto/Rsa.h"
#include "host/system/Settings.h"

namespace NetEnc {
namespace {

// An RSA block is as long as its modulus: 512 bits are 64 bytes.
constexpr size_t SealedKeySize = 64;

struct Keys {
    Core::RsaKey rsaPublic;
    Core::RsaKey rsaPrivate;
};

Core::RsaKey KeyFrom(std::string_view setting, Core::RsaKey (*parse)(Core::ByteView)) {
    // Read outside the try, so that an error about the setting itself keeps its own message.
    const std::string text = Host::Settings::GetSecret(setting);
    try {
        return parse(Core::FromBase64(text));
    } catch (const Core::Error&) {
        throw Host::SettingError(Core::Format("The setting \"{0}\" is not an RSA key in Base64.", setting));
    }
}

const Keys& TheKeys() {
    // The first call reads the keys, and other threads wait for it. If that throws, the next call
    // tries again. The object is never deleted, so it can still be used while the program exits.
    static const auto& keys = *new Keys{KeyFrom("net.serverPublicKey", Core::RsaKey::Public),
                                        KeyFrom("net.clientPrivateKey", Core::RsaKey::Private)};
    return keys;
}

/// The counter always starts at 1, which is safe because no key is used twice.
Aes128CounterMode CounterMode() {
    Core::Bytes counter(Core::Aes::BlockSize);
    counter.back() = 1;
    return Aes128CounterMode(std::move(counter));
}

}  // namespace

Core::Bytes encContent(std::string_view content) {
    const Core::Bytes key = Aes128CounterMode::GenerateKey();
    Core::Bytes sealed = TheKeys().rsaPublic.Encrypt(key);
    sealed.resize(sealed.size() + content.size());
    // Writes straight into the tail: after a 64-byte key block, a text of 10 bytes fills the last
    // 10 of 74.
    CounterMode().CreateEncryptor(key).TransformBlock(Core::AsBytes(content), std::span(sealed).last(content.size()));
    return sealed;
}

std::string decContent(Core::ByteView content) {
    const Keys& keys = TheKeys();
    // Guards the two cuts below. A body of exactly 64 bytes passes and gives an empty text.
    if (content.size() < SealedKeySize) throw Core::CryptoError("The sealed body is shorter than its key block.");
    const Core::Bytes key = keys.rsaPrivate.Decrypt(content.first(SealedKeySize));
    if (key.size() != Aes128CounterMode::KeySize) throw Core::CryptoError("The sealed key does not have 16 bytes.");
    const Core::Bytes text = CounterMode().CreateDecryptor(key).TransformFinalBlock(content.subspan(SealedKeySize));
    return Core::ToValidUtf8(Core::AsText(text));
}

}  // namespace NetEnc
