// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/prime_search.h"

#include "core/bigint/arithmetic.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/progress_texts.h"
#include "core/numtheory/small_primes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ciphendo::numtheory {

namespace {

// The fraction 1 - e^(-tested / expected), the chance that a search expecting `expected`
// tests per prime has ended after `tested` (an honest fraction for a search of unknown
// length), and the count itself beside it.
void reportCandidate(const ProgressFn& progress, double tested, double expected) {
    expected = std::max(1.0, expected);
    progress(1.0 - std::exp(-tested / expected));
    progress.stage(kStageCandidates, {static_cast<std::uint64_t>(tested),
                                      static_cast<std::uint64_t>(std::llround(expected))});
}

// Below this many bits a uniform draw and a walk through the range is quicker than a sieve.
constexpr long kSieveFromBits = 32;

// Sieving primes: enough that most composites fall out before a modular power is spent on
// them, few enough that their residues (one pass over the start per prime) cost less than
// the powers they save. Measured: 4 per bit is best up to 1024 bits; from 2048 bits, where a
// power costs milliseconds, 16 per bit saves a seventh of the tests and of the time.
std::size_t sievePrimeCount(long bits) {
    const std::size_t perBit = bits >= 2048 ? 16 : 4;
    return std::min<std::size_t>(detail::kSmallOddPrimeCount,
                                 static_cast<std::size_t>(bits) * perBit);
}

std::optional<bigint::Integer> smallPrime(bigint::RandomGenerator& generator, long bits,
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

} // namespace

std::optional<bigint::Integer> makeBigPrime(bigint::RandomGenerator& generator, long bits,
                                            std::stop_token stop, const ProgressFn& progress) {
    if (bits < kSieveFromBits)
        return smallPrime(generator, bits, stop);

    const std::size_t sieveCount = sievePrimeCount(bits);
    const auto& primes = detail::smallOddPrimes(sieveCount);
    // About 2.9 primes fall in a window of `bits` odd numbers; twice that leaves a redraw
    // for one start in three hundred.
    const std::size_t window = static_cast<std::size_t>(bits) * 2;
    // Odd numbers a sieve leaves, per prime found: ln(2^bits) / 2 times the share of odd
    // numbers with no sieving factor (Mertens), for an honest progress estimate.
    const double expectedTests =
        std::max(1.0, bits * std::log(2.0) / 2.0 * 2.0 * 0.5615 /
                          std::log(static_cast<double>(primes[sieveCount - 1])));
    double tested = 0;

    bigint::Integer start, candidate;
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
            reportCandidate(progress, tested, expectedTests);
            // The sieve has done the trial division; a sieving prime itself can only be
            // struck for tiny bit counts, handled above.
            const auto prime = bailliePSW(candidate, stop);
            if (!prime)
                return std::nullopt;
            if (*prime)
                return candidate;
        }
    }
}

namespace {

// Whether a candidate above the sieving primes has one of them as a factor.
bool hasSmallFactor(const bigint::Integer& n, std::size_t primes) {
    const auto& small = detail::smallOddPrimes(primes);
    for (std::size_t k = 0; k < primes && k < small.size(); ++k)
        if (mpz_divisible_ui_p(n.get(), small[k]))
            return true;
    return false;
}

} // namespace

std::optional<bigint::Integer> nextPrime(const bigint::Integer& n, std::stop_token stop,
                                         const ProgressFn& progress) {
    if (n < 2)
        return bigint::Integer(2);
    if (mpz_cmp_ui(n.get(), ~std::uint64_t{0} - 100) < 0) {
        // Word-sized: the exact test, and no word prime gap is near 100.
        for (std::uint64_t c = mpz_get_ui(n.get()) + 1;; ++c)
            if (isPrimeU64(c))
                return bigint::Integer::fromUnsigned(c);
    }
    // Odd candidates; about ln(n) / 2 of them per prime, fewer after the trial division.
    bigint::Integer candidate = n + 1;
    if (candidate.isEven())
        candidate += 1;
    const std::size_t trialPrimes =
        std::min<std::size_t>(detail::kSmallOddPrimeCount, 4 * n.bitLength());
    const double expected =
        static_cast<double>(n.bitLength()) * std::log(2.0) / 2.0 * 2.0 * 0.5615 /
        std::log(static_cast<double>(detail::smallOddPrimes(trialPrimes)[trialPrimes - 1]));
    double tested = 0;
    for (;; candidate += 2) {
        if (stop.stop_requested())
            return std::nullopt;
        if (hasSmallFactor(candidate, trialPrimes))
            continue;
        tested += 1;
        reportCandidate(progress, tested, expected);
        const auto prime = bailliePSW(candidate, stop);
        if (!prime)
            return std::nullopt;
        if (*prime)
            return candidate;
    }
}

std::optional<bigint::Integer> makeSafePrime(bigint::RandomGenerator& generator, long bits,
                                             std::stop_token stop, const ProgressFn& progress) {
    if (bits <= 4) // 5 and 7 (3 bits); no 4-bit safe prime is larger than 11: 11 itself
        return bigint::Integer(bits == 3 ? (generator.randomBits(1) == 0 ? 5 : 7) : 11);
    // Sieving primes below q's own size, so that a struck q is never a sieving prime.
    std::size_t sieveCount =
        std::min<std::size_t>(detail::kSmallOddPrimeCount, 8 * static_cast<std::size_t>(bits));
    const auto& primes = detail::smallOddPrimes(sieveCount);
    while (sieveCount > 0 && bits - 1 <= 32 &&
           static_cast<std::uint64_t>(primes[sieveCount - 1]) >= (std::uint64_t{1} << (bits - 2)))
        --sieveCount;
    // q and 2q + 1 both prime: about (ln 2^bits)^2 / 4 odd q per safe prime, less the share
    // the sieve strikes twice over.
    const double lnN = static_cast<double>(bits) * std::log(2.0);
    const double sieveShare =
        sieveCount == 0
            ? 1.0
            : std::pow(2.0 * 0.5615 / std::log(static_cast<double>(primes[sieveCount - 1])),
                       2.0) *
                  1.32; // twin-prime constant for the pair
    const double expected = std::max(1.0, lnN * lnN / 4.0 * sieveShare);
    double tested = 0;

    bigint::Integer q, p;
    std::vector<std::uint32_t> residues(sieveCount);
    for (;;) {
        // q odd with exactly bits - 1 bits, so that p = 2q + 1 has exactly `bits`.
        q = generator.randomBits(static_cast<unsigned long>(bits - 1));
        mpz_setbit(q.get(), static_cast<mp_bitcnt_t>(bits - 2));
        mpz_setbit(q.get(), 0);
        for (std::size_t k = 0; k < sieveCount; ++k)
            residues[k] = static_cast<std::uint32_t>(mpz_fdiv_ui(q.get(), primes[k]));
        // Walk q by 2 until it leaves its bit size, keeping q mod r for each sieving r.
        for (; q.bitLength() == static_cast<unsigned long>(bits - 1); q += 2) {
            if (stop.stop_requested())
                return std::nullopt;
            bool struck = false;
            for (std::size_t k = 0; k < sieveCount; ++k) {
                const std::uint32_t r = primes[k];
                // q = 0 or 2q + 1 = 0 (mod r), that is q = (r - 1) / 2.
                if (residues[k] == 0 || residues[k] == (r - 1) / 2)
                    struck = true;
                residues[k] += 2;
                if (residues[k] >= r)
                    residues[k] -= r;
            }
            if (struck)
                continue;
            tested += 1;
            reportCandidate(progress, tested, expected);
            mpz_mul_2exp(p.get(), q.get(), 1);
            mpz_add_ui(p.get(), p.get(), 1);
            // p first: for a random q, 2^(p-1) = 1 (mod p) fails at once nearly always.
            const auto pPrime = isProbablePrime(p, stop);
            if (!pPrime)
                return std::nullopt;
            if (!*pPrime)
                continue;
            const auto qPrime = isProbablePrime(q, stop);
            if (!qPrime)
                return std::nullopt;
            if (*qPrime)
                return p;
        }
    }
}

} // namespace ciphendo::numtheory
