#pragma once

/// Applies `macro` to each further argument, of which there may be up to 256.
#define VELKO_FOR_EACH(macro, ...) __VA_OPT__(VELKO_DETAIL_RESCAN(VELKO_DETAIL_EACH(macro, __VA_ARGS__)))

/// An identifier that no other expansion in the translation unit gives.
#define VELKO_UNIQUE_NAME(prefix) VELKO_DETAIL_JOIN(prefix, __COUNTER__)

/// Starts the loop that follows on a 64-byte line of its own, where the compiler can be told: a short hot loop that
/// crosses two lines can take half as long again.
#if defined(__clang__)
#define VELKO_LINE_ALIGNED [[clang::code_align(64)]]
#else
#define VELKO_LINE_ALIGNED
#endif

// A macro cannot call itself, so each step only names the next one, and repeated scanning takes the steps.
#define VELKO_DETAIL_EACH(macro, first, ...) \
    macro(first) __VA_OPT__(VELKO_DETAIL_AGAIN VELKO_DETAIL_CALL(macro, __VA_ARGS__))
#define VELKO_DETAIL_AGAIN() VELKO_DETAIL_EACH
#define VELKO_DETAIL_CALL ()
#define VELKO_DETAIL_RESCAN(...) VELKO_DETAIL_X64(VELKO_DETAIL_X64(VELKO_DETAIL_X64(__VA_ARGS__)))
#define VELKO_DETAIL_X64(...) VELKO_DETAIL_X16(VELKO_DETAIL_X16(VELKO_DETAIL_X16(VELKO_DETAIL_X16(__VA_ARGS__))))
#define VELKO_DETAIL_X16(...) VELKO_DETAIL_X4(VELKO_DETAIL_X4(VELKO_DETAIL_X4(VELKO_DETAIL_X4(__VA_ARGS__))))
#define VELKO_DETAIL_X4(...) VELKO_DETAIL_X1(VELKO_DETAIL_X1(VELKO_DETAIL_X1(VELKO_DETAIL_X1(__VA_ARGS__))))
#define VELKO_DETAIL_X1(...) __VA_ARGS__

#define VELKO_DETAIL_JOIN(left, right) VELKO_DETAIL_PASTE(left, right)
#define VELKO_DETAIL_PASTE(left, right) left##right
