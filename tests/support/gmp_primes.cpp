// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/gmp_primes.h"

#include "core/bigint/bigint_errors.h"

namespace ciphendo::oracle {

namespace {

// Primality rounds for mpz_probab_prime_p: GMP runs Baillie-PSW and then reps - 24
// Miller-Rabin rounds with random bases.
constexpr int kPrimeReps = 30;

} // namespace

using bigint::InvalidArgument;
using bigint::kMaxBits;

bool isPrime(const Integer& n) {
    if (n < 2)
        throw InvalidArgument("primality test: number is below 2");
    return mpz_probab_prime_p(n.get(), kPrimeReps) != 0;
}

Integer randomPrime(RandomGenerator& generator, long bits) {
    return *randomPrime(generator, bits, std::stop_token());
}

std::optional<Integer> randomPrime(RandomGenerator& generator, long bits, std::stop_token stop) {
    if (bits < 2)
        throw InvalidArgument("random prime: fewer than 2 bits");
    if (static_cast<unsigned long>(bits) > kMaxBits)
        throw InvalidArgument("random prime: too many bits");
    const auto width = static_cast<unsigned long>(bits);
    Integer candidate;
    for (;;) {
        if (stop.stop_requested())
            return std::nullopt;
        mpz_urandomb(candidate.get(), generator.get(), width);
        mpz_setbit(candidate.get(), width - 1);
        // Both 2-bit numbers are prime; above that only odd candidates can be.
        if (width > 2)
            mpz_setbit(candidate.get(), 0);
        if (mpz_probab_prime_p(candidate.get(), kPrimeReps) != 0)
            return candidate;
    }
}

} // namespace ciphendo::oracle
