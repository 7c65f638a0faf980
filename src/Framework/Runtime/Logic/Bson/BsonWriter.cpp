/*
 * Turns a reflected object into a tagged byte stream. The public calls strip the wrappers from the
 * value and hand it to an Encoder made for that one call, which chooses a payload writer by tag
 * and recurses through arrays, maps and members. A value goes out as tag then payload, and inside
 * an object its name comes before the tag. Arrays and objects are blocks with their length in
 * front. A wrapper with nothing in it is left out, not written as a null.
 */
#include <cstring>

#include "Framework/Runtime/Logic/Bson/BsonMeta.h"
#include "Log/Runtime/VLog.h"
#include "core/DateTime.h"
#include "core/reflection/Mapper.h"

namespace Framework::Logic::Bson {
namespace {

using Core::Slot;

/// What lies behind any optionals, pointers and boxes; empty for none.
Slot Unwrapped(Slot slot) {
    // Ends the recursion when a wrapper turns out to hold nothing, so callers need to test only
    // the final result.
    if (!slot) return slot;
    // Wrappers may be nested: a box that holds an optional number is opened here first, then by
    // the next line, and ends at the number.
    if (slot.type->Kind() == Core::TypeKind::Any) return Unwrapped(slot.As<Core::Value>()->Content());
    return slot.type->Operations().target ? Unwrapped(slot.Target()) : slot;
}

// Holds a reference to the output, which must outlive it. A throw skips the decrement of the
// depth, so an encoder is not used again after a failure.
class Encoder {
public:
    explicit Encoder(Core::BinaryWriter& output) : m_output(output) {}

    void Encode(Slot value) { Encode(value, TagOf(*value.type)); }

private:
    /// The tag must be the type's own.
    void Encode(Slot value, ValueType tag) {
        m_output.Write<ValueType>(tag);
        WritePayload(value, tag);
    }

    /// What follows the tag.
    void WritePayload(Slot value, ValueType tag) {
        switch (tag) {
            case ValueType::Char: return WriteChar(*value.As<char16_t>());
            case ValueType::DateTime: return WriteDate(*value.As<Core::DateTime>());
            case ValueType::Enum: return WriteEnum(value);
            case ValueType::String: return m_output.WriteString(*static_cast<const std::string*>(value.address));
            case ValueType::Array: return WriteBlock([&] { WriteItems(value); });
            case ValueType::Object:
                // Maps and plain objects share one tag and one layout, so the bytes do not tell
                // which of the two was written.
                return WriteBlock(
                    [&] { value.type->Kind() == Core::TypeKind::Map ? WriteEntries(value) : WriteMembers(value); });
            default: return WriteLaidOut(value.address, value.type->Size());
        }
    }

    /// A number's bytes are copied in one store of their width.
    void WriteLaidOut(const void* address, size_t size) {
        switch (size) {
            case 1: return m_output.Write<uint8_t>(*static_cast<const uint8_t*>(address));
            // Load copies the bytes out, as the address is untyped and a direct read through a
            // cast pointer could break the alignment or aliasing rules.
            case 2: return m_output.Write<uint16_t>(Load<uint16_t>(address));
            case 4: return m_output.Write<uint32_t>(Load<uint32_t>(address));
            case 8: return m_output.Write<uint64_t>(Load<uint64_t>(address));
            default: return m_output.WriteBytes({static_cast<const uint8_t*>(address), size});
        }
    }

    template <class T>
    static T Load(const void* address) {
        T value;
        std::memcpy(&value, address, sizeof(T));
        return value;
    }

    void WriteChar(char16_t character) { m_output.WriteBytes(Core::AsBytes(Core::ToUtf8({&character, 1}))); }

    void WriteDate(Core::DateTime date) {
        const Core::DateTime epoch = Core::DateTime::UnixEpoch();
        // Both sides of the subtraction must be of the same kind, so a local date is measured from
        // the epoch in local time.
        const Core::TimeSpan span = date - (date.Kind() == Core::DateTimeKind::Local ? epoch.ToLocalTime() : epoch);
        // The cast drops the fraction of a second before scaling to milliseconds: 1.9 seconds
        // after the epoch is written as 1000.
        m_output.Write<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(span).count() * 1000);
    }

    void WriteEnum(Slot value) {
        // The payload is always four bytes, so an enumeration of another width is refused before
        // anything of its value is narrowed.
        if (value.type->Size() != sizeof(int32_t)) {
            throw Core::InvalidCastError(Core::Format("{0} is not a 32-bit enumeration.", value.type));
        }
        m_output.Write<int32_t>(static_cast<int32_t>(value.type->Operations().number(value.address)));
    }

    /// The content goes straight into the stream, and its length into the gap left in front of it.
    void WriteBlock(const auto& writeContent) {
        // An object that reaches itself would recurse without end; the limit turns that into an
        // error.
        if (++m_depth > Core::Mapper::MaxDepth)
            throw Core::SerializationError("The object is nested too deeply, or holds itself.");
        const size_t gap = m_output.Size();
        m_output.Write<int32_t>(0);
        writeContent();
        // The length counts the content alone, without its own four bytes: with the gap at 20 and
        // the stream ending at 34, it is 34 - 20 - 4 = 10.
        const size_t length = m_output.Size() - gap - sizeof(int32_t);
        if (!std::in_range<int32_t>(length)) throw Core::SerializationError("The object is too large.");
        m_output.Overwrite<int32_t>(gap, static_cast<int32_t>(length));
        --m_depth;
    }

    void WriteItems(Slot list) {
        // An element type that settles the tag is looked up once for the whole list. The zero tag
        // means that each item must be unwrapped and asked for its own.
        const ValueType tag = FixedTagOf(list.type->Element());
        for (size_t i = 0, count = list.Count(); i < count; ++i) {
            if (tag != ValueType{}) {
                // Empty items are skipped in the other branch, so a list of three with an empty
                // second item is written as two items.
                Encode(list.Item(i), tag);
            } else if (const Slot item = Unwrapped(list.Item(i))) {
                Encode(item);
            }
        }
    }

    void WriteEntries(Slot map) {
        // Keys of any type are written as text, because an entry is named in the same way as a
        // member.
        map.type->Operations().forEachEntry(
            map.address, [this](Slot key, Slot value) { WriteNamed(Core::Value::CopyOf(key).ToString(), value); });
    }

    void WriteMembers(Slot object) {
        const ObjectMeta& meta = ObjectMetaOf(*object.type);
        for (const auto& [name, property] : meta.Properties) {
            // A field with a settled tag has its name and tag ready as bytes in the head, so only
            // the payload is left to write. Other fields are unwrapped first, since the name must
            // not go out if there is no value.
            if (property.isField && property.tag != ValueType{}) {
                m_output.WriteBytes(property.head);
                WriteField(property, property.In(object));
            } else if (property.isField) {
                // Properties count only if they can be both read and written. The getter's result
                // may be a temporary, which lasts until the end of this statement, so it is
                // written within it.
                WriteNamed(name, property.In(object));
            } else if (const Core::Member& member = *property.member; member.CanRead() && member.CanWrite()) {
                WriteNamed(name, member.Get(object).Content());
            }
        }
    }

    /// What follows the field's name and tag.
    void WriteField(const Property& field, Slot value) {
        // The route was chosen with the metadata and spares plain fields the switch over tags; Tag
        // falls back to that general path.
        switch (field.route) {
            case Route::Bool:
            case Route::Bytes1: return m_output.Write<uint8_t>(*static_cast<const uint8_t*>(value.address));
            case Route::Bytes2: return m_output.Write<uint16_t>(Load<uint16_t>(value.address));
            case Route::Bytes4: return m_output.Write<uint32_t>(Load<uint32_t>(value.address));
            case Route::Bytes8: return m_output.Write<uint64_t>(Load<uint64_t>(value.address));
            case Route::Text: return m_output.WriteString(*static_cast<const std::string*>(value.address));
            case Route::List: return WriteBlock([&] { field.list->write(m_output, value.address); });
            case Route::Tag: return WritePayload(value, field.tag);
        }
    }

    void WriteNamed(std::string_view name, Slot slot) {
        const Slot value = Unwrapped(slot);
        if (!value) return;
        m_output.WriteString(name);
        Encode(value);
    }

    Core::BinaryWriter& m_output;
    int m_depth = 0;
};

}  // namespace

// A stream passed in is shared with the caller, and encoding appends to whatever it already holds.
Writer::Writer(std::shared_ptr<Core::BinaryWriter> stream)
    : m_stream(stream ? std::move(stream) : std::make_shared<Core::BinaryWriter>()) {}

void Writer::Encode(Slot obj) {
    if (!m_stream) throw Core::InvalidOperationError("The writer has been disposed.");
    const Slot value = Unwrapped(obj);
    value ? Encoder(*m_stream).Encode(value) : VLog::LogError("Obj is null, encode return.");
}

// Copies the whole stream, including the results of earlier Encode calls, and leaves it in place
// for more.
std::optional<Core::Bytes> Writer::Bytes() const {
    if (!m_stream) return std::nullopt;
    const Core::ByteView written = m_stream->Data();
    return Core::Bytes(written.begin(), written.end());
}

std::optional<Core::Bytes> ToBson(Slot obj, bool /*cache*/) {
    const Slot value = Unwrapped(obj);
    if (!value) return std::nullopt;
    Core::BinaryWriter output;
    Encoder(output).Encode(value);
    return output.Take();
}

void ToBson(Slot obj, Writer* writer) {
    // The test for an empty object comes first so that it is passed over silently, where Encode
    // would log an error.
    if (writer && Unwrapped(obj)) writer->Encode(obj);
}

}  // namespace Framework::Logic::Bson
