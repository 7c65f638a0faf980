#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Error.h"

namespace Tovel::Collections {

/// What an argument error of the package carries beside its message, when it names a parameter. It can be caught as
/// this.
struct ParameterInfo {
    virtual ~ParameterInfo() = default;

    std::string ParamName;
    std::optional<int64_t> ActualValue;
};

namespace Internals {

[[noreturn]] void ThrowArgument(const std::string& message, std::string_view parameter);

/// The message is the parameter's name.
[[noreturn]] void ThrowArgumentNull(std::string_view parameter);
[[noreturn]] void ThrowNegative(std::string_view parameter, int32_t value);
[[noreturn]] void ThrowEnumFailedVersion();
[[noreturn]] void ThrowEnumOpCantHappen();

/// The checks before `count` items are copied to `index` of an array: those of the dictionary, and those of the sets.
void CheckDictionaryCopy(size_t length, int32_t index, int32_t count);
void CheckSetCopy(size_t length, std::string_view indexName, int32_t index, int32_t count);

}  // namespace Internals
}  // namespace Tovel::Collections
