// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/small_primes.h"

#include <array>
#include <cmath>

namespace ciphendo::numtheory::detail {

namespace {

// The odd primes below 2^16 and the divisors below 2^12, built by the compiler: every
// factoring or primality command needs them at once, and a table read from the program's own
// pages costs less at start-up than a sieve into fresh memory.
constexpr std::size_t kTrialPrimeCount = 6541;
constexpr std::array<std::uint32_t, kTrialPrimeCount> kTrialPrimes = [] {
    std::array<std::uint32_t, kTrialPrimeCount> primes{};
    std::array<bool, (std::size_t{1} << 16) / 2> composite{}; // i stands for 2i + 1
    std::size_t count = 0;
    for (std::size_t i = 1; i < composite.size(); ++i) {
        if (composite[i])
            continue;
        const std::size_t p = 2 * i + 1;
        primes[count++] = static_cast<std::uint32_t>(p);
        for (std::size_t j = p * p / 2; j < composite.size(); j += p)
            composite[j] = true;
    }
    return primes;
}();
static_assert(kTrialPrimes.front() == 3 && kTrialPrimes.back() == 65521);

constexpr std::size_t kWordDivisorCount = 563; // the odd primes below 2^12
constexpr std::array<WordDivisor, kWordDivisorCount> kWordDivisors = [] {
    std::array<WordDivisor, kWordDivisorCount> out{};
    for (std::size_t k = 0; k < kWordDivisorCount; ++k) {
        const std::uint64_t p = kTrialPrimes[k];
        std::uint64_t inv = p; // Newton's iteration doubles the correct low bits
        for (int i = 0; i < 5; ++i)
            inv *= 2 - p * inv;
        out[k] = {p, inv, ~std::uint64_t{0} / p};
    }
    return out;
}();
static_assert(kWordDivisors.back().prime < (1u << 12) &&
              kTrialPrimes[kWordDivisorCount] > (1u << 12));

} // namespace

std::vector<std::uint32_t> oddPrimesBelow(std::uint32_t bound) {
    std::vector<std::uint32_t> primes;
    if (bound <= 3)
        return primes;
    // Index i stands for the odd number 2i + 1.
    const std::size_t size = bound / 2;
    std::vector<std::uint8_t> composite(size, 0);
    for (std::size_t i = 1; (2 * i + 1) * (2 * i + 1) < bound; ++i) {
        if (composite[i])
            continue;
        const std::size_t p = 2 * i + 1;
        for (std::size_t j = p * p / 2; j < size; j += p)
            composite[j] = 1;
    }
    primes.reserve(static_cast<std::size_t>(1.3 * bound / std::log(static_cast<double>(bound))));
    for (std::size_t i = 1; i < size; ++i)
        if (!composite[i])
            primes.push_back(static_cast<std::uint32_t>(2 * i + 1));
    return primes;
}

std::span<const std::uint32_t> trialOddPrimes() {
    return kTrialPrimes;
}

std::span<const std::uint32_t> smallOddPrimes(std::size_t count) {
    if (count <= kTrialPrimes.size())
        return kTrialPrimes;
    static const std::vector<std::uint32_t> primes = oddPrimesBelow(1u << 20);
    return primes;
}

std::span<const WordDivisor> smallWordDivisors() {
    return kWordDivisors;
}

} // namespace ciphendo::numtheory::detail
