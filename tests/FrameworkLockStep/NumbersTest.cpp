/*
 * Pins down the numbers that lockstep play rests on, where one differing bit would lead two
 * machines apart. Rounding of fixed-point operations is checked by hand-picked values and against
 * 128-bit arithmetic, and the generators against their formula, known outputs and the C library. A
 * last test covers the reuse of a string buffer.
 */
#include <cmath>
#include <random>

#include "FrameworkLockStep/Runtime/FPExtendsion.h"
#include "FrameworkLockStep/Runtime/Random/XRandom.h"
#include "FrameworkLockStep/Runtime/Random/XXRandom.h"
#include "FrameworkLockStep/Runtime/StringBuilderCache.h"

#include "support/LogTest.h"

namespace {

using namespace FrameworkLockStep::Runtime;
using namespace FPExtendsion;
using namespace Simulation::Literals;

constexpr auto Raw = FixedPoint::FromRaw;

TEST(FPExtendsionTest, EachOperationRoundsItsOwnWay) {
    // With 65536 raw units to one, -2/3 is -43690.67 raw. ToFp cuts this to -43690 and Div rounds
    // it to -43691. Mul rounds down, so the tiniest negative product stays -1, and RoundToLong
    // takes halves upwards: -2.5 becomes -2 and 2.5 becomes 3.
    EXPECT_EQ(ToFp(-2, 3), Raw(-43690));
    EXPECT_EQ(ToFp(1, 0), 0_fp);
    EXPECT_EQ(Div(-2_fp, 3_fp), Raw(-43691));
    EXPECT_EQ(Mul(Raw(-1), Raw(1)), Raw(-1));
    EXPECT_EQ(Mul(Raw(1LL << 56), 2_fp), Raw(1LL << 57));
    EXPECT_EQ(RoundToLong(ToFp(-5, 2)), -2);
    EXPECT_EQ(RoundToLong(ToFp(5, 2)), 3);
}

TEST(FPExtendsionTest, DivAgreesWithWideArithmetic) {
    std::mt19937_64 random(1);
    std::vector<int64_t> values{0, 1, -1, 32768, 131072, 1LL << 47, (1LL << 47) - 1, INT64_MAX, INT64_MIN};
    while (values.size() < 400) {
        const auto bits = static_cast<int64_t>(random());
        const auto shift = random() % 64;
        // The shifts spread the values over all sizes. Plain 64-bit draws would nearly all be
        // huge.
        values.push_back(bits >> shift << random() % 24);
    }
    // Works in 128 bits, because INT64_MIN has no positive counterpart in 64.
    const auto magnitude = [](__int128_t value) { return value < 0 ? -value : value; };
    for (const int64_t x : values) {
        for (const int64_t y : values) {
            // Shifting by 17 instead of 16 yields one extra bit, and adding 1 before halving
            // rounds by it: 2/3 gives 87381, then 43691. Division by zero is expected to give 0,
            // and a quotient too wide for 64 bits the limit of its sign.
            const __int128_t doubled = y == 0 ? 0 : (magnitude(x) << 17) / magnitude(y);
            const bool isNegative = (x < 0) != (y < 0);
            int64_t expected = isNegative ? INT64_MIN : INT64_MAX;
            if (doubled >> 64 == 0) expected = static_cast<int64_t>((doubled + 1) / 2) * (isNegative ? -1 : 1);
            ASSERT_EQ(Div(x, y).RawValue, expected) << x << " / " << y;
        }
    }
}

TEST(XXRandomTest, EveryDrawComesFromOneStepOrNone) {
    constexpr int64_t seed = 0x7123456789ABCDEF;
    constexpr int64_t next = (static_cast<uint64_t>(seed) * 25214903917 + 11) % (1ULL << 48);
    // The upper 32 of the 48 bits of state, so r is never negative and a remainder of it needs no
    // correction.
    constexpr int64_t r = next >> 16;
    struct Case {
        int64_t (*draw)(XXRandom&);
        int64_t result;
        bool steps = true;
    };
    const Case cases[] = {
        {[](XXRandom& x) -> int64_t { return x.Next(0U); }, r},
        {[](XXRandom& x) -> int64_t { return x.Next(-1000); }, r % 1000},
        {[](XXRandom& x) -> int64_t { return x.Next(INT32_MIN); }, r % (1LL << 31)},
        {[](XXRandom& x) -> int64_t { return x.Range(7U, 1007U); }, 7 + r % 1000},
        {[](XXRandom& x) -> int64_t { return x.Range(5, 6); }, 5, false},
        {[](XXRandom& x) -> int64_t { return x.Range(INT32_MIN, INT32_MAX); }, INT32_MIN},
        {[](XXRandom& x) -> int64_t { return x.Next(5, 5); }, 5, false},
        {[](XXRandom& x) -> int64_t { return x.Next(500, -2); }, -2 + r % 502},
        {[](XXRandom& x) -> int64_t { return x.NextInclusive(1, 600); }, 1 + r % 600},
        {[](XXRandom& x) -> int64_t { return x.NextInclusive(INT32_MIN, INT32_MAX); }, static_cast<int32_t>(r)},
        {[](XXRandom& x) { return x.Next(3_fp, 1_fp).RawValue; }, 65536 + 2 * (next >> 32)},
        {[](XXRandom& x) { return x.Next(3_fp, 3_fp).RawValue; }, 3 * 65536},
        {[](XXRandom& x) { return x.Next().RawValue; }, INT64_MAX},
    };
    for (const Case& tried : cases) {
        XXRandom random(seed);
        EXPECT_EQ(tried.draw(random), tried.result) << &tried - cases;
        // A draw that steps when it should not, or fails to step, would shift all draws after it,
        // so the state is compared as well as the result.
        EXPECT_EQ(random.Seed(), tried.steps ? next : seed) << &tried - cases;
    }
    EXPECT_EQ(XXRandom(0).Next(), FixedPoint::MinValue());
}

TEST(XRandomTest, GivesTheKnownSequence) {
    EXPECT_EQ(XRandom(42).nextInt(), -1170105035);
    EXPECT_EQ(XRandom(42).nextLong(), -5025562857975149833);
    EXPECT_EQ(XRandom(42).nextDouble(), 0.7275636800328681);
    EXPECT_EQ(XRandom(42).nextFloat(), 0.7275636792182922F);
    // A bound that is a power of two uses the top bits of the draw: 0.7275 times 16 is 11.6, hence
    // 11.
    EXPECT_EQ(XRandom(42).nextInt(16), 11);
    // The first draw, -1170105035, leaves 35 by 100 without its sign, and 10 + 35 is 45.
    EXPECT_EQ(XRandom(42).nextInt(10, 110), 45);
    EXPECT_EQ(XRandom(42).nextInt((1 << 30) + 1), 117392763);  // The first draw is refused.
    std::array<uint8_t, 5> bytes{};
    XRandom(42).nextBytes(bytes);
    // Each draw gives up to four bytes, lowest first: -1170105035 is 0xBA419D35. The fifth byte
    // comes from a second draw.
    EXPECT_THAT(bytes, testing::ElementsAre(0x35, 0x9D, 0x41, 0xBA, 0xF7));
    EXPECT_EQ(FailureOf<Core::ArgumentError>([] { XRandom(42).nextInt(0); }), "bound must be positive");
    EXPECT_NE(XRandom().nextLong(), XRandom().nextLong());
}

TEST(XRandomTest, TheSmallestDrawDoesNotTrap) {
    constexpr uint64_t inverseOfMultiplier = 0xDFE05BCB1365;
    // Runs the generator backwards to find the seed whose first step lands on 1 << 47, the state
    // whose upper 32 bits are INT32_MIN. The constructor scrambles its seed, and scrambling twice
    // gives the value back.
    const auto seed = XRandom::initialScramble(static_cast<int64_t>(((1ULL << 47) - 11) * inverseOfMultiplier));
    ASSERT_EQ(XRandom(seed).nextInt(), INT32_MIN);
    EXPECT_EQ(XRandom(seed).nextInt(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(XRandom(seed).nextInt(0, 10), -8);
}

TEST(XRandomTest, GaussiansMatchTheCLibraryToRounding) {
    XRandom random(1);
    // Gaussians come in pairs, so this leaves one waiting. setSeed must drop it, or the sequence
    // would be one behind the twin's.
    random.nextGaussian();
    random.setSeed(5);
    XRandom twin(5);
    for (int attempt = 0; attempt < 5000; ++attempt) {
        const double a = 2 * twin.nextDouble() - 1;
        const double b = 2 * twin.nextDouble() - 1;
        const double s = a * a + b * b;
        // Points outside the unit circle give no Gaussian. Skipping them keeps both generators at
        // the same draw.
        if (s >= 1) continue;
        for (const double side : {a, b})
            ASSERT_DOUBLE_EQ(random.nextGaussian(), side * std::sqrt(-2 * std::log(s) / s));
    }
}

TEST(StringBuilderCacheTest, KeepsOneSmallBuilder) {
    using namespace StringBuilderCache;
    std::string builder = Acquire(200);
    builder += "text";
    EXPECT_EQ(GetStringAndRelease(std::move(builder)), "text");
    // A builder above MaxBuilderSize is not kept, and the one of 200 released before stays in the
    // cache.
    Release(Acquire(MaxBuilderSize + 1));
    const std::string reused = Acquire();
    EXPECT_TRUE(reused.empty() && reused.capacity() >= 200 && reused.capacity() <= MaxBuilderSize);
    // The single kept builder is still held by reused, so this one is new and small.
    EXPECT_LT(Acquire().capacity(), 200U);
}

}  // namespace
