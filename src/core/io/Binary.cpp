#include "core/io/Binary.h"

#include <algorithm>

#include "core/Error.h"

namespace Core {

void BinaryWriter::Write7BitLength(size_t length) {
    if (!std::in_range<int32_t>(length)) throw OutOfRangeError("The length does not fit in 31 bits.");
    for (; length >= 0x80; length >>= 7) Write<uint8_t>(static_cast<uint8_t>(length | 0x80));
    Write<uint8_t>(static_cast<uint8_t>(length));
}

void BinaryWriter::WriteString(std::string_view text) {
    Write7BitLength(text.size());
    WriteBytes(AsBytes(text));
}

Bytes BinaryWriter::Take() {
    m_bytes.resize(std::exchange(m_size, 0));
    return std::exchange(m_bytes, {});
}

void BinaryWriter::Grow(size_t count) {
    constexpr size_t Least = 256;
    m_bytes.resize(std::max({m_size + count, 2 * m_bytes.size(), Least}));
}

uint8_t* BinaryWriter::Written(size_t position, size_t count) {
    if (position > Size() || count > Size() - position) throw OutOfRangeError("Nothing was written there yet.");
    return m_bytes.data() + position;
}

size_t BinaryReader::Read7BitLength() {
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = Read<uint8_t>();
        if (shift == 28 && byte > 0x07) throw FormatError("The length prefix is too long.");
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return length;
    }
}

void BinaryReader::ThrowEndOfStream() { throw EndOfStreamError("Unable to read beyond the end of the stream."); }

}  // namespace Core
