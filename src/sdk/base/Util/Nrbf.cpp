#include "sdk/base/Util/Nrbf.h"

#include <deque>
#include <map>

#include "core/DateTime.h"
#include "core/io/Binary.h"
#include "core/reflection/Mapper.h"

namespace Velko::Base::Nrbf {
namespace {

using Core::BinaryReader;
using Core::BinaryWriter;
using Core::Slot;
using Core::TypeKind;
using Core::Value;

enum class Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
};

enum class Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// By `TypeKind`.
constexpr Primitive PrimitiveOfKind[] = {Primitive::Boolean, Primitive::Char,   Primitive::SByte,  Primitive::Byte,
                                         Primitive::Int16,   Primitive::UInt16, Primitive::Int32,  Primitive::UInt32,
                                         Primitive::Int64,   Primitive::UInt64, Primitive::Single, Primitive::Double};

/// Every member is declared as an object, so that each value carries its own type.
constexpr uint8_t DeclaredAsObject = 2;

constexpr int32_t LibraryId = 1;
constexpr int32_t RootId = 2;
constexpr int DateKindShift = 62;

constexpr std::string_view LibraryName = "Velko";
constexpr std::string_view MapClass = "Velko.Map";
constexpr std::string_view EntryClass = "Velko.MapEntry";

/// The one member of an enumerator, and of a class that is written as text.
constexpr const char* ValueMember = "value__";

int Deeper(int depth) {
    if (depth >= Core::Mapper::MaxDepth) throw Core::SerializationError("The data is nested too deeply.");
    return depth + 1;
}

bool IsStorable(const Core::Type& type) { return type.GetModule() && type.CanCreate() && !type.IsA<Core::Tracked>(); }

// Writing

/// Gives each class and array a record of its own at the top of the stream, a parent before its children.
class Writer {
public:
    Core::Bytes Stream(Slot root) {
        WriteObject(root, 0);
        BinaryWriter stream;
        stream.Write<Record>(Record::SerializedStreamHeader);
        for (const int32_t field : {RootId, -1, 1, 0}) stream.Write<int32_t>(field);  // No header array; version 1.0.
        stream.Write<Record>(Record::BinaryLibrary);
        stream.Write<int32_t>(LibraryId);
        stream.WriteString(LibraryName);
        for (const BinaryWriter& record : m_records) stream.WriteBytes(record.Data());
        stream.Write<Record>(Record::MessageEnd);
        return stream.Take();
    }

private:
    struct Opened {
        int32_t id;
        BinaryWriter& out;
    };

    Opened Open(Record kind) {
        const Opened record{m_nextId++, m_records.emplace_back()};
        record.out.Write<Record>(kind);
        record.out.Write<int32_t>(record.id);
        return record;
    }

    Opened OpenArray(Record kind, size_t length) {
        const Opened array = Open(kind);
        array.out.Write<int32_t>(static_cast<int32_t>(length));
        return array;
    }

    /// The first object of a class describes it, and the others refer to that one.
    Opened OpenClass(std::string_view name, const std::vector<std::string>& members) {
        const auto [described, isFirst] = m_classes.try_emplace({std::string(name), members}, m_nextId);
        const Opened object = Open(isFirst ? Record::ClassWithMembersAndTypes : Record::ClassWithId);
        if (isFirst) {
            object.out.WriteString(name);
            object.out.Write<int32_t>(static_cast<int32_t>(members.size()));
            for (const std::string& member : members) object.out.WriteString(member);
            object.out.WriteBytes(Core::Bytes(members.size(), DeclaredAsObject));
        }
        object.out.Write<int32_t>(isFirst ? LibraryId : described->second);
        return object;
    }

    static void Refer(BinaryWriter& out, int32_t id) {
        out.Write<Record>(Record::MemberReference);
        out.Write<int32_t>(id);
    }

    template <class T>
    void WriteScalar(BinaryWriter& out, const T& scalar) {
        if constexpr (std::is_same_v<T, std::string>) {
            out.Write<Record>(Record::BinaryObjectString);
            out.Write<int32_t>(m_nextId++);
            out.WriteString(scalar);
        } else {
            out.Write<Record>(Record::MemberPrimitiveTyped);
            out.Write<Primitive>(PrimitiveOfKind[static_cast<size_t>(Core::TypeOf<T>().Kind())]);
            if constexpr (std::is_same_v<T, char16_t>) {
                out.WriteBytes(Core::AsBytes(Core::ToUtf8({&scalar, 1})));
            } else {
                out.Write<T>(scalar);
            }
        }
    }

    void WriteValue(BinaryWriter& out, Slot value, int depth) {
        if (!value) return out.Write<Record>(Record::ObjectNull);
        if (Core::VisitScalar(value, [&](const auto& scalar) { WriteScalar(out, scalar); })) return;

        const Core::TypeOperations& operations = value.type->Operations();
        if (const auto* any = value.As<Value>()) return WriteValue(out, any->Content(), depth);
        if (operations.target) return WriteValue(out, operations.target(value.address), depth);
        if (operations.number && !value.type->GetModule()) return WriteScalar(out, operations.number(value.address));
        if (const auto* date = value.As<Core::DateTime>()) {
            out.Write<Record>(Record::MemberPrimitiveTyped);
            out.Write<Primitive>(Primitive::DateTime);
            return out.Write<uint64_t>(static_cast<uint64_t>(date->Ticks()) | static_cast<uint64_t>(date->Kind())
                                                                                  << DateKindShift);
        }
        switch (value.type->Kind()) {
            case TypeKind::List: return Refer(out, WriteList(value, depth));
            case TypeKind::Map: return Refer(out, WriteMap(value, depth));
            default: return Refer(out, WriteObject(value, depth));
        }
    }

    int32_t WriteList(Slot list, int depth) {
        depth = Deeper(depth);
        const Core::TypeOperations& operations = list.type->Operations();
        const size_t length = operations.size(list.address);
        const auto* bytes = list.As<Core::Bytes>();
        const Opened array = OpenArray(bytes ? Record::ArraySinglePrimitive : Record::ArraySingleObject, length);
        if (bytes) {
            array.out.Write<Primitive>(Primitive::Byte);
            array.out.WriteBytes(*bytes);
        } else {
            for (size_t i = 0; i < length; ++i) {
                WriteValue(array.out, {&list.type->Element(), operations.item(list.address, i)}, depth);
            }
        }
        return array.id;
    }

    int32_t WriteMap(Slot map, int depth) {
        depth = Deeper(Deeper(Deeper(depth)));  // The map, its array, and an entry.
        std::vector<std::pair<Slot, Slot>> entries;
        map.type->Operations().forEachEntry(map.address,
                                            [&](Slot key, Slot value) { entries.emplace_back(key, value); });

        const Opened object = OpenClass(MapClass, {"entries"});
        const Opened array = OpenArray(Record::ArraySingleObject, entries.size());
        Refer(object.out, array.id);
        for (const auto& [key, value] : entries) {
            const Opened entry = OpenClass(EntryClass, {"key", "value"});
            Refer(array.out, entry.id);
            WriteScalar(entry.out, Value::CopyOf(key).ToString());
            WriteValue(entry.out, value, depth);
        }
        return object.id;
    }

    int32_t WriteObject(Slot object, int depth) {
        depth = Deeper(depth);
        const Core::Type& type = *object.type;
        if (!IsStorable(type)) throw Core::SerializationError(Core::Format("A {0} cannot be stored.", type));

        const Core::TypeOperations& operations = type.Operations();
        if (operations.number || operations.print) {
            const Opened simple = OpenClass(type.FullName(), {ValueMember});
            WriteValue(simple.out, Core::Mapper::Write(object).Content(), depth);
            return simple.id;
        }
        std::vector<const Core::Member*> members;
        std::vector<std::string> names;
        for (const Core::Member& member : type.Members()) {
            if (member.IsTransient() || !member.CanRead() || !member.CanWrite()) continue;
            members.push_back(&member);
            names.push_back(member.Name());
        }
        const Opened record = OpenClass(type.FullName(), names);
        for (const Core::Member* member : members) {
            WriteValue(record.out, member->IsField() ? member->In(object) : member->Get(object).Content(), depth);
        }
        return record.id;
    }

    std::deque<BinaryWriter> m_records;
    std::map<std::pair<std::string, std::vector<std::string>>, int32_t> m_classes;
    int32_t m_nextId = RootId;
};

// Reading

void Require(bool holds, std::string_view what) {
    if (!holds) throw Core::SerializationError(Core::Format("The stream is damaged: {0}.", what));
}

/// First reads all records as they lie, and then follows their references from the root. Each record is used at most
/// once, which rules out cycles and keeps the result in proportion to the stream.
class Reader {
public:
    explicit Reader(Core::ByteView stream) : m_in(stream) {}

    Value Root() {
        Require(m_in.Read<Record>() == Record::SerializedStreamHeader, "it has no header");
        const auto rootId = m_in.Read<int32_t>();
        m_in.Read<int32_t>();
        Require(m_in.Read<int32_t>() == 1 && m_in.Read<int32_t>() == 0, "its version is not 1.0");
        for (auto kind = m_in.Read<Record>(); kind != Record::MessageEnd; kind = m_in.Read<Record>()) ReadRecord(kind);
        Require(m_in.AtEnd(), "bytes follow its end");
        return Resolve({.reference = rootId}, 0);
    }

private:
    struct Layout {
        std::string name;
        std::vector<std::string> members;
    };

    /// A member or an item: a value in place, or the id of a record.
    struct Cell {
        Value value;
        std::optional<int32_t> reference;
    };

    /// A class has a layout, and an array of bytes its value.
    struct Object {
        const Layout* layout = nullptr;
        std::vector<Cell> cells;
        Value bytes;
    };

    /// Whatever is counted takes at least one byte.
    size_t ReadCount() {
        const auto count = m_in.Read<int32_t>();
        Require(count >= 0 && static_cast<size_t>(count) <= m_in.Remaining(), "a length is beyond its end");
        return static_cast<size_t>(count);
    }

    void ReadRecord(Record kind) {
        const auto id = m_in.Read<int32_t>();
        Object object;
        switch (kind) {
            case Record::BinaryLibrary: m_in.ReadString(); return;
            case Record::ClassWithMembersAndTypes: object.layout = &ReadLayout(id); break;
            case Record::ClassWithId: {
                const auto described = m_layouts.find(m_in.Read<int32_t>());
                Require(described != m_layouts.end(), "a class is not described");
                object.layout = &described->second;
                break;
            }
            case Record::ArraySingleObject: object.cells = ReadCells(ReadCount()); break;
            case Record::ArraySinglePrimitive: {
                const size_t length = ReadCount();
                Require(m_in.Read<Primitive>() == Primitive::Byte, "an array is of an unknown kind");
                object.bytes = Value::Box(Core::ToBytes(Core::AsText(m_in.ReadBytes(length))));
                break;
            }
            default: Require(false, "a record is of an unknown kind");
        }
        if (object.layout) object.cells = ReadCells(object.layout->members.size());
        Require(m_objects.emplace(id, std::move(object)).second, "an id is used twice");
    }

    const Layout& ReadLayout(int32_t id) {
        Layout layout{.name = m_in.ReadString()};
        for (size_t left = ReadCount(); left > 0; --left) layout.members.push_back(m_in.ReadString());
        for (const uint8_t declared : m_in.ReadBytes(layout.members.size())) {
            Require(declared == DeclaredAsObject, "a member is of an unknown kind");
        }
        m_in.Read<int32_t>();  // Its library.
        return m_layouts.emplace(id, std::move(layout)).first->second;
    }

    std::vector<Cell> ReadCells(size_t count) {
        std::vector<Cell> cells;
        while (cells.size() < count) cells.push_back(ReadCell());
        return cells;
    }

    Cell ReadCell() {
        switch (m_in.Read<Record>()) {
            case Record::ObjectNull: return {};
            case Record::MemberReference: return {.reference = m_in.Read<int32_t>()};
            case Record::MemberPrimitiveTyped: return {.value = ReadPrimitive()};
            case Record::BinaryObjectString: m_in.Read<int32_t>(); return {.value = m_in.ReadString()};
            default: throw Core::SerializationError("The stream is damaged: a value is of an unknown kind.");
        }
    }

    Value ReadPrimitive() {
        switch (m_in.Read<Primitive>()) {
            case Primitive::Boolean: return m_in.Read<bool>();
            case Primitive::Char: return ReadChar();
            case Primitive::SByte: return m_in.Read<int8_t>();
            case Primitive::Byte: return m_in.Read<uint8_t>();
            case Primitive::Int16: return m_in.Read<int16_t>();
            case Primitive::UInt16: return m_in.Read<uint16_t>();
            case Primitive::Int32: return m_in.Read<int32_t>();
            case Primitive::UInt32: return m_in.Read<uint32_t>();
            case Primitive::Int64: return m_in.Read<int64_t>();
            case Primitive::UInt64: return m_in.Read<uint64_t>();
            case Primitive::Single: return m_in.Read<float>();
            case Primitive::Double: return m_in.Read<double>();
            case Primitive::DateTime: return ReadDate();
            default: throw Core::SerializationError("The stream is damaged: a number is of an unknown kind.");
        }
    }

    char16_t ReadChar() {
        const auto first = m_in.Read<uint8_t>();
        const Core::ByteView rest = m_in.ReadBytes(first < 0x80 ? 0 : first < 0xE0 ? 1 : 2);
        return Core::ToUtf16(static_cast<char>(first) + std::string(Core::AsText(rest))).front();
    }

    Value ReadDate() {
        const auto bits = m_in.Read<uint64_t>();
        const auto kind = std::min(static_cast<Core::DateTimeKind>(bits >> DateKindShift), Core::DateTimeKind::Local);
        return Value::Box(Core::DateTime(static_cast<int64_t>(bits & ((uint64_t{1} << DateKindShift) - 1)), kind));
    }

    Value Resolve(Cell cell, int depth) {
        if (!cell.reference) return std::move(cell.value);
        depth = Deeper(depth);
        auto taken = m_objects.extract(*cell.reference);
        Require(!taken.empty(), "a reference leads nowhere");
        Object& object = taken.mapped();
        if (!object.bytes.IsNone()) return std::move(object.bytes);

        Value::List values;
        for (Cell& inner : object.cells) values.push_back(Resolve(std::move(inner), depth));
        if (!object.layout || object.layout->name == EntryClass) return values;
        return object.layout->name == MapClass ? MakeMap(values) : MakeObject(*object.layout, values);
    }

    static Value MakeMap(Value::List& members) {
        Require(members.size() == 1, "a map has no entries");
        Value::Map map;
        for (Value& entry : members[0].As<Value::List>()) {
            auto& pair = entry.As<Value::List>();
            Require(pair.size() == 2, "an entry is no pair");
            map.Set(pair[0].As<std::string>(), std::move(pair[1]));
        }
        return map;
    }

    static Value MakeObject(const Layout& layout, const Value::List& values) {
        const Core::Type* type = Core::Module::FindTypeAnywhere(layout.name);
        Require(type && type->FullName() == layout.name && IsStorable(*type), "a class is not known");
        const Core::Boxed made = type->Create();
        if (type->Operations().number || type->Operations().print) {
            Require(values.size() == 1, "a value is missing");
            values[0].AssignTo(made.Get());
            return made;
        }
        // A class may have gained or lost members since it was stored.
        for (size_t i = 0; i < values.size(); ++i) {
            const Core::Member* member = type->FindMember(layout.members[i]);
            if (member && !member->IsTransient() && member->CanWrite()) member->Set(made.Get(), values[i]);
        }
        return made;
    }

    BinaryReader m_in;
    std::map<int32_t, Layout> m_layouts;
    std::map<int32_t, Object> m_objects;
};

}  // namespace

Core::Bytes Write(Slot root) { return Writer().Stream(root); }

Value Read(Core::ByteView stream) { return Reader(stream).Root(); }

}  // namespace Velko::Base::Nrbf
