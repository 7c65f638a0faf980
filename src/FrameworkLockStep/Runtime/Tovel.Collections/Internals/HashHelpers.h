#pragma once

#include <cstdint>

/// The sizes of hash tables. A size that is negative, or cannot be doubled, is an `ArgumentError`.
namespace Tovel::Collections::Internals::HashHelpers {

inline constexpr int32_t MaxPrimeArrayLength = 2146435069;

/// The first prime of the table that is at least `min`; beyond the table, `min` itself.
[[nodiscard]] int32_t GetPrime(int32_t min);

/// The size after `oldSize`: about twice as large, and at most `MaxPrimeArrayLength`.
[[nodiscard]] int32_t ExpandPrime(int32_t oldSize);

}  // namespace Tovel::Collections::Internals::HashHelpers
