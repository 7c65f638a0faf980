#include "sdk/base/Util/Nrbf.h"

#include <algorithm>
#include <deque>
#include <map>

#include "core/Console.h"
#include "core/DateTime.h"
#include "core/io/Binary.h"
#include "core/reflection/Mapper.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "core/text/Unicode.h"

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
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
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
    explicit Writer(IllFormedText illFormed) : m_illFormed(illFormed) {}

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

    /// Throws, or logs where it is when it is to be replaced.
    void IllFormed(std::string_view what) {
        if (m_illFormed == IllFormedText::Fails) throw Core::SerializationError(std::string(what));
        Core::Console::Warning(Core::Format("gamedata.dat: {0} It is written with U+FFFD in its place, under \"{1}\".",
                                            what, Core::Join(m_at, "/")));
    }

    /// A lone surrogate has no UTF-8 at all.
    template <class T>
    void WriteScalar(BinaryWriter& out, const T& scalar) {
        if constexpr (std::is_same_v<T, std::string>) {
            std::string mended = Core::ToValidUtf8(scalar);
            if (mended != scalar) IllFormed("A text is not well-formed UTF-8.");
            out.Write<Record>(Record::BinaryObjectString);
            out.Write<int32_t>(m_nextId++);
            out.WriteString(mended);
        } else {
            out.Write<Record>(Record::MemberPrimitiveTyped);
            out.Write<Primitive>(PrimitiveOfKind[static_cast<size_t>(Core::TypeOf<T>().Kind())]);
            if constexpr (std::is_same_v<T, char16_t>) {
                const bool isHalf = (scalar & 0xF800) == 0xD800;
                if (isHalf) IllFormed("A character is half of a UTF-16 pair.");
                out.WriteBytes(Core::AsBytes(Core::ToUtf8({isHalf ? &Replacement : &scalar, 1})));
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
            const std::string text = Value::CopyOf(key).ToString();
            WriteScalar(entry.out, text);
            m_at.push_back(Core::ToValidUtf8(text));
            WriteValue(entry.out, value, depth);
            m_at.pop_back();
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
        const bool isRoot = depth == 1;
        for (const Core::Member* member : members) {
            if (!isRoot) m_at.push_back(member->Name());
            WriteValue(record.out, member->IsField() ? member->In(object) : member->Get(object).Content(), depth);
            if (!isRoot) m_at.pop_back();
        }
        return record.id;
    }

    static constexpr char16_t Replacement = u'\uFFFD';

    IllFormedText m_illFormed;
    std::vector<std::string> m_at;  ///< The keys and members, below the root's, of the value being written.
    std::deque<BinaryWriter> m_records;
    std::map<std::pair<std::string, std::vector<std::string>>, int32_t> m_classes;
    int32_t m_nextId = RootId;
};

// Reading

void Require(bool holds, std::string_view what) {
    if (!holds) throw Core::SerializationError(Core::Format("The stream is damaged: {0}.", what));
}

/// For a stream that the format allows but that holds what this file never stores.
[[noreturn]] void Refuse(std::string_view what) {
    throw Core::SerializationError(Core::Format("The stream holds {0}, which gamedata.dat does not store.", what));
}

/// How a member or an array declares its values.
enum class Binary : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray };

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

/// The first pass reads every record, at the top of the stream or in place of a value, and keeps each by its id; the
/// second follows the references from the root. An object that is referred to again is copied from its first result.
///
/// Cost: the values made, copies and null runs included, are limited in proportion to the stream, so a small stream
/// cannot make a large result; nesting is limited to `Mapper::MaxDepth` on both passes.
class Reader {
public:
    explicit Reader(Core::ByteView stream) : m_in(stream), m_budget(BaseBudget + BudgetPerByte * stream.size()) {}

    Value Root() {
        Require(m_in.Read<Record>() == Record::SerializedStreamHeader, "it has no header");
        const auto rootId = m_in.Read<int32_t>();
        m_in.Read<int32_t>();
        Require(m_in.Read<int32_t>() == 1 && m_in.Read<int32_t>() == 0, "its version is not 1.0");
        for (auto kind = NextRecord(); kind != Record::MessageEnd; kind = NextRecord()) ReadObject(kind, 0);
        // As a .NET reader does, which reads one object of a file that holds more.
        if (!m_in.AtEnd()) {
            Core::Console::Warning(Core::Format(
                "gamedata.dat: {0} bytes follow the end of its stream, and are not read.", m_in.Remaining()));
        }
        return ResolveId(rootId, 0);
    }

private:
    static constexpr size_t BaseBudget = size_t{16} << 20;
    static constexpr size_t BudgetPerByte = 64;
    static constexpr size_t ValueCost = 64;  ///< Roughly what a value takes in memory, text apart.

    /// What a member or an item declares; `primitive` only for a primitive.
    struct Declared {
        Binary binary = Binary::Object;
        Primitive primitive{};
    };

    struct Layout {
        std::string name;
        std::vector<std::string> members;
        std::vector<Declared> declared;  ///< Empty when the class gives no types: then each value is a record.
    };

    /// A member or an item: a value in place, or the id of a record.
    struct Cell {
        Value value;
        std::optional<int32_t> reference;
    };

    /// A class has a layout and its cells, an array its cells, and a text or an array of primitives its value.
    struct Object {
        const Layout* layout = nullptr;
        std::vector<Cell> cells;
        std::optional<Value> made;
        bool resolving = false;
        size_t cost = 0;  ///< Of each copy of `made`.
    };

    void Spend(size_t cost) {
        if (cost > m_budget) {
            throw Core::SerializationError("The stream would make far more values than it is long, and is refused.");
        }
        m_budget -= cost;
    }

    /// A count of things that take at least a byte each.
    size_t ReadCount() {
        const size_t count = ReadLength();
        Require(count <= m_in.Remaining(), "a length is beyond its end");
        return count;
    }

    /// The length of an array of records, which a run of nulls makes longer than its bytes.
    size_t ReadLength() {
        const auto length = m_in.Read<int32_t>();
        Require(length >= 0, "a length is below 0");
        return static_cast<size_t>(length);
    }

    /// A peer writes text as UTF-8 and reads ill-formed bytes as U+FFFD, and so does this.
    std::string ReadText() {
        std::string text = Core::ToValidUtf8(m_in.ReadString());
        Spend(ValueCost + text.size());
        return text;
    }

    /// A library may stand before any record; classes are found by their full names, whatever library they name.
    Record NextRecord() {
        auto kind = m_in.Read<Record>();
        for (; kind == Record::BinaryLibrary; kind = m_in.Read<Record>()) {
            m_in.Read<int32_t>();
            m_in.ReadString();
        }
        return kind;
    }

    /// A record that makes an object, at the top of the stream or in place of a value. Gives its id.
    int32_t ReadObject(Record kind, int depth) {
        depth = Deeper(depth);
        const size_t before = m_budget;
        const auto id = m_in.Read<int32_t>();
        Object object;
        switch (kind) {
            case Record::ClassWithId: {
                const auto described = m_layouts.find(m_in.Read<int32_t>());
                Require(described != m_layouts.end(), "a class is not described");
                object.layout = &described->second;
                break;
            }
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: object.layout = &ReadLayout(kind, id); break;
            case Record::BinaryObjectString: object.made = ReadText(); break;
            case Record::BinaryArray: ReadBinaryArray(object, depth); break;
            case Record::ArraySinglePrimitive: {
                const size_t length = ReadLength();
                object.made = ReadPrimitives(length, m_in.Read<Primitive>());
                break;
            }
            case Record::ArraySingleObject:
            case Record::ArraySingleString: object.cells = ReadCells(ReadLength(), {}, depth); break;
            case Record::MethodCall:
            case Record::MethodReturn: Refuse("a remote method call");
            default: Require(false, "a record is of an unknown kind");
        }
        if (object.layout) object.cells = ReadCells(object.layout->members.size(), object.layout->declared, depth);
        if (object.made) object.cost = before - m_budget;
        Require(m_objects.emplace(id, std::move(object)).second, "an id is used twice");
        return id;
    }

    const Layout& ReadLayout(Record kind, int32_t id) {
        Layout layout{.name = ReadText()};
        for (size_t left = ReadCount(); left > 0; --left) layout.members.push_back(ReadText());
        if (kind == Record::ClassWithMembersAndTypes || kind == Record::SystemClassWithMembersAndTypes) {
            for (size_t i = 0; i < layout.members.size(); ++i) {
                const auto binary = m_in.Read<Binary>();
                Require(binary <= Binary::PrimitiveArray, "a member is of an unknown kind");
                layout.declared.push_back({binary});
            }
            for (Declared& declared : layout.declared) ReadDeclaredDetail(declared);
        }
        if (kind == Record::ClassWithMembers || kind == Record::ClassWithMembersAndTypes) {
            m_in.Read<int32_t>();  // Its library.
        }
        const auto [kept, isNew] = m_layouts.emplace(id, std::move(layout));
        Require(isNew, "an id is used twice");
        return kept->second;
    }

    void ReadDeclaredDetail(Declared& declared) {
        switch (declared.binary) {
            case Binary::Primitive:
            case Binary::PrimitiveArray: declared.primitive = m_in.Read<Primitive>(); break;
            case Binary::SystemClass: m_in.ReadString(); break;
            case Binary::Class:
                m_in.ReadString();
                m_in.Read<int32_t>();  // Its library.
                break;
            default: break;
        }
    }

    void ReadBinaryArray(Object& array, int depth) {
        const auto shape = m_in.Read<ArrayShape>();
        Require(shape <= ArrayShape::RectangularOffset, "an array is of an unknown shape");
        const auto rank = m_in.Read<int32_t>();
        if (rank != 1) Refuse(Core::Format("an array of {0} dimensions", rank));
        const size_t length = ReadLength();
        if (shape >= ArrayShape::SingleOffset && m_in.Read<int32_t>() != 0) Refuse("an array that does not start at 0");
        Declared items{m_in.Read<Binary>()};
        Require(items.binary <= Binary::PrimitiveArray, "an array is of an unknown kind");
        ReadDeclaredDetail(items);
        if (items.binary == Binary::Primitive) {
            array.made = ReadPrimitives(length, items.primitive);
        } else {
            array.cells = ReadCells(length, {}, depth);
        }
    }

    /// Bytes stay bytes; other primitives become a list.
    Value ReadPrimitives(size_t length, Primitive kind) {
        Require(length <= m_in.Remaining(), "a length is beyond its end");
        Spend(ValueCost + (kind == Primitive::Byte ? length : length * ValueCost));
        if (kind == Primitive::Byte) return Value::Box(Core::ToBytes(Core::AsText(m_in.ReadBytes(length))));
        Value::List items;
        for (size_t i = 0; i < length; ++i) items.push_back(ReadPrimitive(kind));
        return items;
    }

    /// A primitive member is written as it is; any other value as a record. A null run may cover several.
    std::vector<Cell> ReadCells(size_t count, const std::vector<Declared>& declared, int depth) {
        std::vector<Cell> cells;
        while (cells.size() < count) {
            if (!declared.empty() && declared[cells.size()].binary == Binary::Primitive) {
                Spend(ValueCost);
                cells.push_back({.value = ReadPrimitive(declared[cells.size()].primitive)});
                continue;
            }
            const Record kind = NextRecord();
            if (kind == Record::ObjectNullMultiple256 || kind == Record::ObjectNullMultiple) {
                const size_t run = kind == Record::ObjectNullMultiple ? ReadLength() : m_in.Read<uint8_t>();
                Require(run <= count - cells.size(), "a run of nulls is beyond its end");
                Spend(run * ValueCost);
                cells.resize(cells.size() + run);
            } else {
                Spend(ValueCost);
                cells.push_back(ReadCell(kind, depth));
            }
        }
        return cells;
    }

    Cell ReadCell(Record kind, int depth) {
        switch (kind) {
            case Record::ObjectNull: return {};
            case Record::MemberReference: return {.reference = m_in.Read<int32_t>()};
            case Record::MemberPrimitiveTyped: return {.value = ReadPrimitive(m_in.Read<Primitive>())};
            default: return {.reference = ReadObject(kind, depth)};
        }
    }

    Value ReadPrimitive(Primitive kind) {
        switch (kind) {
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
            case Primitive::Decimal: return ReadDecimal();
            case Primitive::TimeSpan: return m_in.Read<int64_t>();  // Its ticks: nothing here has a type for a span.
            default: throw Core::SerializationError("The stream is damaged: a number is of an unknown kind.");
        }
    }

    /// A peer writes a decimal as its invariant text. It comes back as the nearest double.
    Value ReadDecimal() {
        const std::string text(m_in.ReadString());
        const auto number = Core::ParseNumber<double>(text);
        Require(number && text.find_first_not_of("-.0123456789") == std::string::npos, "a decimal is no number");
        return *number;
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

    // Resolving

    Value Resolve(Cell& cell, int depth) {
        return cell.reference ? ResolveId(*cell.reference, depth) : std::move(cell.value);
    }

    Value ResolveId(int32_t id, int depth) {
        const auto found = m_objects.find(id);
        Require(found != m_objects.end(), "a reference leads nowhere");
        Object& object = found->second;
        if (object.made) {
            Spend(object.cost);
            return *object.made;
        }
        if (object.resolving) Refuse("an object that holds itself");
        object.resolving = true;
        const size_t before = m_budget;
        object.made = Make(object, Deeper(depth));
        object.cost = ValueCost + before - m_budget;
        object.cells = {};
        return *object.made;
    }

    Value Make(Object& object, int depth) {
        if (object.layout) RequireKnown(*object.layout);
        Value::List values;
        for (Cell& cell : object.cells) values.push_back(Resolve(cell, depth));
        if (!object.layout) return values;
        const Layout& layout = *object.layout;
        if (layout.name == EntryClass)
            return Value::List{Member(layout, values, "key"), Member(layout, values, "value")};
        return layout.name == MapClass ? MakeMap(Member(layout, values, "entries")) : MakeObject(layout, values);
    }

    static Value& Member(const Layout& layout, Value::List& values, std::string_view name) {
        const auto found = std::ranges::find(layout.members, name);
        if (found == layout.members.end()) Refuse(Core::Format("a {0} without its member {1}", layout.name, name));
        return values[static_cast<size_t>(found - layout.members.begin())];
    }

    static Value MakeMap(Value& entries) {
        if (!entries.Is<Value::List>()) Refuse("a Velko.Map without a list of entries");
        Value::Map map;
        for (Value& entry : entries.As<Value::List>()) {
            if (!entry.Is<Value::List>() || entry.As<Value::List>().size() != 2)
                Refuse("a Velko.Map entry of another kind");
            auto& pair = entry.As<Value::List>();
            if (!pair[0].Is<std::string>()) Refuse("a Velko.Map whose key is no text");
            map.Set(pair[0].As<std::string>(), std::move(pair[1]));
        }
        return map;
    }

    static bool IsInteger(const Value& value) {
        const Core::Slot content = value.Content();
        return content && content.type->Kind() >= TypeKind::Int8 && content.type->Kind() <= TypeKind::UInt64;
    }

    static const Core::Type* StorableType(const Layout& layout) {
        const Core::Type* type = Core::Module::FindTypeAnywhere(layout.name);
        return type && type->FullName() == layout.name && IsStorable(*type) ? type : nullptr;
    }

    /// Before its members are made, so that the refusal names the class that the value is, and not one inside it.
    static void RequireKnown(const Layout& layout) {
        const bool mayBeEnumerator = layout.members == std::vector<std::string>{ValueMember};
        if (layout.name == EntryClass || layout.name == MapClass || mayBeEnumerator || StorableType(layout)) return;
        throw Core::SerializationError(
            Core::Format("The stream holds a {0}, which no loaded module lists as a class to store.", layout.name));
    }

    /// An enumerator that no module lists, as the writer writes one: an `Int64`, or a `UInt64` beyond it.
    static Value Enumerator(const Value& number) {
        if (const auto* unsigned64 = number.Content().As<uint64_t>(); unsigned64 && *unsigned64 > INT64_MAX)
            return Value(*unsigned64);
        return Value(number.To<int64_t>());
    }

    static Value MakeObject(const Layout& layout, Value::List& values) {
        const Core::Type* type = StorableType(layout);
        const bool isUnlisted = !Core::Module::FindTypeAnywhere(layout.name);
        if (isUnlisted && layout.members == std::vector<std::string>{ValueMember} && IsInteger(values[0]))
            return Enumerator(values[0]);
        if (!type) {
            throw Core::SerializationError(
                Core::Format("The stream holds a {0}, which no loaded module lists as a class to store.", layout.name));
        }
        const Core::Boxed made = type->Create();
        if (type->Operations().number || type->Operations().print) {
            Member(layout, values, ValueMember).AssignTo(made.Get());
            return made;
        }
        // A class may have gained or lost members since it was stored. A null leaves a member that cannot be null as it
        // was made.
        for (size_t i = 0; i < values.size(); ++i) {
            const Core::Member* member = type->FindMember(layout.members[i]);
            if (!member || member->IsTransient() || !member->CanWrite()) continue;
            const Core::TypeKind kind = member->GetType().Kind();
            const bool nullable = kind == TypeKind::Any || kind == TypeKind::Optional || kind == TypeKind::Shared;
            if (values[i].IsNone() && !nullable) continue;
            member->Set(made.Get(), values[i]);
        }
        return made;
    }

    BinaryReader m_in;
    size_t m_budget;
    std::map<int32_t, Layout> m_layouts;
    std::map<int32_t, Object> m_objects;
};

}  // namespace

Core::Bytes Write(Slot root, IllFormedText illFormed) { return Writer(illFormed).Stream(root); }
Core::Bytes Write(Slot root) { return Write(root, IllFormedText::Fails); }

Value Read(Core::ByteView stream) { return Reader(stream).Root(); }

}  // namespace Velko::Base::Nrbf
