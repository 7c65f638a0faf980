#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// The same memory seen as bytes or as text. Nothing is copied or checked.
[[nodiscard]] inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
[[nodiscard]] inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

[[nodiscard]] inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// Two lower-case digits for each byte.
[[nodiscard]] std::string ToHex(ByteView bytes);

/// Takes digits of either case. Throws `FormatError`.
[[nodiscard]] Bytes FromHex(std::string_view text);

[[nodiscard]] std::string ToBase64(ByteView bytes);

/// Skips white space, and wants the padding. Throws `FormatError`.
[[nodiscard]] Bytes FromBase64(std::string_view text);

}  // namespace Core
