#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/Bytes.h"

namespace Core {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

template <class T>
concept BinaryNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// Appends little-endian numbers and length-prefixed UTF-8 text to a growing array.
class BinaryWriter {
public:
    /// The width is always spelled out: `Write<int32_t>(count)`.
    template <BinaryNumber T>
    void Write(std::type_identity_t<T> value) {
        std::memcpy(Append(sizeof(T)), &value, sizeof(T));
    }

    /// Replaces a number written earlier, such as a length that was not known yet.
    template <BinaryNumber T>
    void Overwrite(size_t position, std::type_identity_t<T> value) {
        std::memcpy(Written(position, sizeof(T)), &value, sizeof(T));
    }

    void WriteBytes(ByteView bytes) {
        if (!bytes.empty()) std::memcpy(Append(bytes.size()), bytes.data(), bytes.size());
    }

    /// Seven bits to a byte, the lowest first; the top bit says that another follows.
    void Write7BitLength(size_t length);

    /// The 7-bit length in bytes, then the bytes.
    void WriteString(std::string_view text);

    [[nodiscard]] size_t Size() const { return m_size; }
    [[nodiscard]] ByteView Data() const { return {m_bytes.data(), m_size}; }
    [[nodiscard]] Bytes Take();

private:
    uint8_t* Written(size_t position, size_t count);

    /// Where `count` more bytes go, which then count as written.
    uint8_t* Append(size_t count) {
        if (count > m_bytes.size() - m_size) Grow(count);
        m_size += count;
        return m_bytes.data() + m_size - count;
    }
    void Grow(size_t count);

    Bytes m_bytes;  ///< Written up to `m_size`; the rest is room, so that a write need not resize.
    size_t m_size = 0;
};

/// Reads what `BinaryWriter` writes from bytes that it does not own. Reading past the end throws `EndOfStreamError`
/// before anything is allocated.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : m_bytes(bytes) {}

    /// Any byte but 0 is true.
    template <BinaryNumber T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
            return value;
        }
    }

    ByteView ReadBytes(size_t count) {
        if (count > Remaining()) ThrowEndOfStream();
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    /// A prefix of more than five bytes, or beyond 31 bits, is a `FormatError`.
    size_t Read7BitLength();

    std::string ReadString() { return std::string(AsText(ReadBytes(Read7BitLength()))); }

    [[nodiscard]] size_t Position() const { return m_position; }
    [[nodiscard]] size_t Remaining() const { return m_bytes.size() - m_position; }
    [[nodiscard]] bool AtEnd() const { return Remaining() == 0; }

private:
    [[noreturn]] static void ThrowEndOfStream();

    ByteView m_bytes;
    size_t m_position = 0;
};

}  // namespace Core
