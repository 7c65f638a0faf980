/*
 * Holds the AES helpers and the request and response encryption against the openssl command as an
 * independent second implementation. A helper writes its input into a temporary folder, runs
 * openssl there and hands back the output, so key files made by one call can be used by later
 * ones. Keys reach the code under test through the settings, which have to be filled before the
 * calls that read them. The last test takes a request apart with openssl and then builds responses
 * the same way.
 */
#include "Framework/Runtime/Basic/Aes/Aes128CounterMode.h"
#include "Framework/Runtime/Basic/Aes/AesTools.h"
#include "Framework/Runtime/Basic/Aes/NetEnc.h"
#include "host/system/Settings.h"

#include "support/LogTest.h"
#include "support/TemporaryFolder.h"

namespace {

using Core::FromHex;
using Core::ToBytes;
using testing::HasSubstr;
namespace AesTools = Framework::Aes::AesTools;

class EncryptionTest : public LogTest {
protected:
    /// What the openssl command makes of the input. It runs in the test's folder.
    std::string OpenSsl(const std::string& arguments, std::string_view input = {}) const {
        // The names "in", "out" and "log" are reused by every call, while the .pem files written
        // next to them stay for later commands.
        folder.Write("in", input);
        const std::string command = Core::Format("cd '{0}' && openssl {1} <in >out 2>log", folder.Path(), arguments);
        // A failing command is reported with what openssl wrote to stderr, and the test goes on
        // with whatever output there is.
        EXPECT_EQ(std::system(command.c_str()), 0) << folder.Read("log");
        return folder.Read("out");
    }

    // Counter mode XORs the input with a key stream, so this one command both encrypts and
    // decrypts. The start value is 31 zeros and a 1, which is 32 hex digits or one 16-byte block
    // holding the number 1.
    std::string Counted(std::string_view key, std::string_view input) const {
        return OpenSsl(
            Core::Format("enc -aes-128-ctr -K {0} -iv {1}1", Core::ToHex(Core::AsBytes(key)), std::string(31, '0')),
            input);
    }

    // RSA output is as long as the modulus: 1024 bits give the server's 128-byte block, 512 bits
    // the client's 64-byte one. The settings take base64 of DER, so the binary output is encoded
    // here. The -traditional flag asks for the PKCS#1 form of the private key instead of PKCS#8.
    void MakeKeys() const {
        OpenSsl("genrsa -out server.pem 1024");
        OpenSsl("genrsa -out client.pem 512");
        const auto base64 = [&](const char* arguments) { return Core::ToBase64(Core::AsBytes(OpenSsl(arguments))); };
        Host::Settings::Set("net.serverPublicKey", base64("rsa -in server.pem -pubout -outform DER"));
        Host::Settings::Set("net.clientPrivateKey", base64("rsa -in client.pem -traditional -outform DER"));
    }

    TemporaryFolder folder;
};

// The fixed vectors come from "openssl enc".
TEST_F(EncryptionTest, CodeAssetsNeedTheirKeyAndMatchTheVector) {
    // These 29 bytes are padded by 3 to fill two AES blocks, hence the 32 bytes of the vector.
    const Core::Bytes plain = ToBytes("a module, more than one block");
    const Core::Bytes encrypted = FromHex("651f7c76b354cf96b04c8aabb40a35b9dcab9339e665ac1e95f8a04fb629d33d");
    ExpectError("AesTools AesEncrypt =The setting \"code.key\" is missing.");
    EXPECT_THROW(static_cast<void>(AesTools::AesEncrypt(plain)), Host::SettingError);
    // The part before the comma has 32 characters, the length of an AES-256 key. The vector still
    // matches below, so the longer setting is accepted and its tail has no effect.
    Host::Settings::Set("code.key", "0123456789abcdefghijklmnopqrstuv, cut here");
    Host::Settings::Set("code.iv", "");
    EXPECT_THROW(static_cast<void>(AesTools::AesDecryptOrThrow(encrypted)), Host::SettingError);

    Host::Settings::Set("code.iv", "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(AesTools::AesEncrypt(plain), encrypted);
    EXPECT_EQ(AesTools::AesDecrypt(encrypted), plain);
    // A text shorter than the wanted length is filled up with zero bytes.
    EXPECT_EQ(AesTools::GenerateKey("a", 3), (Core::Bytes{'a', 0, 0}));

    // The 29 plain bytes are no whole number of blocks and cannot be decrypted. AesDecrypt logs
    // that and hands its input back, while AesDecryptOrThrow leaves the decision to the caller.
    ExpectError("AesTools AesDecrypt =");
    EXPECT_EQ(AesTools::AesDecrypt(plain), plain);
    EXPECT_THROW(static_cast<void>(AesTools::AesDecryptOrThrow(plain)), Core::CryptoError);
}

TEST_F(EncryptionTest, TheCounterCarriesWrapsAndIsSharedAndPiecesMakeNoDifference) {
    const Core::Bytes key = ToBytes("ABCDEFGHIJKLMNOP");
    // One byte more than a block, so the last byte depends on how the counter is advanced: 1 to 2,
    // ff with a carry to 0100, and all ff round to zero.
    const Core::Bytes plain = ToBytes("seventeen bytes!!");
    for (const auto& [counter, expected] :
         {std::pair("00000000000000000000000000000001", "31629015380d66c7fcf66418333157ecba"),
          {"000000000000000000000000000000ff", "232d0d0a6401c4771f98659a8c6ff28da6"},
          {"ffffffffffffffffffffffffffffffff", "58b3745a10711ef1088bc906fbd11491a4"}}) {
        EXPECT_EQ(Aes128CounterMode(FromHex(counter)).CreateEncryptor(key).TransformFinalBlock(plain),
                  FromHex(expected));

        // The same bytes again, in place and in pieces of 5, 11 and 1. The first two use up block
        // one, 5 + 11 = 16. The last byte goes through a second transform of the same mode and
        // must get block two, which works only if the counter belongs to the mode and not to the
        // transform.
        const Aes128CounterMode mode(FromHex(counter));
        Core::Bytes bytes = plain;
        const std::span all(bytes);
        auto first = mode.CreateEncryptor(key);
        first.TransformBlock(all.first(5), all);
        first.TransformBlock(all.subspan(5, 11), all.subspan(5));
        mode.CreateDecryptor(key).TransformBlock(all.last(1), all.last(1));
        EXPECT_EQ(bytes, FromHex(expected));
    }
    EXPECT_EQ(FailureOf([] { return Aes128CounterMode(Core::Bytes(15)); }),
              "Counter size must be same as block size (actual: 15, expected: 16)");
}

TEST_F(EncryptionTest, TheServerOpensOurRequestsAndWeOpenItsResponses) {
    Host::Settings::Set("net.serverPublicKey", "bm8ga2V5");
    EXPECT_THAT(FailureOf([] { return NetEnc::encContent(""); }), HasSubstr("\"net.serverPublicKey\" is not"));
    MakeKeys();

    const std::string text = "{\"name\":\"勇者\",\"level\":17}";
    const std::string request(Core::AsText(NetEnc::encContent(text)));
    // The first 128 bytes are the AES key, sealed with the server's public key. The body follows
    // in counter mode, starting from 1.
    const std::string key =
        OpenSsl("pkeyutl -decrypt -inkey server.pem -pkeyopt rsa_padding_mode:oaep", request.substr(0, 128));
    EXPECT_EQ(Counted(key, request.substr(128)), text);
    // The same text gives another body the next time, so two requests do not share a key stream.
    EXPECT_NE(Core::AsText(NetEnc::encContent(text)).substr(128), request.substr(128));
    // An empty text still sends the key block and nothing after it.
    EXPECT_EQ(NetEnc::encContent("").size(), 128);

    // Given a private key file, pkeyutl encrypts with the public half it contains, which is what a
    // server would do for this client.
    const auto sealed = [&](std::string_view secret) {
        return OpenSsl("pkeyutl -encrypt -inkey client.pem -pkeyopt rsa_padding_mode:oaep", secret);
    };
    const std::string block = sealed(key);
    EXPECT_EQ(NetEnc::decContent(ToBytes(block + Counted(key, text))), text);
    EXPECT_EQ(NetEnc::decContent(ToBytes(block)), "");
    // In turn: a block one byte short, a key of 17 bytes, a key of 15 bytes, and a request, whose
    // key block was sealed for the server and not for the client.
    for (const std::string& bad : {block.substr(1), sealed(key + "x"), sealed(key.substr(1)), request})
        EXPECT_THROW(static_cast<void>(NetEnc::decContent(ToBytes(bad))), Core::CryptoError);
}

}  // namespace
