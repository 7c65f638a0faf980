#include <cstring>

#include "Framework/Runtime/Logic/Bson/BsonMeta.h"
#include "Log/Runtime/VLog.h"
#include "core/DateTime.h"
#include "core/reflection/Mapper.h"

namespace Framework::Logic::Bson {
namespace {

using Core::Slot;
using Core::Type;
using Core::TypeKind;

bool IsKnown(ValueType tag) { return tag >= ValueType::Bool && tag <= ValueType::Object; }

void LogMismatch(std::string_view word, const Type& expected) {
    VLog::LogError("Bson type is ", word, Core::Format(", but expect {0}", expected));
}

/// Inside a block an unknown tag cannot be read past, and taking it as a default value would let each byte of the input
/// make a value of any size.
Core::SerializationError UnknownTag(ValueType tag) {
    return Core::SerializationError(Core::Format("A value has the unknown tag {0}.", static_cast<int32_t>(tag)));
}

Core::InvalidCastError CannotStore(std::string_view what, const Type& type) {
    return Core::InvalidCastError(Core::Format("A value of {0} cannot be stored as {1}.", what, type));
}

/// Whether the one is a number that goes into the other without a cast.
bool Widens(const Type& from, const Type& to) {
    const auto isWhole = [](const Type& type) {
        return type.Kind() >= TypeKind::Char16 && type.Kind() <= TypeKind::UInt64;
    };
    const auto isSigned = [](const Type& type) {
        const TypeKind kind = type.Kind();
        return kind == TypeKind::Int8 || kind == TypeKind::Int16 || kind == TypeKind::Int32 || kind == TypeKind::Int64;
    };
    if (to.Kind() == TypeKind::Double) return isWhole(from) || from.Kind() == TypeKind::Float;
    if (to.Kind() == TypeKind::Float) return isWhole(from);
    return isWhole(from) && isWhole(to) && from.Size() < to.Size() && (isSigned(to) || !isSigned(from));
}

class Decoder {
public:
    explicit Decoder(Core::BinaryReader& input, int depth = 0) : m_input(input), m_depth(depth) {}

    void DecodeInto(Slot target) { DecodeInto(m_input.Read<ValueType>(), target); }

    /// The same, where `expected` is `FixedTagOf` the target's type, worked out before.
    void DecodeInto(Slot target, ValueType expected) {
        const auto tag = m_input.Read<ValueType>();
        tag != expected || tag == ValueType{} ? DecodeInto(tag, target) : ReadOwnKind(tag, target);
    }

    Core::Value Decode(const Type& expected) {
        const auto tag = m_input.Read<ValueType>();
        const Type& type = expected.Kind() == TypeKind::Optional ? expected.Element() : expected;
        if (!IsKnown(tag)) return {};
        if (FindFixedKind(tag)) return ReadAsItsOwnKind(tag, type);
        const Core::Boxed made = type.Create();
        DecodeInto(tag, made.Get());
        return type.Kind() == TypeKind::Class ? made : Core::Value::CopyOf(made.Get());
    }

private:
    void DecodeInto(ValueType tag, Slot target) {
        const Type& type = *target.type;
        if (const FixedKind* kind = FindFixedKind(tag); kind && kind->type == &type) return ReadFixed(tag, target);
        if (!IsKnown(tag) && m_depth > 0) throw UnknownTag(tag);
        if (!IsKnown(tag)) return Reset(target);
        if (type.Kind() == TypeKind::Optional) return DecodeInto(tag, target.Emplace());
        if (type.Kind() == TypeKind::Shared) {
            const Core::Boxed made = type.Element().Create();
            DecodeInto(tag, made.Get());
            target.Share(made);
        } else if (type.Kind() == TypeKind::Any) {
            *target.As<Core::Value>() = ReadAsItsOwnKind(tag, type);
        } else if (tag == TagOf(type)) {
            ReadComposite(tag, target);
        } else if (tag == ValueType::Object) {
            // What is expected has no members: it keeps its default, and each member is logged as unknown.
            Reset(target);
            ReadComposite(tag, target);
        } else {
            const Core::Value value = ReadAsItsOwnKind(tag, type);
            if (!Widens(*value.Content().type, type)) throw CannotStore(value.Content().type->Name(), type);
            value.AssignTo(target);
        }
    }

    static void Reset(Slot target) {
        const auto assign = target.type->Operations().assign;
        if (assign && target.type->CanCreate()) assign(target.address, target.type->Create().object.get());
    }

    Core::Value ReadAsItsOwnKind(ValueType tag, const Type& expected) {
        if (const FixedKind* kind = FindFixedKind(tag)) {
            if (kind->type != &expected) LogMismatch(kind->word, expected);
            const Core::Boxed value = kind->type->Create();
            ReadFixed(tag, value.Get());
            return Core::Value::CopyOf(value.Get());
        }
        if (tag != ValueType::Object) LogMismatch(tag == ValueType::Enum ? "Enum" : "Array", expected);
        if (tag == ValueType::Enum) throw CannotStore("an enumeration", expected);
        Core::Value container = tag == ValueType::Array ? Core::Value(Core::Value::List()) : Core::Value::Map();
        ReadComposite(tag, container.Content());
        return container;
    }

    void ReadFixed(ValueType tag, Slot target) {
        switch (tag) {
            case ValueType::Bool: *static_cast<bool*>(target.address) = m_input.Read<bool>(); break;
            case ValueType::Char: *target.As<char16_t>() = ReadChar(); break;
            case ValueType::String: *static_cast<std::string*>(target.address) = ReadText(); break;
            case ValueType::DateTime:
                *target.As<Core::DateTime>() = Core::DateTime::FromUnixMilliseconds(m_input.Read<int64_t>());
                break;
            default: ReadLaidOut(target.address, target.type->Size());
        }
    }

    /// A number's bytes are copied in one load of their width.
    void ReadLaidOut(void* address, size_t size) {
        switch (size) {
            case 1: return Store(address, m_input.Read<uint8_t>());
            case 2: return Store(address, m_input.Read<uint16_t>());
            case 4: return Store(address, m_input.Read<uint32_t>());
            case 8: return Store(address, m_input.Read<uint64_t>());
            default: std::memcpy(address, m_input.ReadBytes(size).data(), size);
        }
    }

    template <class T>
    static void Store(void* address, T value) {
        std::memcpy(address, &value, sizeof(T));
    }

    std::string_view ReadText() { return Core::AsText(m_input.ReadBytes(m_input.Read7BitLength())); }

    char16_t ReadChar() {
        const auto lead = m_input.Read<uint8_t>();
        const size_t following = lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        return Core::ToUtf16(static_cast<char>(lead) + std::string(Core::AsText(m_input.ReadBytes(following)))).front();
    }

    Core::ByteView ReadBlock() {
        const auto length = m_input.Read<int32_t>();
        if (length < 0) throw Core::SerializationError("A block has a negative length.");
        return m_input.ReadBytes(static_cast<size_t>(length));
    }

    /// `list` is what is known of the target's type, when it is a list.
    void ReadComposite(ValueType tag, Slot target, const ListKind* list = nullptr) {
        if (tag == ValueType::Enum) return target.type->Operations().setNumber(target.address, m_input.Read<int32_t>());
        if (m_depth >= Core::Mapper::MaxDepth) throw Core::SerializationError("The data is nested too deeply.");
        Core::BinaryReader block(ReadBlock());
        if (Core::BinaryReader items = block; list && list->read(items, target.address)) return;
        Decoder content(block, m_depth + 1);
        if (tag == ValueType::Array) return content.ReadItems(target);
        target.type->Kind() == TypeKind::Map ? content.ReadEntries(target) : content.ReadMembers(target);
    }

    void ReadItems(Slot list) {
        list.Clear();
        const Type& element = list.type->Element();
        if (const size_t itemSize = FixedItemSize(element)) list.Reserve(m_input.Remaining() / itemSize);
        const ValueType expected = FixedTagOf(element);
        while (!m_input.AtEnd()) DecodeInto(list.Append(), expected);
    }

    /// The bytes of each item of a list of numbers, vectors or shapes, tag included, and 0 for other lists. Reserving
    /// for a block's worth of them takes no more memory than the block's own bytes allow.
    static size_t FixedItemSize(const Type& element) { return IsLaidOut(TagOf(element)) ? 1 + element.Size() : 0; }

    void ReadEntries(Slot map) {
        map.Clear();
        while (!m_input.AtEnd()) {
            if (map.type->Key().Kind() != TypeKind::Text) throw CannotStore("text", map.type->Key());
            const std::string key(ReadText());
            DecodeInto(map.Entry(Slot::Of(key)));
        }
    }

    void ReadMembers(Slot object) {
        const ObjectMeta& meta = ObjectMetaOf(*object.type);
        auto expected = meta.Properties.begin();  // Members mostly come in the order in which they were written.
        while (!m_input.AtEnd()) {
            if (expected != meta.Properties.end() && TakeHead(expected->second.head)) {
                ReadPayload(expected->second, expected->second.In(object));
                ++expected;
                continue;
            }
            const std::string_view name = ReadText();
            const bool isExpected = expected != meta.Properties.end() && expected->first == name;
            const Property* found = isExpected ? &(expected++)->second : meta.Properties.Find(name);
            if (!found) {
                VLog::LogError(Core::Format("The type {0} doesn't have the property '{1}'", object.type, name));
                Skip();
            } else if (found->isField) {
                ReadField(*found, found->In(object));
            } else {
                const Core::Member& member = *found->member;
                const Core::Boxed value = member.GetType().Create();
                DecodeInto(value.Get());
                if (member.CanWrite()) member.Set(object, Core::Value::CopyOf(value.Get()));
            }
        }
    }

    /// Reads past the name and tag of the member expected next, when they come next.
    bool TakeHead(const Core::Bytes& head) {
        Core::BinaryReader ahead = m_input;
        if (head.empty() || ahead.Remaining() < head.size() || !IsEqual(ahead.ReadBytes(head.size()), head))
            return false;
        m_input = ahead;
        return true;
    }

    /// A name is a few bytes, which a call to `memcmp` would take longer to set out on than to compare: two loads that
    /// may overlap cover them.
    static bool IsEqual(Core::ByteView read, const Core::Bytes& expected) {
        const uint8_t* left = read.data();
        const uint8_t* right = expected.data();
        const size_t count = expected.size();
        if (count > 2 * sizeof(uint64_t)) return std::memcmp(left, right, count) == 0;
        if (count >= sizeof(uint64_t)) return IsEqualAtEnds<uint64_t>(left, right, count);
        if (count >= sizeof(uint32_t)) return IsEqualAtEnds<uint32_t>(left, right, count);
        return count == 0 ||
               (left[0] == right[0] && left[count / 2] == right[count / 2] && left[count - 1] == right[count - 1]);
    }

    /// For `sizeof(T)` to twice as many bytes.
    template <class T>
    static bool IsEqualAtEnds(const uint8_t* left, const uint8_t* right, size_t count) {
        const size_t last = count - sizeof(T);
        return Load<T>(left) == Load<T>(right) && Load<T>(left + last) == Load<T>(right + last);
    }

    template <class T>
    static T Load(const uint8_t* address) {
        T value;
        std::memcpy(&value, address, sizeof(T));
        return value;
    }

    void ReadField(const Property& field, Slot target) {
        const auto tag = m_input.Read<ValueType>();
        tag != field.tag || tag == ValueType{} ? DecodeInto(tag, target) : ReadPayload(field, target);
    }

    /// What follows a field's own tag.
    void ReadPayload(const Property& field, Slot target) {
        switch (field.route) {
            case Route::Bool: *static_cast<bool*>(target.address) = m_input.Read<bool>(); return;
            case Route::Bytes1: return Store(target.address, m_input.Read<uint8_t>());
            case Route::Bytes2: return Store(target.address, m_input.Read<uint16_t>());
            case Route::Bytes4: return Store(target.address, m_input.Read<uint32_t>());
            case Route::Bytes8: return Store(target.address, m_input.Read<uint64_t>());
            case Route::Text: *static_cast<std::string*>(target.address) = ReadText(); return;
            case Route::List: return ReadComposite(field.tag, target, field.list);
            case Route::Tag: return ReadOwnKind(field.tag, target);
        }
    }

    /// A value whose tag is its type's own.
    void ReadOwnKind(ValueType tag, Slot target) { IsFixed(tag) ? ReadFixed(tag, target) : ReadComposite(tag, target); }

    void Skip() {
        const auto tag = m_input.Read<ValueType>();
        if (!IsKnown(tag)) throw UnknownTag(tag);
        if (tag == ValueType::Array || tag == ValueType::Object) ReadBlock();
        if (tag == ValueType::Enum) m_input.Read<int32_t>();
        if (const FixedKind* kind = FindFixedKind(tag)) ReadFixed(tag, kind->type->Create().Get());
    }

    Core::BinaryReader& m_input;
    int m_depth;
};

Decoder DecoderOf(const std::shared_ptr<Core::BinaryReader>& stream) {
    if (!stream) throw Core::InvalidOperationError("The reader has been disposed.");
    return Decoder(*stream);
}

}  // namespace

Reader::Reader(Core::Bytes bson) {
    struct Owning {
        Core::Bytes bytes;
        Core::BinaryReader reader{bytes};
    };
    const std::shared_ptr<Owning> owning(new Owning{.bytes = std::move(bson)});
    m_stream = {owning, &owning->reader};
}

Reader::Reader(std::shared_ptr<Core::BinaryReader> stream)
    : m_stream(stream ? std::move(stream) : std::make_shared<Core::BinaryReader>(Core::ByteView())) {}

Core::Value Reader::Decode(const Type& type) { return DecoderOf(m_stream).Decode(type); }

void Reader::DecodeInto(Slot target) { DecoderOf(m_stream).DecodeInto(target); }

}  // namespace Framework::Logic::Bson
