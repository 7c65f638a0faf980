/*
 * Makes, reads and hands out the keys of a deployment, and encrypts code with them. `Make` and
 * `Read` both yield keys of the same sizes, and `PublisherSettings` writes the names that `Read`
 * looks for, so the two must change together.
 */
#include "pack/Keys.h"

#include "core/crypto/Aes.h"
#include "core/crypto/Ed25519.h"
#include "core/reflection/Json.h"

namespace Pack {
namespace {

constexpr size_t CodeKeySize = 32;

// Base64 gives at least 4 characters for 3 bytes, so there is always enough to cut: 32 bytes
// become 44 characters, of which 32 are kept.
std::string RandomText(size_t length) { return Core::ToBase64(Core::RandomBytes(length)).substr(0, length); }

}  // namespace

Keys Keys::Make() {
    return {Core::RandomBytes(Core::Ed25519::KeySize), RandomText(CodeKeySize), RandomText(Core::Aes::BlockSize)};
}

Keys Keys::Read(const Core::Path& file) {
    const Core::Bytes text = Core::ReadFile(file);
    Keys keys;
    try {
        const Core::Value settings = Core::Json::Parse(Core::AsText(text));
        keys = {Core::FromHex(settings["content.privateKey"].ToString()), settings["code.key"].ToString(),
                settings["code.iv"].ToString()};
    } catch (const Core::FormatError&) {
        throw InputError(file, "This is no file of keys.");
    }
    // Parsing alone does not check the lengths, which have to fit the signing and the cipher.
    if (keys.privateKey.size() != Core::Ed25519::KeySize || keys.codeKey.size() != CodeKeySize ||
        keys.codeIv.size() != Core::Aes::BlockSize) {
        throw InputError(file,
                         "It needs \"content.privateKey\" (64 digits), \"code.key\" (32 characters) and "
                         "\"code.iv\" (16 characters).");
    }
    return keys;
}

Core::Value::Map Keys::PublisherSettings() const {
    return {{"content.privateKey", Core::ToHex(privateKey)}, {"code.key", codeKey}, {"code.iv", codeIv}};
}

Core::Value::Map Keys::PlayerSettings() const {
    // The public key is worked out from the private one, which itself must stay out of these
    // settings.
    const std::string publicKey = Core::ToHex(Core::Ed25519::PublicKeyOf(privateKey));
    return {{"content.publicKey", publicKey}, {"code.key", codeKey}, {"code.iv", codeIv}};
}

Core::Bytes Keys::Encrypt(Core::ByteView code) const {
    // The characters themselves serve as the bytes of the key; the Base64 is not decoded.
    return Core::Aes{.key = Core::ToBytes(codeKey), .vector = Core::ToBytes(codeIv)}.Encrypt(code);
}

}  // namespace Pack
