#pragma once

#include <string>

/// Keeps one short text buffer for each thread, so that building a text need not allocate.
namespace FrameworkLockStep::Runtime::StringBuilderCache {

inline constexpr size_t MaxBuilderSize = 360;
inline constexpr size_t DefaultCapacity = 16;

/// An empty builder with at least that capacity: the thread's own when it is large enough.
[[nodiscard]] std::string Acquire(size_t capacity = DefaultCapacity);

/// Makes the builder the thread's own, unless its capacity is above `MaxBuilderSize`.
void Release(std::string&& builder);
[[nodiscard]] std::string GetStringAndRelease(std::string&& builder);

}  // namespace FrameworkLockStep::Runtime::StringBuilderCache
