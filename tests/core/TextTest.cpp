/*
 * Pins down the exact results of the text, number, date, binary and cipher routines, mostly as
 * tables of inputs and expected output. Every group pairs accepted values with malformed or
 * out-of-range ones, since the routines must refuse those and not guess.
 */
#include <limits>

#include "core/DateTime.h"
#include "core/Guid.h"
#include "core/crypto/Aes.h"
#include "core/crypto/Digest.h"
#include "core/io/Binary.h"
#include "core/text/Format.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

#include "support/LogTest.h"

namespace Core {
namespace {

TEST(TextTest, FormatWritesNumbersAsAsked) {
    // Padding counts characters and not bytes: "é" gets two spaces to reach a width of 3. Halves
    // round away from zero, so 2.5 gives 3, and -0.001 loses its sign once it rounds to zero. The
    // hexadecimal form of int8_t -1 is as wide as its type: ff.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{{{0}}}{0,3}|{0,-3}|", "é", true), "True{é}  é|é  |"},
        {Format("{0} {1} {2} {3} {4}", 0.1F, 1e7F, 1e14, 1.5e-5, 0.0), "0.1 1E+07 100000000000000 1.5E-05 0"},
        {Format("{0:0.00} {1:0.00} {2:0.00} {3:F0}", 2.675F, 99.999, -0.001, 2.5), "2.68 100.00 0.00 3"},
        {Format("{0:0.##} {1:N1} {2:0.0%} {3:00}", 1.5, 1234567.25, 0.256, 7), "1.5 1,234,567.3 25.6% 07"},
        {Format("{0:D3} {1:X4} {2:x}", -5, 255, int8_t{-1}), "-005 00FF ff"},
        {Format("{0} {1}", std::numeric_limits<int64_t>::min(), LogKind::Warning), "-9223372036854775808 Warning"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    // A missing argument, two unpaired braces, an index that is no number, and an integer format
    // for a double.
    for (const char* pattern : {"{1}", "{", "}", "{a}", "{0:D}"}) {
        EXPECT_THROW(static_cast<void>(Format(pattern, 1.0)), FormatError) << pattern;
    }
}

TEST(TextTest, NumbersAreParsedWholeOrNotAtAll) {
    EXPECT_EQ(ParseNumber<int32_t>("\t-2147483648 "), INT32_MIN);
    // 2147483648 is one above the largest int32_t.
    for (const char* text : {"", "+-1", "1a", "1.0", "2147483648", "0x1"})
        EXPECT_FALSE(ParseNumber<int32_t>(text)) << text;
}

TEST(TextTest, UnicodeSurvivesIllFormedInput) {
    EXPECT_EQ(ToUtf8(ToUtf16("a中😀")), "a中😀");
    // One unit each for the first two characters and a surrogate pair for the emoji.
    EXPECT_EQ(Utf16Length("a中😀"), 4U);
    // Each byte of an ill-formed sequence is replaced by itself: two for C0 80, three for the
    // encoded surrogate, and two for the sequence cut off at the end.
    EXPECT_EQ(ToUtf32("\xC0\x80\xED\xA0\x80x\xE4\xB8"), U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDx\uFFFD\uFFFD");
    // The emoji has no place in GB2312 and becomes a question mark, 3f.
    EXPECT_EQ(ToHex(Encode("中😀", Encoding::Gb2312)), "d6d03f");
    // The tag that is never closed stays as plain text.
    EXPECT_EQ(Console::RenderColorTags("<color=#FF0080>a</color><color=", true), "\x1b[38;2;255;0;128ma\x1b[0m<color=");
}

TEST(TextTest, DatesAreExactAcrossTheirRange) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime(DateTime::MaxTicks).ToString(), "9999-12-31T23:59:59.9999999");
    // The offset is taken off, which moves the time back to 23:30 on 29 February.
    const DateTime date = DateTime::Parse("2024-03-01T01:30:00.25+02:00");
    EXPECT_EQ(date.UnixMilliseconds(), 1'709'249'400'250);
    EXPECT_EQ(date.ToString("dd/MM/yy HH:mm:ss.fff"), "29/02/24 23:30:00.250");
    // The last one is well formed, but its offset would lead to a time before year 1.
    for (const char* text : {"2023-02-29", "2024-1-01", "2024-01-01T24:00", "2024-01-01x", "0001-01-01T00:00+01:00"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_THROW(static_cast<void>(date.AddSeconds(INT64_MIN)), OutOfRangeError);
}

TEST(BytesTest, EncodingsRoundTripAndRefuseWhatIsMalformed) {
    EXPECT_EQ(ToBase64(AsBytes("fooba")), "Zm9vYmE=");
    EXPECT_EQ(AsText(FromBase64("Zm9v\nYg==")), "foob");
    for (const char* text : {"Zm9", "Z===", "Zm=v", "Zm9!"})
        EXPECT_THROW(static_cast<void>(FromBase64(text)), FormatError);
    const Guid guid = Guid::New();
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);

    BinaryWriter writer;
    writer.Write<int16_t>(-2);
    // 300 is 2 * 128 + 44: the low seven bits come first with the continuation bit set, ac, then
    // 02.
    writer.Write7BitLength(300);
    EXPECT_EQ(ToHex(writer.Data()), "feffac02");
    // These five bytes give 2147483647, the largest length allowed, and fail only because no text
    // follows. An 08 at the end sets bit 31 and is refused as a length.
    EXPECT_THROW(BinaryReader(FromHex("ffffffff07")).ReadString(), EndOfStreamError);
    EXPECT_THROW(BinaryReader(FromHex("ffffffff08")).ReadString(), FormatError);
}

TEST(BytesTest, CiphersAndDigestsGiveThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    Aes aes{.key = FromHex("2b7e151628aed2a6abf7158809cf4f3c"), .vector = FromHex("000102030405060708090a0b0c0d0e0f")};
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes encrypted = aes.Encrypt(plain);
    // Only the first block is compared, because padding adds another one to a full block.
    EXPECT_THAT(ToHex(encrypted), testing::StartsWith("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(aes.Decrypt(encrypted), plain);
    // Without its last block the padding cannot be right.
    EXPECT_THROW(static_cast<void>(aes.Decrypt(ByteView(encrypted).first(16))), CryptoError);
}

}  // namespace
}  // namespace Core
