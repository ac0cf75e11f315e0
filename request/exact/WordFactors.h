#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zandrix::exact {

// The prime factors of an odd n > 1 below 2^64, with repetition, in ascending order. Meant for
// numbers whose small factors are gone: Pollard's rho in Montgomery arithmetic takes about the
// square root of the smallest factor in steps of a few nanoseconds.
struct WordFactors {
  std::array<std::uint64_t, 64> primes{};
  std::size_t count = 0;
};
// Whether n is prime; certain, not probable, for every word.
bool IsPrimeWord(std::uint64_t n);

// `knownComposite` spares the primality test of n itself when the caller has made it.
WordFactors FactorOddWord(std::uint64_t n, bool knownComposite = false);

}  // namespace zandrix::exact
