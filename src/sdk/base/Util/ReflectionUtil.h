#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/reflection/Reflection.h"

namespace Velko::Base::ReflectionUtil {

/// One new object of each class of the modules that is described as a `wanted` and is not abstract, in their order.
/// A missing module, and a class that cannot be made, is logged and ends the search of that module only.
[[nodiscard]] std::vector<Core::Boxed> GetImplementationsOf(const Core::Type& wanted,
                                                            const std::vector<std::string>& moduleNames);

template <class T>
[[nodiscard]] std::vector<std::shared_ptr<T>> GetImplementationsOfInterface(
    const std::vector<std::string>& moduleNames) {
    std::vector<std::shared_ptr<T>> all;
    for (const Core::Boxed& made : GetImplementationsOf(Core::TypeOf<T>(), moduleNames)) all.push_back(made.As<T>());
    return all;
}

template <class T>
[[nodiscard]] std::vector<std::shared_ptr<T>> GetImplementationsOfInterface(const std::string& moduleName) {
    return GetImplementationsOfInterface<T>(std::vector{moduleName});
}

}  // namespace Velko::Base::ReflectionUtil
