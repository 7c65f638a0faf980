/*
 * Encrypts and decrypts code assets with a key and vector that are read from the settings anew for
 * each call, so calls share no state here. The three entry points differ in what a failure does:
 * it passes through, is logged and replaced by the input, or is logged and thrown again.
 */
#include "Framework/Runtime/Basic/Aes/AesTools.h"

#include "core/Console.h"
#include "core/crypto/Aes.h"
#include "host/system/Settings.h"

namespace Framework::Aes::AesTools {
namespace {

Core::Aes Cipher() {
    return {.key = GenerateKey(Host::Settings::GetSecret("code.key"), 32),
            .vector = GenerateKey(Host::Settings::GetSecret("code.iv"), Core::Aes::BlockSize)};
}

}  // namespace

Core::Bytes GenerateKey(std::string_view input, size_t length) {
    Core::Bytes key = Core::ToBytes(input);
    // For a length of 32, a text of 20 bytes gains 12 zeros.
    key.resize(length);
    return key;
}

Core::Bytes AesDecryptOrThrow(Core::ByteView dataToDecrypt) { return Cipher().Decrypt(dataToDecrypt); }

Core::Bytes AesDecrypt(Core::ByteView dataToDecrypt) {
    try {
        return AesDecryptOrThrow(dataToDecrypt);
    } catch (const Core::Error& failure) {
        Core::Console::Error(std::string("AesTools AesDecrypt =") + failure.what());
        // A caller that must tell failure from success needs AesDecryptOrThrow.
        return {dataToDecrypt.begin(), dataToDecrypt.end()};
    }
}

Core::Bytes AesEncrypt(Core::ByteView dataToEncrypt) {
    try {
        return Cipher().Encrypt(dataToEncrypt);
    } catch (const Core::Error& failure) {
        Core::Console::Error(std::string("AesTools AesEncrypt =") + failure.what());
        throw;
    }
}

}  // namespace Framework::Aes::AesTools
