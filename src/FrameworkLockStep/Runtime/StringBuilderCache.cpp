/*
 * Lends out a thread-local buffer by moving it to the caller and back, so no lock is needed.
 */
#include "FrameworkLockStep/Runtime/StringBuilderCache.h"

namespace FrameworkLockStep::Runtime::StringBuilderCache {
namespace {

thread_local std::string cached;

}  // namespace

std::string Acquire(size_t capacity) {
    std::string builder;
    // The swap empties the cache, so a nested `Acquire` gets a separate buffer.
    if (capacity <= cached.capacity()) builder.swap(cached);
    builder.clear();
    builder.reserve(capacity);
    return builder;
}

void Release(std::string&& builder) {
    if (builder.capacity() <= MaxBuilderSize) cached = std::move(builder);
}

std::string GetStringAndRelease(std::string&& builder) {
    // Copied, not moved, so that the buffer itself can go back to the cache.
    std::string text = builder;
    Release(std::move(builder));
    return text;
}

}  // namespace FrameworkLockStep::Runtime::StringBuilderCache
