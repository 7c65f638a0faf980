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

/// For a type that is no optional, pointer or `Core::Value`.
[[nodiscard]] ValueType TagOf(const Core::Type& type);

struct ObjectMeta {
    /// The properties, and then the fields.
    Core::OrderedMap<std::string, const Core::Member*> Properties;
};

[[nodiscard]] std::shared_ptr<const ObjectMeta> ObjectMetaOf(const Core::Type& type);

}  // namespace Framework::Logic::Bson
