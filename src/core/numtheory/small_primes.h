// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace ciphendo::numtheory::detail {

// The odd primes below `bound`, in order, by the sieve of Eratosthenes.
std::vector<std::uint32_t> oddPrimesBelow(std::uint32_t bound);

// The odd primes below 2^20, computed once: the divisors of every sieve and trial division.
const std::vector<std::uint32_t>& smallOddPrimes();

// An odd prime with what makes a divisibility test of a 64-bit word one product: n is a
// multiple of `prime` exactly when n * inverse (mod 2^64) <= limit.
struct WordDivisor {
    std::uint64_t prime;
    std::uint64_t inverse; // prime^-1 mod 2^64
    std::uint64_t limit;   // (2^64 - 1) / prime
};

// smallOddPrimes() below 2^12 in that form.
const std::vector<WordDivisor>& smallWordDivisors();

} // namespace ciphendo::numtheory::detail
