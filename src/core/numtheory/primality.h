// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"

#include <cstdint>
#include <optional>
#include <stop_token>

namespace ciphendo::numtheory {

// Exact for every 64-bit number: Miller-Rabin with a base set proven to leave no 64-bit
// strong pseudoprime.
bool isPrimeU64(std::uint64_t n);

// Above this size the facility's primality test would run for seconds without a chance to
// stop; isProbablePrime uses its own stoppable Baillie-PSW test there.
inline constexpr unsigned long kStoppableTestBits = 8192;

// The facility's primality verdict (false below 2, never an error), reached faster for the
// numbers this program meets: exact below 2^64; above, trial division and a base-2 strong
// test reject nearly every composite before the facility's full test runs, and above
// kStoppableTestBits every step can be stopped. nullopt when stopped.
std::optional<bool> isProbablePrime(const bigint::Integer& n, std::stop_token stop = {});

namespace detail {
// The strong probable-prime test to `base` for odd n > base + 1.
std::optional<bool> strongProbablePrime(const bigint::Integer& n, const bigint::Integer& base,
                                        const std::stop_token& stop);
// The strong Lucas probable-prime test with Selfridge's parameters for odd n > 2.
std::optional<bool> strongLucasProbablePrime(const bigint::Integer& n, const std::stop_token& stop);
} // namespace detail

} // namespace ciphendo::numtheory
