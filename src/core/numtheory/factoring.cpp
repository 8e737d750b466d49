// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/factoring.h"

#include "core/bigint/random_generator.h"
#include "core/numtheory/montgomery.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/progress_texts.h"
#include "core/numtheory/quadratic_sieve.h"
#include "core/numtheory/small_primes.h"

#include <ecm.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace ciphendo::numtheory {

namespace {

using detail::fromU128;
using detail::Mont128;
using detail::Mont64;
using detail::toU128;
using detail::u128;
using detail::u64;

// Trial division stops here: what is left has no factor below it.
constexpr std::uint32_t kTrialBound = 4096;
// Pollard-Brent rho's steps on a part of 65 to 128 bits before the sieve takes over: about
// a tenth of what the sieve would cost on the part (0.15 ms at 96 bits, 0.6 ms at 128).
// Enough for factors of up to 26 bits, and 30 bits on the largest parts, which rho finds
// quickest; a larger one costs rho some 2^(bits/2) steps.
std::uint64_t rhoSteps(unsigned long bits) {
    return std::uint64_t{1} << (bits <= 96 ? 13 : bits <= 112 ? 14 : 15);
}

template <class T> T binaryGcd(T a, T b) {
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    auto ctz = [](T v) {
        int n = 0;
        while ((v & 1) == 0) {
            v >>= 1;
            ++n;
        }
        return n;
    };
    const int shift = ctz(a | b);
    a >>= ctz(a);
    do {
        b >>= ctz(b);
        if (a > b)
            std::swap(a, b);
        b -= a;
    } while (b != 0);
    return a << shift;
}

// Pollard-Brent rho on an odd composite, products of differences batched between gcds.
// Returns a factor strictly between 1 and n, 0 when the iteration budget runs out or a stop
// is requested. Works in Montgomery form; gcds are unaffected by the factor 2^k.
template <class M>
typename M::Value brentRho(const M& m, typename M::Value c, std::uint64_t budget,
                           const std::stop_token& stop) {
    using V = typename M::Value;
    const V n = m.modulus();
    constexpr std::uint64_t kBatch = 128;
    auto f = [&](V v) { return m.add(m.mul(v, v), c); };
    V y = m.to(2), x = y, ys = y, q = m.one(), g = 1;
    std::uint64_t steps = 0;
    for (std::uint64_t r = 1; g == 1; r *= 2) {
        x = y;
        for (std::uint64_t i = 0; i < r; ++i)
            y = f(y);
        for (std::uint64_t k = 0; k < r && g == 1; k += kBatch) {
            ys = y;
            const std::uint64_t limit = std::min(kBatch, r - k);
            for (std::uint64_t i = 0; i < limit; ++i) {
                y = f(y);
                q = m.mul(q, x > y ? x - y : y - x);
            }
            g = binaryGcd(q, n);
            steps += limit;
            if (steps > budget || ((steps & 0x3fff) < kBatch && stop.stop_requested()))
                return 0;
        }
    }
    if (g == n) {
        // The batch overshot: redo it one step at a time.
        do {
            ys = f(ys);
            g = binaryGcd(x > ys ? x - ys : ys - x, n);
        } while (g == 1);
    }
    return g == n ? 0 : g;
}

thread_local const std::stop_token* tlsEcmStop = nullptr;
int ecmStopAsap() {
    return tlsEcmStop != nullptr && tlsEcmStop->stop_requested() ? 1 : 0;
}

// ECM's curves on a part of 129 to 150 bits before the sieve: each costs about 1 ms there,
// against 20 to 60 ms for the sieve.
constexpr int kCurvesBeforeSieve = 6;

// B1 bounds and curve counts of GMP-ECM's table for factors of 15, 20, ... 50 digits; the
// last level repeats for as long as the user lets it run.
constexpr double kEcmMaxMemory = 256.0 * 1024 * 1024; // bytes

struct EcmLevel {
    double b1;
    int curves;
    int digits; // the factor size the level is tuned for
};
constexpr std::array<EcmLevel, 8> kEcmLevels{{{2000, 25, 15},
                                              {11000, 90, 20},
                                              {50000, 300, 25},
                                              {250000, 700, 30},
                                              {1e6, 1800, 35},
                                              {3e6, 5100, 40},
                                              {11e6, 10600, 45},
                                              {43e6, 19300, 50}}};

class Factorizer {
public:
    Factorizer(const bigint::Integer& m, std::stop_token stop, const ProgressFn& progress)
        : m_stop(std::move(stop)), m_progress(progress),
          m_totalBits(std::max(1.0, static_cast<double>(m.bitLength()))) {}

    bool run(bigint::Integer m) {
        if (m <= 1)
            return true;
        if (mpz_fits_ulong_p(m.get()))
            return runWord(mpz_get_ui(m.get()));
        m_unfactored.insert(m.bitLength());
        m_progress.stage(kStageFactorTrialDivision, {kTrialBound, largestUnfactored()});
        const unsigned long twos = mpz_scan1(m.get(), 0);
        if (twos > 0) {
            addPrime(bigint::Integer(2), twos);
            mpz_tdiv_q_2exp(m.get(), m.get(), twos);
        }
        for (std::uint32_t p : detail::trialOddPrimes()) {
            if (p >= kTrialBound || m == 1)
                break;
            if (mpz_cmp_ui(m.get(), static_cast<unsigned long>(p) * p) < 0)
                break; // what is left is 1 or a prime
            if (mpz_divisible_ui_p(m.get(), p)) {
                const unsigned long removed =
                    mpz_remove(m.get(), m.get(), bigint::Integer(static_cast<long>(p)).get());
                addPrime(bigint::Integer(static_cast<long>(p)), removed);
            }
        }
        // Trial division leaves one part: the number itself, made smaller.
        m_unfactored.clear();
        if (m == 1)
            return true;
        if (mpz_cmp_ui(m.get(), static_cast<unsigned long>(kTrialBound) * kTrialBound) < 0) {
            addPrime(m, 1);
            return true;
        }
        m_unfactored.insert(m.bitLength());
        return split(m);
    }

    // The same steps on one machine word, where a divisibility test is one product.
    bool runWord(u64 m) {
        const int twos = __builtin_ctzll(m);
        if (twos > 0) {
            addPrime(bigint::Integer(2), static_cast<unsigned long>(twos));
            m >>= twos;
        }
        for (const detail::WordDivisor& d : detail::smallWordDivisors()) {
            if (d.prime >= kTrialBound || m == 1)
                break;
            if (static_cast<u128>(d.prime) * d.prime > m)
                break;
            if (m * d.inverse <= d.limit) {
                unsigned long removed = 0;
                do {
                    m /= d.prime;
                    ++removed;
                } while (m * d.inverse <= d.limit);
                addPrime(bigint::Integer(static_cast<long>(d.prime)), removed);
            }
        }
        if (m == 1)
            return true;
        if (m < static_cast<u64>(kTrialBound) * kTrialBound) {
            addPrime(bigint::Integer::fromUnsigned(m), 1);
            return true;
        }
        return splitWord(m);
    }

    std::vector<bigint::Integer> take() {
        std::sort(m_primes.begin(), m_primes.end());
        m_primes.erase(std::unique(m_primes.begin(), m_primes.end()), m_primes.end());
        return std::move(m_primes);
    }

private:
    void addPrime(const bigint::Integer& p, unsigned long multiplicity) {
        m_primes.push_back(p);
        m_doneBits += static_cast<double>(multiplicity) * mpz_sizeinbase(p.get(), 2);
        reportProgress(m_progress, std::min(1.0, m_doneBits / m_totalBits));
    }

    std::uint64_t largestUnfactored() const {
        return m_unfactored.empty() ? 0 : *m_unfactored.rbegin();
    }
    // c, one of the unfactored parts, is split into primes or into the parts given.
    void resolved(const bigint::Integer& c, std::initializer_list<const bigint::Integer*> parts) {
        if (const auto it = m_unfactored.find(c.bitLength()); it != m_unfactored.end())
            m_unfactored.erase(it);
        for (const bigint::Integer* part : parts)
            m_unfactored.insert(part->bitLength());
    }
    void resolved(const bigint::Integer& c, const std::vector<bigint::Integer>& parts) {
        if (const auto it = m_unfactored.find(c.bitLength()); it != m_unfactored.end())
            m_unfactored.erase(it);
        for (const bigint::Integer& part : parts)
            m_unfactored.insert(part.bitLength());
    }
    void stageOn(std::u16string_view text, const bigint::Integer& c) const {
        m_progress.stage(text, {c.bitLength(), largestUnfactored()});
    }

    // Adds the prime factors of an odd c > 1 with no factor below kTrialBound; c is one of
    // the unfactored parts until it is split.
    bool split(const bigint::Integer& c) {
        if (m_stop.stop_requested())
            return false;
        if (mpz_fits_ulong_p(c.get())) {
            resolved(c, {});
            return splitWord(mpz_get_ui(c.get()));
        }
        stageOn(kStageFactorPrimality, c);
        const auto prime = isProbablePrime(c, m_stop);
        if (!prime)
            return false;
        if (*prime) {
            resolved(c, {});
            addPrime(c, 1);
            return true;
        }
        if (mpz_perfect_power_p(c.get()))
            return splitPower(c);
        bigint::Integer factor;
        if (c.bitLength() <= 128) {
            stageOn(kStageFactorRho, c);
            const u128 n = toU128(c);
            const Mont128 m(n);
            const u128 f = brentRho(m, m.to(1), rhoSteps(c.bitLength()), m_stop);
            if (m_stop.stop_requested())
                return false;
            if (f != 0)
                factor = fromU128(f);
        }
        if (factor == 0 && c.bitLength() > 128 && c.bitLength() <= kQuadraticSieveMaxBits) {
            // No rho above two words: a few of ECM's smallest curves take the factors of up
            // to some 35 bits that would otherwise cost a whole sieve.
            if (!ecm(c, factor, kCurvesBeforeSieve))
                factor = 0; // GMP-ECM leaves 1 or c there when it finds nothing
            if (m_stop.stop_requested())
                return false;
        }
        if (factor == 0 && c.bitLength() <= kQuadraticSieveMaxBits) {
            const auto parts = sieve(c);
            if (!parts)
                return false;
            if (parts->size() > 1) {
                resolved(c, *parts);
                return std::all_of(parts->begin(), parts->end(),
                                   [this](const bigint::Integer& part) { return split(part); });
            }
        }
        if (factor == 0 && !ecm(c, factor))
            return false;
        bigint::Integer cofactor;
        mpz_divexact(cofactor.get(), c.get(), factor.get());
        resolved(c, {&factor, &cofactor});
        return split(factor) && split(cofactor);
    }

    bool splitWord(u64 c) {
        if (c == 1)
            return true;
        if (isPrimeU64(c)) {
            addPrime(bigint::Integer::fromUnsigned(c), 1);
            return true;
        }
        // rho can circle for ever on a square; take the root instead.
        const u64 root = static_cast<u64>(std::sqrt(static_cast<double>(c)));
        for (u64 r = root > 0 ? root - 1 : 0; r <= root + 1; ++r) {
            if (r > 1 && r * r == c)
                return splitWord(r) && splitWord(r); // a second add of the same prime is harmless
        }
        const Mont64 m(c);
        for (u64 k = 1;; ++k) {
            const u64 f = brentRho(m, m.to(k), ~std::uint64_t{0}, m_stop);
            if (m_stop.stop_requested())
                return false;
            if (f != 0)
                return splitWord(f) && splitWord(c / f);
        }
    }

    bool splitPower(const bigint::Integer& c) {
        bigint::Integer root;
        const unsigned long bits = c.bitLength();
        for (unsigned long k = 2; k <= bits; ++k) {
            if (mpz_root(root.get(), c.get(), k) != 0) {
                resolved(c, {&root});
                return split(root);
            }
        }
        return split(c); // not reached for a perfect power
    }

    // Coprime parts of an odd composite that is no perfect power, c alone when the sieve's
    // squares all fail to split it; nullopt when stopped. The bar moves on with the
    // relations, over the share of the whole that c stands for.
    std::optional<std::vector<bigint::Integer>> sieve(const bigint::Integer& c) {
        const double share = static_cast<double>(c.bitLength()) / m_totalBits;
        const double done = m_doneBits / m_totalBits;
        return quadraticSieveSplit(c, m_stop, [&](std::size_t found, std::size_t needed) {
            reportProgress(m_progress, std::min(1.0, done + share * static_cast<double>(found) /
                                                                static_cast<double>(needed)));
            m_progress.stage(kStageFactorSieve,
                             {found, needed, c.bitLength(), largestUnfactored()});
        });
    }

    // One factor of an odd composite that is no perfect power, by curves of growing size.
    // With a limit, at most that many curves of the first level: false when none found.
    bool ecm(const bigint::Integer& c, bigint::Integer& factor, int limit = 0) {
        const std::stop_token* previous = tlsEcmStop;
        tlsEcmStop = &m_stop;
        bool found = false;
        int tried = 0;
        for (std::size_t level = 0; !found && (limit == 0 || tried < limit); ++level) {
            const EcmLevel& l = kEcmLevels[std::min(level, kEcmLevels.size() - 1)];
            for (int curve = 0; curve < l.curves && !found && (limit == 0 || tried < limit);
                 ++curve, ++tried) {
                if (m_stop.stop_requested())
                    break;
                m_progress.stage(kStageFactorEcm, {static_cast<std::uint64_t>(curve + 1),
                                                   static_cast<std::uint64_t>(l.curves),
                                                   static_cast<std::uint64_t>(l.digits),
                                                   c.bitLength(), largestUnfactored()});
                ecm_params params;
                ecm_init(params);
                params->stop_asap = ecmStopAsap;
                // Stage 2 of the larger curves on a number of thousands of bits would take
                // gigabytes by default; this keeps a press within a modest, fixed budget.
                params->maxmem = kEcmMaxMemory;
                mpz_set_ui(params->sigma, 0);
                // A seed of ours keeps the curves different between calls.
                gmp_randseed_ui(params->rng, m_seedCounter++);
                bigint::Integer n = c; // GMP-ECM takes the number by non-const pointer
                const int ret = ecm_factor(factor.get(), n.get(), l.b1, params);
                ecm_clear(params);
                found = ret > 0 && factor > 1 && factor < c;
            }
            if (m_stop.stop_requested())
                break;
        }
        tlsEcmStop = previous;
        return found;
    }

    std::stop_token m_stop;
    const ProgressFn& m_progress;
    double m_totalBits;
    double m_doneBits = 0;
    unsigned long m_seedCounter = 1;
    std::vector<bigint::Integer> m_primes;
    // The bit sizes of the parts not yet split into primes, for the progress text.
    std::multiset<std::uint64_t> m_unfactored;
};

} // namespace

std::optional<std::vector<bigint::Integer>>
distinctPrimeFactors(const bigint::Integer& m, std::stop_token stop, const ProgressFn& progress) {
    Factorizer factorizer(m, std::move(stop), progress);
    if (!factorizer.run(m))
        return std::nullopt;
    return factorizer.take();
}

std::optional<bigint::Integer> hardPart(const bigint::Integer& m, std::stop_token stop,
                                        const ProgressFn& progress) {
    bigint::Integer c = m;
    if (c <= 1)
        return bigint::Integer(1);
    mpz_tdiv_q_2exp(c.get(), c.get(), mpz_scan1(c.get(), 0));
    for (std::uint32_t p : detail::trialOddPrimes()) {
        if (p >= kTrialBound || c == 1)
            break;
        if (mpz_divisible_ui_p(c.get(), p))
            mpz_remove(c.get(), c.get(), bigint::Integer(static_cast<long>(p)).get());
    }
    if (mpz_cmp_ui(c.get(), static_cast<unsigned long>(kTrialBound) * kTrialBound) < 0)
        return bigint::Integer(1);
    bigint::Integer root;
    for (unsigned long k = c.bitLength(); k >= 2; --k)
        if (mpz_root(root.get(), c.get(), k) != 0) {
            c.swap(root);
            break;
        }
    const auto prime = isProbablePrime(c, std::move(stop), progress);
    if (!prime)
        return std::nullopt;
    return *prime ? bigint::Integer(1) : c;
}

double ecmSeconds(unsigned long digits, unsigned long bits) {
    // A curve with bound B1 on a number of 1000 bits takes some 4 microseconds per unit of
    // B1 (stages 1 and 2); products of b bits cost about (b / 1000)^1.6 of those.
    constexpr double kSecondsPerB1 = 4e-6;
    const double size = std::pow(std::max(200.0, static_cast<double>(bits)) / 1000.0, 1.6);
    double seconds = 0;
    for (const EcmLevel& level : kEcmLevels) {
        seconds += level.curves * level.b1 * kSecondsPerB1 * size;
        if (static_cast<unsigned long>(level.digits) >= digits)
            return seconds;
    }
    const auto l = [](double d) {
        const double lnP = d * std::log(10.0);
        return std::sqrt(2.0 * lnP * std::log(lnP));
    };
    const double last = kEcmLevels.back().digits;
    return seconds * std::exp(std::min(700.0, l(static_cast<double>(digits)) - l(last)));
}

} // namespace ciphendo::numtheory
