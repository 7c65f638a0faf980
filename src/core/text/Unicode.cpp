#include "core/text/Unicode.h"

#include <iconv.h>

#include "core/Error.h"
#include "core/ScopeExit.h"

namespace Core {
namespace {

constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

Bytes Recode(std::string_view text, const char* charset) {
    iconv_t converter = iconv_open(charset, "UTF-8");
    if (reinterpret_cast<intptr_t>(converter) == -1) {
        throw NotSupportedError(std::string("This system lacks the encoding ") + charset + ".");
    }
    const ScopeExit close([converter] { iconv_close(converter); });

    Bytes bytes;
    while (!text.empty()) {
        std::string character;
        AppendUtf8(character, TakeCodePoint(text));
        char encoded[8];
        char* input = character.data();
        char* output = encoded;
        size_t inputLeft = character.size();
        size_t outputLeft = sizeof(encoded);
        if (iconv(converter, &input, &inputLeft, &output, &outputLeft) == static_cast<size_t>(-1)) *output++ = '?';
        bytes.insert(bytes.end(), encoded, output);
    }
    return bytes;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const ByteView bytes = AsBytes(text);
    text.remove_prefix(1);
    if (bytes[0] < 0x80) return bytes[0];

    const size_t length = bytes[0] >= 0xF0 ? 4 : bytes[0] >= 0xE0 ? 3 : 2;
    if (bytes[0] < 0xC0 || bytes[0] > 0xF4 || bytes.size() < length) return ReplacementCharacter;
    char32_t codePoint = bytes[0] & (0x7FU >> length);
    for (const uint8_t byte : bytes.subspan(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3FU);
    }
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < least[length] || codePoint > 0x10FFFF || IsSurrogate(codePoint)) return ReplacementCharacter;
    text.remove_prefix(length - 1);
    return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint > 0x10FFFF || IsSurrogate(codePoint)) codePoint = ReplacementCharacter;
    const int following = codePoint >= 0x10000 ? 3 : codePoint >= 0x800 ? 2 : codePoint >= 0x80 ? 1 : 0;
    constexpr char32_t lead[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(lead[following] | codePoint >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < 0x10000) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        if ((codePoint & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            codePoint = 0x10000 + ((codePoint & 0x3FF) << 10) + (text[++i] & 0x3FFU);
        }
        AppendUtf8(result, codePoint);
    }
    return result;
}

std::string ToValidUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) AppendUtf8(valid, TakeCodePoint(text));
    return valid;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty()) length += TakeCodePoint(text) < 0x10000 ? 1U : 2U;
    return length;
}

Bytes Encode(std::string_view text, Encoding encoding) {
    const auto marked = [text] { return "\xEF\xBB\xBF" + ToValidUtf8(text); };
    switch (encoding) {
        case Encoding::Utf8: return ToBytes(ToValidUtf8(text));
        case Encoding::Utf8WithMark: return ToBytes(marked());
        case Encoding::Utf16: return Recode(marked(), "UTF-16LE");
        case Encoding::Ascii: return Recode(text, "ASCII");
        case Encoding::Gb2312: return Recode(text, "GBK");  // Code page 936, which is what peers mean by GB2312.
    }
    throw OutOfRangeError("There is no such encoding.");
}

}  // namespace Core
