// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/small_primes.h"

namespace ciphendo::numtheory::detail {

std::vector<std::uint32_t> oddPrimesBelow(std::uint32_t bound) {
    std::vector<std::uint32_t> primes;
    if (bound <= 3)
        return primes;
    // Index i stands for the odd number 2i + 1.
    std::vector<bool> composite(bound / 2, false);
    for (std::uint32_t i = 1; i < composite.size(); ++i) {
        if (composite[i])
            continue;
        const std::uint64_t p = 2 * i + 1;
        primes.push_back(static_cast<std::uint32_t>(p));
        for (std::uint64_t j = p * p / 2; j < composite.size(); j += p)
            composite[j] = true;
    }
    return primes;
}

const std::vector<std::uint32_t>& trialOddPrimes() {
    static const std::vector<std::uint32_t> primes = oddPrimesBelow(1u << 16);
    return primes;
}

const std::vector<std::uint32_t>& smallOddPrimes(std::size_t count) {
    if (count <= trialOddPrimes().size())
        return trialOddPrimes();
    static const std::vector<std::uint32_t> primes = oddPrimesBelow(1u << 20);
    return primes;
}

const std::vector<WordDivisor>& smallWordDivisors() {
    static const std::vector<WordDivisor> divisors = [] {
        std::vector<WordDivisor> out;
        for (std::uint32_t p : trialOddPrimes()) {
            if (p >= (1u << 12))
                break;
            std::uint64_t inv = p; // Newton's iteration doubles the correct low bits
            for (int i = 0; i < 5; ++i)
                inv *= 2 - p * inv;
            out.push_back({p, inv, ~std::uint64_t{0} / p});
        }
        return out;
    }();
    return divisors;
}

} // namespace ciphendo::numtheory::detail
