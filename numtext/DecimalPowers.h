/*
 * Constant tables for converting between numbers and decimal text without working out powers at
 * run time. The integer powers serve as scales, bounds and constant divisors. The digit pairs
 * halve the divisions: a value v from 0 to 99 has its two characters at offset 2 x v, so 47 is
 * read at offset 94.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace zandrix {

// 10^k for k = 0..19, every power of ten below 2^64.
inline constexpr std::uint64_t kPowersOfTen[] = {1u,
                                                 10u,
                                                 100u,
                                                 1000u,
                                                 10000u,
                                                 100000u,
                                                 1000000u,
                                                 10000000u,
                                                 100000000u,
                                                 1000000000u,
                                                 10000000000u,
                                                 100000000000u,
                                                 1000000000000u,
                                                 10000000000000u,
                                                 100000000000000u,
                                                 1000000000000000u,
                                                 10000000000000000u,
                                                 100000000000000000u,
                                                 1000000000000000000u,
                                                 10000000000000000000u};

// 20 entries, so the valid indexes are 0 to 19.
inline constexpr std::size_t kPowersOfTenCount = sizeof kPowersOfTen / sizeof kPowersOfTen[0];

// 10^k as long double for k = 0..kExactLongDoublePowerMax: exact, since 5^27 < 2^64.
inline constexpr long double kExactLongDoublePowers[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// The last valid index, not a count: the table has 28 entries. 10^27 is 5^27 x 2^27, and 5^27,
// about 7.45 x 10^18, fits the 64-bit significand; 5^28, about 3.7 x 10^19, does not, so a further
// entry would be rounded.
inline constexpr int kExactLongDoublePowerMax = 27;

// "00" to "99": two decimal digits at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace zandrix
