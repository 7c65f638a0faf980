#pragma once

#include <stdexcept>
#include <string>

namespace Core {

/// The root of every failure that the framework raises itself.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct ArgumentNullError : ArgumentError { using ArgumentError::ArgumentError; };
struct OutOfRangeError : ArgumentError { using ArgumentError::ArgumentError; };
struct InvalidOperationError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct KeyNotFoundError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };
struct NotImplementedError : Error { using Error::Error; };
struct NotSupportedError : Error { using Error::Error; };
struct OverflowError : Error { using Error::Error; };
struct DivideByZeroError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct SerializationError : Error { using Error::Error; };
struct CryptoError : Error { using Error::Error; };
struct IoError : Error { using Error::Error; };
struct EndOfStreamError : IoError { using IoError::IoError; };
// clang-format on

/// Unwinds a coroutine whose work was called off. It is no `std::exception` on purpose: it passes through code that
/// catches and logs, and is never reported.
struct Cancelled {};

/// What a failure of no `std::exception` type (`throw 7;`) is seen as.
struct UnknownError : Error {
    using Error::Error;
};

/// The failure being handled, for code that catches every one with `catch (...)` to log it and go on. One of no
/// `std::exception` type is the same `UnknownError`, "An exception of unknown type.", each time. A `Cancelled` is
/// thrown on, so that it keeps unwinding. Only inside a `catch`; the answer lives as long as that handler.
[[nodiscard]] const std::exception& CurrentFailure();

/// A failure's full text, such as "ArgumentError: count is negative".
[[nodiscard]] std::string Describe(const std::exception& failure);

}  // namespace Core
