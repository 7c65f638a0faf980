#pragma once

#include <string>

#include "core/reflection/Reflection.h"

// Marks for a game's own tools. The framework reads neither.
namespace Framework {

struct RuntimeDefaultSerializedPropertyAttribute {};
VELKO_RECORD(RuntimeDefaultSerializedPropertyAttribute, )

struct RuntimeCustomSerializedPropertyAttribute : RuntimeDefaultSerializedPropertyAttribute {
    explicit RuntimeCustomSerializedPropertyAttribute(std::string typeFullName)
        : TypeFullName(std::move(typeFullName)) {}

    std::string TypeFullName;
};
VELKO_DERIVED_RECORD(RuntimeCustomSerializedPropertyAttribute, RuntimeDefaultSerializedPropertyAttribute, TypeFullName)

}  // namespace Framework
