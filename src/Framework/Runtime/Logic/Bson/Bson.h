#pragma once

#include <memory>
#include <optional>

#include "core/Bytes.h"
#include "core/io/Binary.h"
#include "core/reflection/Reflection.h"

/// A compact binary form of any described object: the framework's own, and not the public format of that name.
/// Each value is a tag byte and a little-endian payload; docs/formats.md has the table. For any thread.
namespace Framework::Logic::Bson {

enum class ValueType : uint8_t {
    Bool = 1,
    SByte,
    Byte,
    Char,
    Short,
    UShort,
    Int,
    UInt,
    Int64,
    UInt64,
    Decimal,
    Float,
    Double,
    DateTime,
    Enum,
    String,
    Array,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Color32,
    Quaternion,
    Bounds,
    Rect,
    Matrix,
    Object,
};

/// A 96-bit integer with a sign and a decimal scale, carried as it is.
struct Decimal {
    bool operator==(const Decimal&) const = default;

    uint32_t low = 0;
    uint32_t middle = 0;
    uint32_t high = 0;
    uint32_t flags = 0;  ///< The scale in bits 16 to 23, and the sign in bit 31.
};
VELKO_RECORD(Decimal, low, middle, high, flags)

/// Appends values to a stream. Members, items and entries that are none are left out, keys are written as text, and a
/// date loses its fraction of a second. Nesting beyond `Core::Mapper::MaxDepth`, as a cycle has, is a
/// `SerializationError`; an enumeration that is not 32 bits wide is an `InvalidCastError`.
class Writer {
public:
    explicit Writer(std::shared_ptr<Core::BinaryWriter> stream = nullptr);

    /// For none it logs an error and writes nothing.
    void Encode(Core::Slot obj);

    template <class T>
    void Encode(const T& obj) {
        Encode(Core::Slot::Of(obj));
    }

    /// None once disposed.
    [[nodiscard]] std::optional<Core::Bytes> Bytes() const;
    void Dispose() { m_stream.reset(); }

private:
    std::shared_ptr<Core::BinaryWriter> m_stream;
};

/// Reads values as the types that the caller expects.
///
/// A tag that does not fit the type is logged and read by its own kind, and then must widen into the type, or it is an
/// `InvalidCastError`. A member that the type lacks is logged and skipped. An unknown tag reads as none. Bad lengths,
/// dates out of range and too deep a nesting throw.
class Reader {
public:
    explicit Reader(Core::Bytes bson);
    explicit Reader(std::shared_ptr<Core::BinaryReader> stream = nullptr);

    /// The next value, of the type that its tag gives it.
    [[nodiscard]] Core::Value Decode(const Core::Type& type);
    void DecodeInto(Core::Slot target);

    void Dispose() { m_stream.reset(); }

private:
    std::shared_ptr<Core::BinaryReader> m_stream;
};

/// None for none. `cache` has no effect.
[[nodiscard]] std::optional<Core::Bytes> ToBson(Core::Slot obj, bool cache = false);
void ToBson(Core::Slot obj, Writer* writer);

template <class T>
[[nodiscard]] std::optional<Core::Bytes> ToBson(const T& obj, bool cache = false) {
    return ToBson(Core::Slot::Of(obj), cache);
}
template <class T>
void ToBson(const T& obj, Writer* writer) {
    ToBson(Core::Slot::Of(obj), writer);
}

/// A default `T` without a reader, and for no bytes.
template <class T>
[[nodiscard]] T ToObject(Reader* reader) {
    T object{};
    if (reader) reader->DecodeInto(Core::Slot::Of(object));
    return object;
}
template <class T>
[[nodiscard]] T ToObject(Core::ByteView bson) {
    Reader reader(std::make_shared<Core::BinaryReader>(bson));
    return ToObject<T>(bson.empty() ? nullptr : &reader);
}

/// Has no effect: what is worked out about a type holds as long as the type's record, which is for the process.
void Clear();

/// Compares byte arrays by content. Null is none.
struct ByteArrayComparer {
    [[nodiscard]] static ByteArrayComparer Default() { return {}; }

    [[nodiscard]] bool Equals(const Core::Bytes* left, const Core::Bytes* right) const;
    [[nodiscard]] int32_t GetHashCode(const Core::Bytes* obj) const;
};

}  // namespace Framework::Logic::Bson
