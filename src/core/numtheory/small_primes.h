// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ciphendo::numtheory::detail {

// The odd primes below `bound`, in order, by the sieve of Eratosthenes.
std::vector<std::uint32_t> oddPrimesBelow(std::uint32_t bound);

// The odd primes below 2^16, a table built at compile time: the divisors of every trial
// division, which stops far below that.
std::span<const std::uint32_t> trialOddPrimes();

// How many odd primes there are below 2^20, the most any sieve takes.
constexpr std::size_t kSmallOddPrimeCount = 82024;

// A list that starts with the first min(count, kSmallOddPrimeCount) odd primes: the divisors
// of a prime search's sieve. The primes below 2^20 are sieved only when a search asks for more
// than trialOddPrimes() holds (numbers of a few thousand bits), so that a short command does
// not pay for them at start-up.
std::span<const std::uint32_t> smallOddPrimes(std::size_t count);

// An odd prime with what makes a divisibility test of a 64-bit word one product: n is a
// multiple of `prime` exactly when n * inverse (mod 2^64) <= limit.
struct WordDivisor {
    std::uint64_t prime;
    std::uint64_t inverse; // prime^-1 mod 2^64
    std::uint64_t limit;   // (2^64 - 1) / prime
};

// The odd primes below 2^12 in that form.
std::span<const WordDivisor> smallWordDivisors();

} // namespace ciphendo::numtheory::detail
