/*
 * Picks table sizes from a sorted list of primes by binary search, and grows a table by doubling
 * its size and rounding up to the next listed prime.
 */
#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/HashHelpers.h"

#include <algorithm>
#include <array>

#include "core/Error.h"
#include "core/Numbers.h"

namespace Tovel::Collections::Internals::HashHelpers {
namespace {

/// From the third to the last but one, each is the least prime that is at least 1.2 times the one before it.
constexpr std::array<int32_t, 104> primes{
    3,          7,          11,         17,        23,        29,        37,        47,        59,        71,
    89,         107,        131,        163,       197,       239,       293,       353,       431,       521,
    631,        761,        919,        1103,      1327,      1597,      1931,      2333,      2801,      3371,
    4049,       4861,       5839,       7013,      8419,      10103,     12143,     14591,     17519,     21023,
    25229,      30293,      36353,      43627,     52361,     62851,     75431,     90523,     108631,    130363,
    156437,     187751,     225307,     270371,    324449,    389357,    467237,    560689,    672827,    807403,
    968897,     1162687,    1395263,    1674319,   2009191,   2411033,   2893249,   3471899,   4166287,   4999559,
    5999471,    7199369,    8639249,    10367101,  12440537,  14928671,  17914409,  21497293,  25796759,  30956117,
    37147349,   44576837,   53492207,   64190669,  77028803,  92434613,  110921543, 133105859, 159727031, 191672443,
    230006941,  276008387,  331210079,  397452101, 476942527, 572331049, 686797261, 824156741, 988988137, 1186785773,
    1424142949, 1708971541, 2050765853, 2146435069};
// `GetPrime` relies on this: for a `min` up to the limit the search then always finds an element,
// never the end.
static_assert(primes.back() == MaxPrimeArrayLength);

}  // namespace

// A `min` of 0 gives 3, 8 gives 11, and a listed prime gives itself.
int32_t GetPrime(int32_t min) {
    if (min < 0) throw Core::ArgumentError("Arg_HTCapacityOverflow");
    return min > MaxPrimeArrayLength ? min : *std::ranges::lower_bound(primes, min);
}

// The doubling may wrap to a negative, but read as unsigned it is still the true double. So 11
// gives 22 and then 23, while 1186785773 gives 2373571546, which is over the limit and is cut to
// it. At the limit itself nothing larger is left: the wrapped value, -2097158, goes to `GetPrime`,
// which throws.
int32_t ExpandPrime(int32_t oldSize) {
    const int32_t newSize = Core::WrappingMultiply(oldSize, 2);
    const bool isTooLarge = static_cast<uint32_t>(newSize) > uint32_t{MaxPrimeArrayLength};
    return oldSize < MaxPrimeArrayLength && isTooLarge ? MaxPrimeArrayLength : GetPrime(newSize);
}

}  // namespace Tovel::Collections::Internals::HashHelpers
