#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Host {

/// The parts of an absolute address that a connection needs. For any thread.
struct Url {
    /// Throws `ArgumentError`, which does not quote the address: its query may hold a token.
    [[nodiscard]] static Url Parse(std::string_view text);

    /// Percent-encodes every byte but letters, digits and "-._~".
    [[nodiscard]] static std::string Escape(std::string_view text);

    /// Also reads "+" as a space. A "%" without two hexadecimal digits stays as it is.
    [[nodiscard]] static std::string Unescape(std::string_view text);

    std::string scheme;  ///< In lower case.
    std::string host;    ///< An IPv6 address keeps its brackets.
    uint16_t port = 0;   ///< 0 when the address names none.
    std::string target;  ///< The path and the query.
};

}  // namespace Host
