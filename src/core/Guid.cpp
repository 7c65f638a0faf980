/*
 * Makes random GUIDs and converts them to and from text, the bytes standing in text order both
 * ways.
 */
#include "core/Guid.h"

#include <algorithm>

#include <unistd.h>

#include "core/Bytes.h"
#include "core/text/Text.h"

namespace Core {

VELKO_DESCRIBE(Guid) { type.WrittenAsText(); }

Guid Guid::New() {
    Guid guid;
    if (getentropy(guid.bytes.data(), guid.bytes.size()) != 0) throw IoError("The system gave no random bytes.");
    // The high digit becomes 4 and the low one stays random: 0xAB gives 0x4B.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    Guid guid;
    const Bytes parsed = FromHex(Replace(text, "-", ""));
    if (parsed.size() != guid.bytes.size()) throw FormatError("A GUID has 32 hexadecimal digits.");
    std::ranges::copy(parsed, guid.bytes.begin());
    return guid;
}

std::string Guid::ToString() const {
    // Inserting from the back keeps the smaller positions valid, since no hyphen stands before
    // them yet.
    return ToHex(bytes).insert(20, "-").insert(16, "-").insert(12, "-").insert(8, "-");
}

}  // namespace Core
