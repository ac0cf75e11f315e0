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

inline constexpr std::size_t kPowersOfTenCount = sizeof kPowersOfTen / sizeof kPowersOfTen[0];

}  // namespace zandrix
