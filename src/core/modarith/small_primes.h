// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace ciphendo::modarith::detail {

// The odd primes below `bound`, in order, by the sieve of Eratosthenes.
std::vector<std::uint32_t> oddPrimesBelow(std::uint32_t bound);

// The odd primes below 2^16, computed once: the divisors of every sieve and trial division.
const std::vector<std::uint32_t>& smallOddPrimes();

} // namespace ciphendo::modarith::detail
