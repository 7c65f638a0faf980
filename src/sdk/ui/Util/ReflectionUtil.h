#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/reflection/Reflection.h"

/// Finds described types in this library and in the SDK hub's module, in that order. Main thread only.
namespace Velko::UI::CN::ReflectionUtil {

using Types = std::vector<const Core::Type*>;

/// The library's name, and the name or alias of the hub's module.
inline constexpr std::array<std::string_view, 2> VelkoRunTimeAssemblies{"com.velko.cn.ui", "Zavuzizu2.Runtime"};

/// The classes that are a `base` and are not abstract.
[[nodiscard]] Types GetTypesImplementingInterface(const Core::Type& base);

template <class T>
[[nodiscard]] Types GetTypesImplementingInterface() {
    return GetTypesImplementingInterface(Core::TypeOf<T>());
}

/// All their types. The list holds until the hub's module is loaded again.
[[nodiscard]] const Types& GetModeTypesInRunTimeAssemblies();

/// The first type, and the first command class, whose short name ends with the text. None is logged, and gives null.
[[nodiscard]] const Core::Type* GetModelTypeInRunTimeAssemblies(std::string_view typeName);
[[nodiscard]] const Core::Type* GetCommandTypeInRunTimeAssemblies(std::string_view typeName);

/// A list of types that is made on first use, and again after each load of the hub's module.
class TypeCache {
public:
    explicit TypeCache(Types (*list)()) : m_list(list) {}

    [[nodiscard]] const Types& Get();

private:
    Types (*m_list)();
    Types m_types;
    std::vector<const Core::Module*> m_listedFrom;
};

}  // namespace Velko::UI::CN::ReflectionUtil
