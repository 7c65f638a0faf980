#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Bytes.h"

// None of these fails on ill-formed text: each bad byte or lone surrogate becomes U+FFFD.
namespace Core {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);

[[nodiscard]] std::u16string ToUtf16(std::string_view text);
[[nodiscard]] std::u32string ToUtf32(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::u16string_view text);
[[nodiscard]] std::string ToValidUtf8(std::string_view text);

/// The length in UTF-16 units, which is how rules about text count characters.
[[nodiscard]] size_t Utf16Length(std::string_view text);

/// `Utf16` is little-endian. It and `Utf8WithMark` begin with a byte-order mark.
enum class Encoding : int32_t { Utf8, Utf8WithMark, Utf16, Ascii, Gb2312 };

/// A character that the encoding lacks becomes "?".
[[nodiscard]] Bytes Encode(std::string_view text, Encoding encoding);

}  // namespace Core
