/*
 * Turns bytes into hexadecimal or Base64 text and back, each function working from its argument
 * alone. The writers take any bytes, while the readers throw on text they refuse, so a caller
 * never gets a partial result. Empty input gives empty output in all four.
 */
#include "core/Bytes.h"

#include <algorithm>

#include "core/Error.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace Core {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToHex(ByteView bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 0xF]};
    return text;
}

Bytes FromHex(std::string_view text) {
    Bytes bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        const auto byte = text.size() >= 2 ? ParseHex(text.substr(0, 2)) : std::nullopt;
        if (!byte) throw FormatError("The text is not a whole number of hexadecimal bytes.");
        bytes.push_back(static_cast<uint8_t>(*byte));
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - start);
        uint32_t group = 0;
        // Bytes past the end count as zeros, so a group always has 24 bits. A lone 0x4D gives
        // 0x4D0000 and then "TQ==": one digit more than there are bytes, then padding.
        for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[start + i] : 0);
        for (size_t i = 0; i < 4; ++i) text += i <= count ? Base64Digits[group >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

Bytes FromBase64(std::string_view text) {
    const auto invalid = [] { return FormatError("The input is not a valid Base-64 string."); };
    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    size_t length = 0;
    size_t padding = 0;
    for (const char character : text) {
        if (IsSpace(character)) continue;
        ++length;
        if (character == '=') {
            ++padding;
            continue;
        }
        const size_t digit = Base64Digits.find(character);
        if (digit == Base64Digits.npos || padding > 0) throw invalid();
        bits = bits << 6 | static_cast<uint32_t>(digit);
        // At most 12 bits wait here, and the cast drops those already used: "TQ" is 19 and 16,
        // together 1232, which shifted by 4 is 0x4D.
        if ((bitCount += 6) >= 8) bytes.push_back(static_cast<uint8_t>(bits >> (bitCount -= 8)));
    }
    // Padding counts towards the length, so "TQ" alone is refused.
    if (length % 4 != 0 || padding > 2) throw invalid();
    return bytes;
}

}  // namespace Core
