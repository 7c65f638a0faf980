/*
 * Raises the collections' errors and checks the bounds of array copies, so that containers share
 * the same messages. The two copy checks test their own arguments first and then share one test
 * for room.
 */
#include "FrameworkLockStep/Runtime/Tovel.Collections/Errors.h"

#include <utility>

namespace Tovel::Collections::Internals {
namespace {

// Deriving from both lets a handler catch the error by its kind or as `ParameterInfo`.
template <class Kind>
struct ParameterError : Kind, ParameterInfo {
    ParameterError(const std::string& message, std::string_view parameter, std::optional<int64_t> value = {})
        : Kind(message) {
        ParamName = parameter;
        ActualValue = value;
    }
};

// The sum is taken in 64 bits, so it cannot overflow: with length 5, index 3 and count 3, 6
// exceeds 5 and it throws.
void CheckRoom(size_t length, int32_t index, int32_t count) {
    if (std::cmp_greater(int64_t{index} + count, length)) throw Core::ArgumentError("Arg_ArrayPlusOffTooSmall");
}

}  // namespace

void ThrowArgument(const std::string& message, std::string_view parameter) {
    throw ParameterError<Core::ArgumentError>(message, parameter);
}

void ThrowArgumentNull(std::string_view parameter) {
    throw ParameterError<Core::ArgumentNullError>(std::string(parameter), parameter);
}

void ThrowNegative(std::string_view parameter, int32_t value) {
    throw ParameterError<Core::OutOfRangeError>("ArgumentOutOfRange_NeedNonNegNum", parameter, value);
}

void ThrowEnumFailedVersion() { throw Core::InvalidOperationError("InvalidOperation_EnumFailedVersion"); }

void ThrowEnumOpCantHappen() { throw Core::InvalidOperationError("InvalidOperation_EnumOpCantHappen"); }

// An index equal to the length passes here, which lets an empty collection be copied to the
// array's end.
void CheckDictionaryCopy(size_t length, int32_t index, int32_t count) {
    if (index < 0 || std::cmp_greater(index, length)) {
        throw ParameterError<Core::OutOfRangeError>("ArgumentOutOfRange_Index", "index", index);
    }
    CheckRoom(length, index, count);
}

// An index beyond the length is left to `CheckRoom`, whose error names no parameter.
void CheckSetCopy(size_t length, std::string_view indexName, int32_t index, int32_t count) {
    if (index < 0) ThrowNegative(indexName, index);
    if (count < 0) ThrowNegative("count", count);
    CheckRoom(length, index, count);
}

}  // namespace Tovel::Collections::Internals
