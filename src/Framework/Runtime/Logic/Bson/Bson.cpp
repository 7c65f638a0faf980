#include "Framework/Runtime/Logic/Bson/Bson.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Framework/Runtime/Logic/Bson/BsonMeta.h"
#include "core/DateTime.h"
#include "host/math/Geometry.h"

namespace Framework::Logic::Bson {
namespace {

using Core::TypeOf;

/// By tag.
const auto& FixedKinds() {
    static const std::array<FixedKind, 27> kinds{{
        {},
        {&TypeOf<bool>(), "bool"},
        {&TypeOf<int8_t>(), "sbyte"},
        {&TypeOf<uint8_t>(), "byte"},
        {&TypeOf<char16_t>(), "char"},
        {&TypeOf<int16_t>(), "short"},
        {&TypeOf<uint16_t>(), "ushort"},
        {&TypeOf<int32_t>(), "int"},
        {&TypeOf<uint32_t>(), "uint"},
        {&TypeOf<int64_t>(), "long"},
        {&TypeOf<uint64_t>(), "ulong"},
        {&TypeOf<Decimal>(), "decimal"},
        {&TypeOf<float>(), "float"},
        {&TypeOf<double>(), "double"},
        {&TypeOf<Core::DateTime>(), "DateTime"},
        {},
        {&TypeOf<std::string>(), "string"},
        {},
        {&TypeOf<Host::Vector2>(), "vector2"},
        {&TypeOf<Host::Vector3>(), "vector3"},
        {&TypeOf<Host::Vector4>(), "vector4"},
        {&TypeOf<Host::Color>(), "color"},
        {&TypeOf<Host::Color32>(), "color32"},
        {&TypeOf<Host::Quaternion>(), "quaternion"},
        {&TypeOf<Host::Bounds>(), "bounds"},
        {&TypeOf<Host::Rect>(), "rect"},
        {&TypeOf<Host::Matrix>(), "matrix4x4"},
    }};
    return kinds;
}

template <class T, ValueType Tag>
void WriteLaidOutItems(Core::BinaryWriter& output, const void* list) {
    for (const T& item : *static_cast<const std::vector<T>*>(list)) {
        output.Write<ValueType>(Tag);
        if constexpr (Core::BinaryNumber<T>) {
            output.Write<T>(item);
        } else {
            output.WriteBytes({reinterpret_cast<const uint8_t*>(&item), sizeof(T)});
        }
    }
}

/// A block of such items has a length that they divide, and so the list takes its size at once.
template <class T, ValueType Tag>
bool ReadLaidOutItems(Core::BinaryReader& block, void* list) {
    constexpr size_t itemSize = 1 + sizeof(T);
    if (block.Remaining() % itemSize != 0) return false;
    auto& items = *static_cast<std::vector<T>*>(list);
    items.resize(block.Remaining() / itemSize);
    for (T& item : items) {
        if (block.Read<ValueType>() != Tag) return false;
        std::memcpy(&item, block.ReadBytes(sizeof(T)).data(), sizeof(T));
    }
    return true;
}

void WriteTexts(Core::BinaryWriter& output, const void* list) {
    for (const std::string& item : *static_cast<const std::vector<std::string>*>(list)) {
        output.Write<ValueType>(ValueType::String);
        output.WriteString(item);
    }
}

bool ReadTexts(Core::BinaryReader& block, void* list) {
    auto& items = *static_cast<std::vector<std::string>*>(list);
    items.clear();
    while (!block.AtEnd()) {
        if (block.Read<ValueType>() != ValueType::String) return false;
        items.emplace_back(Core::AsText(block.ReadBytes(block.Read7BitLength())));
    }
    return true;
}

template <ValueType Tag, class T>
ListKind LaidOutList() {
    return {&TypeOf<std::vector<T>>(), Tag, &WriteLaidOutItems<T, Tag>, &ReadLaidOutItems<T, Tag>};
}

/// Those of every kind that is laid out, but `Bool`, whose lists are no lists, and of text.
const auto& ListKinds() {
    static const std::array<ListKind, 21> kinds{{
        LaidOutList<ValueType::SByte, int8_t>(),
        LaidOutList<ValueType::Byte, uint8_t>(),
        LaidOutList<ValueType::Short, int16_t>(),
        LaidOutList<ValueType::UShort, uint16_t>(),
        LaidOutList<ValueType::Int, int32_t>(),
        LaidOutList<ValueType::UInt, uint32_t>(),
        LaidOutList<ValueType::Int64, int64_t>(),
        LaidOutList<ValueType::UInt64, uint64_t>(),
        LaidOutList<ValueType::Decimal, Decimal>(),
        LaidOutList<ValueType::Float, float>(),
        LaidOutList<ValueType::Double, double>(),
        LaidOutList<ValueType::Vector2, Host::Vector2>(),
        LaidOutList<ValueType::Vector3, Host::Vector3>(),
        LaidOutList<ValueType::Vector4, Host::Vector4>(),
        LaidOutList<ValueType::Color, Host::Color>(),
        LaidOutList<ValueType::Color32, Host::Color32>(),
        LaidOutList<ValueType::Quaternion, Host::Quaternion>(),
        LaidOutList<ValueType::Bounds, Host::Bounds>(),
        LaidOutList<ValueType::Rect, Host::Rect>(),
        LaidOutList<ValueType::Matrix, Host::Matrix>(),
        {&TypeOf<std::vector<std::string>>(), ValueType::String, &WriteTexts, &ReadTexts},
    }};
    return kinds;
}

/// The name as written, and the tag.
Core::Bytes HeadOf(std::string_view name, ValueType tag) {
    Core::BinaryWriter head;
    head.WriteString(name);
    head.Write<ValueType>(tag);
    return head.Take();
}

Route RouteOf(ValueType tag, const Core::Type& type, const ListKind* list) {
    if (list) return Route::List;
    if (tag == ValueType::Bool) return Route::Bool;
    if (tag == ValueType::String) return Route::Text;
    if (!IsLaidOut(tag)) return Route::Tag;
    switch (type.Size()) {
        case 1: return Route::Bytes1;
        case 2: return Route::Bytes2;
        case 4: return Route::Bytes4;
        case 8: return Route::Bytes8;
        default: return Route::Tag;
    }
}

/// A description for each type that was asked for, kept for the process as the type's record is, so that it can be lent
/// by reference: a record never changes once made, and so neither does what is worked out from it.
struct Cache {
    std::mutex lock;
    std::unordered_map<const Core::Type*, std::unique_ptr<const ObjectMeta>> objectMetas;
};

Cache& TheCache() {
    static auto& cache = *new Cache;
    return cache;
}

ObjectMeta Describe(const Core::Type& type) {
    ObjectMeta meta;
    for (const bool fields : {false, true}) {
        for (const Core::Member& member : type.Members()) {
            if (member.IsField() != fields || member.IsTransient()) continue;
            const Core::Type& memberType = member.GetType();
            const ValueType tag = FixedTagOf(memberType);
            const bool hasHead = fields && tag != ValueType{};
            const ListKind* list = hasHead ? FindListKind(memberType) : nullptr;
            meta.Properties.Set(member.Name(), {.member = &member,
                                                .type = &memberType,
                                                .offset = fields ? member.Offset() : 0,
                                                .tag = tag,
                                                .isField = fields,
                                                .isOwnField = fields && &member.DeclaringType() == &type,
                                                .route = hasHead ? RouteOf(tag, memberType, list) : Route::Tag,
                                                .list = list,
                                                .head = hasHead ? HeadOf(member.Name(), tag) : Core::Bytes()});
        }
    }
    return meta;
}

}  // namespace

const FixedKind* FindFixedKind(ValueType tag) {
    const auto& kinds = FixedKinds();
    const auto index = static_cast<size_t>(tag);
    return index < kinds.size() && kinds[index].type ? &kinds[index] : nullptr;
}

const ListKind* FindListKind(const Core::Type& type) {
    if (type.Kind() != Core::TypeKind::List) return nullptr;
    const auto& kinds = ListKinds();
    const auto found = std::ranges::find(kinds, &type, &ListKind::list);
    return found == kinds.end() ? nullptr : &*found;
}

ValueType TagOf(const Core::Type& type) {
    // Each kind of number and text has one candidate, so only classes are searched, among the tags from `Decimal` on.
    static constexpr std::array<ValueType, static_cast<size_t>(Core::TypeKind::Text) + 1> candidates{
        ValueType::Bool,   ValueType::Char,   ValueType::SByte,  ValueType::Byte,  ValueType::Short,
        ValueType::UShort, ValueType::Int,    ValueType::UInt,   ValueType::Int64, ValueType::UInt64,
        ValueType::Float,  ValueType::Double, ValueType::String,
    };
    const auto& kinds = FixedKinds();
    const auto kind = static_cast<size_t>(type.Kind());
    if (kind < candidates.size()) {
        const ValueType tag = candidates[kind];
        return kinds[static_cast<size_t>(tag)].type == &type ? tag : ValueType::Object;
    }
    if (type.Kind() == Core::TypeKind::Enum) return ValueType::Enum;
    if (type.Kind() == Core::TypeKind::List) return ValueType::Array;
    if (type.Kind() != Core::TypeKind::Class) return ValueType::Object;
    for (auto tag = static_cast<size_t>(ValueType::Decimal); tag < kinds.size(); ++tag) {
        if (kinds[tag].type == &type) return static_cast<ValueType>(tag);
    }
    return ValueType::Object;
}

ValueType FixedTagOf(const Core::Type& type) {
    const bool isHeld = type.Kind() == Core::TypeKind::Any || type.Operations().target;
    return isHeld ? ValueType{} : TagOf(type);
}

const ObjectMeta& ObjectMetaOf(const Core::Type& type) {
    // The type that this thread asked for last, which a list of objects asks for again and again.
    thread_local const Core::Type* lastType = nullptr;
    thread_local const ObjectMeta* lastMeta = nullptr;
    if (lastType == &type) return *lastMeta;
    const std::lock_guard lock(TheCache().lock);
    auto& meta = TheCache().objectMetas[&type];
    if (!meta) meta = std::make_unique<const ObjectMeta>(Describe(type));
    lastType = &type;
    return *(lastMeta = meta.get());
}

void Clear() {}

bool ByteArrayComparer::Equals(const Core::Bytes* left, const Core::Bytes* right) const {
    return left == right || (left && right && *left == *right);
}

int32_t ByteArrayComparer::GetHashCode(const Core::Bytes* obj) const {
    if (!obj) throw Core::ArgumentNullError("obj");
    uint32_t sum = 0;
    uint32_t sumOfSums = 0;
    for (const uint8_t byte : *obj) sumOfSums += sum += byte;
    return static_cast<int32_t>(sumOfSums ^ sum);
}

}  // namespace Framework::Logic::Bson
