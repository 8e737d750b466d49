// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/prime_search.h"

#include "core/bigint/number_theory.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/small_primes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ciphendo::numtheory {

namespace {

// Below this many bits a uniform draw and a walk through the range is quicker than a sieve.
constexpr long kSieveFromBits = 32;

// Sieving primes: enough that most composites fall out before a modular power is spent on
// them, few enough that their residues (one pass over the start per prime) cost less than
// the powers they save. Measured: 4 per bit is best up to 1024 bits; from 2048 bits, where a
// power costs milliseconds, 16 per bit saves a seventh of the tests and of the time.
std::size_t sievePrimeCount(long bits) {
    const std::size_t all = detail::smallOddPrimes().size();
    const std::size_t perBit = bits >= 2048 ? 16 : 4;
    return std::min<std::size_t>(all, static_cast<std::size_t>(bits) * perBit);
}

std::optional<bigint::Integer> smallPrime(bigint::default_random_generator& generator, long bits,
                                          std::stop_token stop) {
    const std::uint64_t low = std::uint64_t{1} << (bits - 1);
    const std::uint64_t span = low; // the range low ... 2 low - 1
    const bigint::Integer draw = generator.randomBits(static_cast<unsigned long>(bits - 1));
    const std::uint64_t start = mpz_get_ui(draw.get());
    for (std::uint64_t i = 0; i < span; ++i) {
        if ((i & 0xfff) == 0 && stop.stop_requested())
            return std::nullopt;
        const std::uint64_t candidate = low + (start + i) % span;
        if (isPrimeU64(candidate))
            return bigint::Integer::fromUnsigned(candidate);
    }
    return std::nullopt; // not reached: every range 2^(b-1) ... 2^b - 1 holds a prime
}

// Above this size one modular power outlasts a prompt Cancel, so it goes in steps.
constexpr unsigned long kSteppedPowerBits = 8192;

// The strong probable-prime test to one base; one GMP modular power up to
// kSteppedPowerBits, stoppable steps above. nullopt when stopped.
std::optional<bool> strongProbablePrime(const bigint::Integer& n, const bigint::Integer& base,
                                        bigint::Integer& d, bigint::Integer& x,
                                        bigint::Integer& nMinusOne, const std::stop_token& stop) {
    mpz_sub_ui(nMinusOne.get(), n.get(), 1);
    const unsigned long s = mpz_scan1(nMinusOne.get(), 0);
    mpz_tdiv_q_2exp(d.get(), nMinusOne.get(), s);
    if (n.bitLength() > kSteppedPowerBits) {
        auto stepped = bigint::powMod(base, d, n, stop);
        if (!stepped)
            return std::nullopt;
        x = std::move(*stepped);
    } else {
        mpz_powm(x.get(), base.get(), d.get(), n.get());
    }
    if (mpz_cmp_ui(x.get(), 1) == 0 || mpz_cmp(x.get(), nMinusOne.get()) == 0)
        return true;
    for (unsigned long i = 1; i < s; ++i) {
        if (stop.stop_requested())
            return std::nullopt;
        mpz_powm_ui(x.get(), x.get(), 2, n.get());
        if (mpz_cmp(x.get(), nMinusOne.get()) == 0)
            return true;
        if (mpz_cmp_ui(x.get(), 1) == 0)
            return false;
    }
    return false;
}

// The last word on a candidate that passed base 2. Up to kSteppedPowerBits the facility's
// full test (Baillie-PSW and more); above, where that test could not be interrupted for
// many seconds, two more strong tests to random bases in stoppable steps: for a random
// candidate of that size one passed round already leaves a chance of error below 2^-150
// (Damgard, Landrock and Pomerance).
std::optional<bool> confirmPrime(const bigint::Integer& n,
                                 bigint::default_random_generator& generator, bigint::Integer& d,
                                 bigint::Integer& x, bigint::Integer& nMinusOne,
                                 const std::stop_token& stop) {
    if (n.bitLength() <= kSteppedPowerBits)
        return bigint::is_prime(n);
    for (int round = 0; round < 2; ++round) {
        const bigint::Integer base = generator.randomBelow(n - 3) + 2;
        const auto passed = strongProbablePrime(n, base, d, x, nMinusOne, stop);
        if (!passed || !*passed)
            return passed;
    }
    return true;
}

} // namespace

std::optional<bigint::Integer> makeBigPrime(bigint::default_random_generator& generator, long bits,
                                            std::stop_token stop, const ProgressFn& progress) {
    if (bits < kSieveFromBits)
        return smallPrime(generator, bits, stop);

    const auto& primes = detail::smallOddPrimes();
    const std::size_t sieveCount = sievePrimeCount(bits);
    // About 2.9 primes fall in a window of `bits` odd numbers; twice that leaves a redraw
    // for one start in three hundred.
    const std::size_t window = static_cast<std::size_t>(bits) * 2;
    // Odd numbers a sieve leaves, per prime found: ln(2^bits) / 2 times the share of odd
    // numbers with no sieving factor (Mertens), for an honest progress estimate.
    const double expectedTests =
        std::max(1.0, bits * std::log(2.0) / 2.0 * 2.0 * 0.5615 /
                          std::log(static_cast<double>(primes[sieveCount - 1])));
    double tested = 0;

    bigint::Integer start, candidate, d, x, nMinusOne;
    const bigint::Integer two(2);
    std::vector<std::uint32_t> residues(sieveCount);
    std::vector<bool> struck(window);
    for (;;) {
        // A random odd number with exactly `bits` bits.
        start = generator.randomBits(static_cast<unsigned long>(bits));
        mpz_setbit(start.get(), static_cast<mp_bitcnt_t>(bits - 1));
        mpz_setbit(start.get(), 0);

        std::fill(struck.begin(), struck.end(), false);
        for (std::size_t k = 0; k < sieveCount; ++k) {
            const std::uint32_t p = primes[k];
            const auto r = static_cast<std::uint32_t>(mpz_fdiv_ui(start.get(), p));
            // start + 2i = 0 (mod p) for 2i = p - r (mod p): halve p - r, or 2p - r when odd.
            const std::uint64_t first = r == 0 ? 0 : (r % 2 == 1 ? p - r : 2ull * p - r) / 2;
            for (std::uint64_t i = first; i < window; i += p)
                struck[i] = true;
        }
        for (std::size_t i = 0; i < window; ++i) {
            if (struck[i])
                continue;
            if (stop.stop_requested())
                return std::nullopt;
            mpz_add_ui(candidate.get(), start.get(), 2 * i);
            if (candidate.bitLength() != static_cast<unsigned long>(bits))
                break; // ran past 2^bits: draw again
            tested += 1;
            reportProgress(progress, 1.0 - std::exp(-tested / expectedTests));
            const auto passed = strongProbablePrime(candidate, two, d, x, nMinusOne, stop);
            if (!passed)
                return std::nullopt;
            if (!*passed)
                continue;
            // A sieving prime itself can only be struck for tiny bit counts, handled above.
            const auto prime = confirmPrime(candidate, generator, d, x, nMinusOne, stop);
            if (!prime)
                return std::nullopt;
            if (*prime)
                return candidate;
        }
    }
}

} // namespace ciphendo::numtheory
