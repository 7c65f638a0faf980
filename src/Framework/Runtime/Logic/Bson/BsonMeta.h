#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Framework/Runtime/Logic/Bson/Bson.h"
#include "core/OrderedMap.h"

// What the writer and the reader both know about kinds and types.
namespace Framework::Logic::Bson {

/// A kind that stands for one type: all but `Enum`, `Array` and `Object`. The payload of a number, vector,
/// colour or shape is the value as it lies in memory.
struct FixedKind {
    const Core::Type* type = nullptr;
    std::string_view word;  ///< What messages call it.
};

/// Null for any other tag.
[[nodiscard]] const FixedKind* FindFixedKind(ValueType tag);

/// Whether `FindFixedKind` finds one.
[[nodiscard]] constexpr bool IsFixed(ValueType tag) {
    return tag >= ValueType::Bool && tag < ValueType::Object && tag != ValueType::Enum && tag != ValueType::Array;
}

/// Whether a value of the kind is the value as it lies in memory.
[[nodiscard]] constexpr bool IsLaidOut(ValueType tag) {
    return IsFixed(tag) && tag != ValueType::Char && tag != ValueType::DateTime && tag != ValueType::String;
}

/// For a type that is no optional, pointer or `Core::Value`.
[[nodiscard]] ValueType TagOf(const Core::Type& type);

/// The tag of every value of the type, or none (0) for an optional, pointer or `Core::Value`, whose content has its
/// own.
[[nodiscard]] ValueType FixedTagOf(const Core::Type& type);

/// A list of one kind of number, vector, colour, shape or text, walked by code compiled for its items: the list is
/// the `std::vector` of the kind's own type, since the registry keeps one record for each element's lists.
struct ListKind {
    const Core::Type* list = nullptr;
    ValueType tag{};  ///< Of each item.
    /// Each item, with its tag.
    void (*write)(Core::BinaryWriter& output, const void* list) = nullptr;
    /// Replaces the items with those of a block. False, with the list in any state, for an item of another tag, which
    /// the general way then reads.
    bool (*read)(Core::BinaryReader& block, void* list) = nullptr;
};

/// Null for a type that is no such list.
[[nodiscard]] const ListKind* FindListKind(const Core::Type& type);

/// How the coders walk the payload of a field whose tag is its type's own, worked out once from the type.
enum class Route : uint8_t {
    Tag,  ///< By the tag, as any value of the type is walked.
    Bool,
    Bytes1,  ///< A number of that width, as it lies in memory.
    Bytes2,
    Bytes4,
    Bytes8,
    Text,
    List,  ///< By `Property::list`.
};

/// A member as the coders meet it, with what they ask of it worked out once, so that a field is walked without asking
/// its member or its type again.
struct Property {
    /// Where the field lies in an object of the type described, which is the object itself.
    [[nodiscard]] Core::Slot In(Core::Slot object) const {
        return isOwnField ? Core::Slot{type, static_cast<std::byte*>(object.address) + offset} : member->In(object);
    }

    const Core::Member* member = nullptr;
    const Core::Type* type = nullptr;  ///< The member's.
    std::ptrdiff_t offset = 0;         ///< The field's, from the start of the declaring type.
    ValueType tag{};                   ///< `FixedTagOf` the member's type.
    bool isField = false;
    bool isOwnField = false;  ///< A field that the type declares itself, which lies at its offset.
    Route route = Route::Tag;
    const ListKind* list = nullptr;  ///< For a field that is such a list.
    Core::Bytes head;  ///< For a field with a tag: its name as written and the tag, all that comes before the payload.
};

struct ObjectMeta {
    /// The properties, and then the fields.
    Core::OrderedMap<std::string, Property> Properties;
};

/// Good for the process. For any thread.
[[nodiscard]] const ObjectMeta& ObjectMetaOf(const Core::Type& type);

}  // namespace Framework::Logic::Bson
