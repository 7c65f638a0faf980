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

/// For a type that is no optional, pointer or `Core::Value`.
[[nodiscard]] ValueType TagOf(const Core::Type& type);

/// The tag of every value of the type, or none (0) for an optional, pointer or `Core::Value`, whose content has its
/// own.
[[nodiscard]] ValueType FixedTagOf(const Core::Type& type);

/// A member as the coders meet it, with what they ask of it worked out once.
struct Property {
    /// Where the field lies in an object of the type described, which is the object itself.
    [[nodiscard]] Core::Slot In(Core::Slot object) const {
        return isOwnField ? Core::Slot{type, static_cast<std::byte*>(object.address) + member->Offset()}
                          : member->In(object);
    }

    const Core::Member* member = nullptr;
    const Core::Type* type = nullptr;  ///< The member's.
    ValueType tag{};                   ///< `FixedTagOf` the member's type.
    bool isOwnField = false;           ///< A field that the type declares itself, which lies at its offset.
};

struct ObjectMeta {
    /// The properties, and then the fields.
    Core::OrderedMap<std::string, Property> Properties;
};

/// Good for the process. For any thread.
[[nodiscard]] const ObjectMeta& ObjectMetaOf(const Core::Type& type);

}  // namespace Framework::Logic::Bson
