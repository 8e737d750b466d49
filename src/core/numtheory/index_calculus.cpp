// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/index_calculus.h"

#include "core/bigint/arithmetic.h"
#include "core/bigint/random_generator.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/small_primes.h"
#include "core/numtheory/sparse_linear_algebra.h"
#include "core/numtheory/wide_words.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <mutex>
#include <thread>
#include <tuple>

namespace ciphendo::numtheory {

namespace {

using bigint::Integer;
using detail::fromU128;
using detail::toU128;
using detail::u128;
using detail::u64;

// Factor-base bound and sieve width by the size of p, chosen by measurement: larger bases
// find relations sooner but make the system, and the descent's smoothness test, grow.
struct Parameters {
    std::uint32_t primeBound;
    std::uint32_t width;
};

Parameters parametersFor(unsigned long bits) {
    struct Row {
        unsigned long bits;
        Parameters parameters;
    };
    static constexpr Row kTable[] = {
        {48, {600, 400}},      {64, {1500, 800}},       {80, {4000, 1500}},
        {96, {10000, 6000}},   {112, {16000, 12000}},   {128, {30000, 30000}},
        {144, {60000, 60000}}, {160, {120000, 120000}},
    };
    for (const Row& row : kTable)
        if (bits <= row.bits)
            return row.parameters;
    return kTable[std::size(kTable) - 1].parameters;
}

std::uint32_t inverseModSmall(std::uint32_t a, std::uint32_t m) {
    // Extended Euclid on words; a and m coprime.
    std::int64_t r0 = m, r1 = a, t0 = 0, t1 = 1;
    while (r1 != 0) {
        const std::int64_t k = r0 / r1;
        std::tie(r0, r1) = std::pair{r1, r0 - k * r1};
        std::tie(t0, t1) = std::pair{t1, t0 - k * t1};
    }
    return static_cast<std::uint32_t>(t0 < 0 ? t0 + m : t0);
}

// The ceiling of the square root of p.
Integer ceilSqrt(const Integer& p) {
    Integer r = bigint::squareRoot(p);
    if (r * r < p)
        ++r;
    return r;
}

// Divisibility of a 64-bit word by an odd prime with one product (n * p^-1 mod 2^64 is at
// most (2^64 - 1) / p exactly for the multiples of p, and is then the quotient).
struct OddDivisor {
    u64 inverse;
    u64 limit;
};

OddDivisor oddDivisor(u64 prime) {
    u64 inv = prime;
    for (int i = 0; i < 5; ++i)
        inv *= 2 - prime * inv;
    return {inv, ~u64{0} / prime};
}

} // namespace

struct IndexCalculus::State {
    Integer p, q;
    unsigned threads = 1;
    Parameters parameters{};
    u128 h = 0, j = 0;                 // H = ceil(sqrt p), J = H^2 - p
    std::vector<std::uint32_t> primes; // the factor base: 2 and the odd primes below the bound
    std::vector<std::uint8_t> primeLog;
    std::vector<std::uint32_t> hMod, jMod;
    std::vector<OddDivisor> divisors;
    double logScale = 2;

    // Relation collection, resumable: rows c1 = 0, 1, ... are handed out in turn, and the
    // relations are the rows' finds in row order up to the first row that reaches the target.
    // Threads finish their rows in any order, so rows done beyond that prefix wait in
    // `sieved` for a later round: the system does not depend on how the threads ran.
    std::mutex mutex;
    std::vector<SparseRow> relations;
    std::vector<std::optional<std::vector<SparseRow>>> sieved; // per row, until taken
    std::uint32_t rowsTaken = 0;                               // the prefix in `relations`
    std::atomic<std::uint32_t> nextRow{0};

    bool solved = false;
    bool failed = false;
    std::vector<Integer> logs; // per factor-base prime, modulo q, normalised to log(2) = 1
    std::vector<bool> known;

    std::uint32_t columns() const {
        return static_cast<std::uint32_t>(primes.size()) + parameters.width;
    }

    void setUp() {
        parameters = parametersFor(p.bitLength());
        const Integer hBig = ceilSqrt(p);
        h = toU128(hBig);
        j = toU128(hBig * hBig - p);
        sieved.resize(parameters.width);
        primes.push_back(2);
        for (std::uint32_t l : detail::oddPrimesBelow(parameters.primeBound))
            primes.push_back(l);
        // log2 of the largest value, (H + C)^2 - p < 2 C H + J + C^2, sets the scale of the
        // one-byte sieve logarithms.
        const double maxBits =
            std::log2(static_cast<double>(h)) + std::log2(2.0 * parameters.width + 3);
        logScale = std::floor(250.0 / maxBits);
        for (std::uint32_t l : primes) {
            primeLog.push_back(static_cast<std::uint8_t>(
                std::lround(logScale * std::log2(static_cast<double>(l)))));
            hMod.push_back(static_cast<std::uint32_t>(h % l));
            jMod.push_back(static_cast<std::uint32_t>(j % l));
            divisors.push_back(oddDivisor(l | 1)); // the entry of 2 is never used
        }
    }

    // ---------------------------------------------------------------------------------
    // The linear sieve: (H + c1)(H + c2) = p + J + (c1 + c2) H + c1 c2, so the right side,
    // about C sqrt(p), is congruent to a product of two unknowns. For a fixed c1 it is linear
    // in c2, and every prime of the base divides it along an arithmetic progression.

    struct SieveBuffers {
        std::vector<std::uint8_t> sieve;
        std::vector<std::uint32_t> start; // first position of each prime in this row, or ~0
        std::vector<std::int32_t> mark;   // candidate number + 1 at each position
        std::vector<std::uint8_t> threshold;
    };

    void sieveRow(std::uint32_t c1, SieveBuffers& b, std::vector<SparseRow>& out) const {
        const std::uint32_t width = parameters.width;
        const std::uint32_t len = width - c1;
        b.sieve.assign(len, 0);
        b.start.resize(primes.size());
        for (std::size_t k = 0; k < primes.size(); ++k) {
            const std::uint32_t l = primes[k];
            const u64 s = (u64{hMod[k]} + c1) % l;
            if (s == 0) {
                b.start[k] = ~0u;
                continue;
            }
            const u64 a = (u64{jMod[k]} + u64{c1} * hMod[k]) % l;
            const u64 root = (l - a) % l * inverseModSmall(static_cast<std::uint32_t>(s), l) % l;
            const auto first = static_cast<std::uint32_t>((root + l - c1 % l) % l);
            b.start[k] = first;
            const std::uint8_t lg = primeLog[k];
            for (std::uint32_t i = first; i < len; i += l)
                b.sieve[i] = static_cast<std::uint8_t>(b.sieve[i] + lg);
        }
        std::vector<std::uint32_t> candidates;
        for (std::uint32_t i = 0; i < len; ++i)
            if (b.sieve[i] >= b.threshold[2 * c1 + i])
                candidates.push_back(i);
        if (candidates.empty())
            return;
        b.mark.assign(len, 0);
        for (std::size_t n = 0; n < candidates.size(); ++n)
            b.mark[candidates[n]] = static_cast<std::int32_t>(n + 1);
        std::vector<std::vector<std::uint32_t>> divisorsOf(candidates.size());
        for (std::size_t k = 0; k < primes.size(); ++k) {
            if (b.start[k] == ~0u)
                continue;
            for (std::uint32_t i = b.start[k]; i < len; i += primes[k])
                if (b.mark[i] != 0)
                    divisorsOf[static_cast<std::size_t>(b.mark[i] - 1)].push_back(
                        static_cast<std::uint32_t>(k));
        }
        const auto base = static_cast<std::uint32_t>(primes.size());
        for (std::size_t n = 0; n < candidates.size(); ++n) {
            const u128 c2 = c1 + candidates[n];
            u128 v = j + (c1 + c2) * h + u128{c1} * c2;
            SparseRow row;
            for (std::uint32_t k : divisorsOf[n]) {
                const std::uint32_t l = primes[k];
                std::int32_t e = 0;
                while (v % l == 0) {
                    v /= l;
                    ++e;
                }
                row.push_back({k, e});
            }
            if (v != 1)
                continue;
            if (c2 == c1) {
                row.push_back({base + c1, -2});
            } else {
                row.push_back({base + c1, -1});
                row.push_back({base + static_cast<std::uint32_t>(c2), -1});
            }
            out.push_back(std::move(row));
        }
    }

    std::vector<std::uint8_t> thresholds() const {
        // Smooth values reach log2 of the value less what prime powers and rounding lose.
        constexpr double kSlackBits = 12;
        const std::uint32_t width = parameters.width;
        std::vector<std::uint8_t> t(2 * width);
        const double hd = static_cast<double>(h), jd = static_cast<double>(j);
        for (std::uint32_t s = 0; s < 2 * width; ++s) {
            const double bits = std::log2(jd + s * hd + 1.0) - kSlackBits;
            t[s] = static_cast<std::uint8_t>(std::clamp(logScale * bits, 1.0, 255.0));
        }
        return t;
    }

    // Moves the finished rows that continue the prefix into `relations` until `target`;
    // whether it is reached. While threads sieve, called with `mutex` held.
    bool takeSievedRows(std::size_t target) {
        while (relations.size() < target && rowsTaken < sieved.size() && sieved[rowsTaken]) {
            for (SparseRow& r : *sieved[rowsTaken])
                relations.push_back(std::move(r));
            sieved[rowsTaken].reset();
            ++rowsTaken;
        }
        return relations.size() >= target;
    }

    // Collects relations until `target`; false when stopped or the rows ran out first.
    bool collect(std::size_t target, const std::stop_token& stop,
                 const IndexCalculusProgressFn& progress) {
        const std::vector<std::uint8_t> threshold = thresholds();
        std::atomic<bool> enough{takeSievedRows(target)};
        const auto work = [&] {
            SieveBuffers b;
            b.threshold = threshold;
            std::vector<SparseRow> found;
            while (!enough.load() && !stop.stop_requested()) {
                const std::uint32_t c1 = nextRow.fetch_add(1);
                if (c1 >= parameters.width)
                    break;
                found.clear();
                sieveRow(c1, b, found);
                std::lock_guard lock(mutex);
                sieved[c1] = std::move(found);
                if (takeSievedRows(target))
                    enough.store(true);
                if (progress)
                    progress({IndexCalculusStage::Relations,
                              std::min<std::uint64_t>(relations.size(), target), target});
            }
        };
        {
            std::vector<std::jthread> workers;
            for (unsigned t = 1; t < threads; ++t)
                workers.emplace_back(work);
            work();
        }
        return relations.size() >= target;
    }

    // Relations, then the system; failed when the rows run out before a solution.
    bool prepare(const std::stop_token& stop, const IndexCalculusProgressFn& progress) {
        std::size_t target = columns() + columns() / 20 + 50;
        while (!solved && !failed) {
            const bool full = collect(target, stop, progress);
            if (stop.stop_requested())
                return false;
            KernelSolverObserver observer;
            if (progress) {
                observer.reduced = [&](std::size_t rows, std::size_t cols, std::size_t) {
                    progress({IndexCalculusStage::Elimination, rows, cols});
                };
                observer.iteration = [&](std::size_t done, std::size_t total) {
                    progress({IndexCalculusStage::Solver, done, total});
                };
            }
            std::vector<SparseRow> rows;
            {
                std::lock_guard lock(mutex);
                rows = relations;
            }
            KernelSolution s =
                solveKernelModPrime(std::move(rows), columns(), 0, q, threads, stop, observer);
            if (s.outcome == KernelSolution::Outcome::Stopped)
                return false;
            if (s.outcome == KernelSolution::Outcome::Solved) {
                for (std::size_t k = 0; k < primes.size(); ++k) {
                    logs.push_back(fromU128(s.value[k]));
                    known.push_back(s.known[k]);
                }
                solved = true;
            } else if (!full) {
                failed = true;
            } else {
                target += target / 5;
            }
        }
        return solved;
    }

    // ---------------------------------------------------------------------------------
    // Descent: z = t * (known primes)^e, written as u / v (mod p) with u, v about sqrt(p) by
    // the half-extended Euclid; when both are smooth over primes of known logarithm,
    // log t = log u - log v - e log(primes). Signs do not matter: log(-1) = (p - 1) / 2 is a
    // multiple of the odd q.

    // The logarithm of u when it is smooth over the known primes.
    std::optional<Integer> smoothLog(const Integer& u) const {
        Integer sum(0);
        if (u.bitLength() <= 64) {
            u64 n = mpz_get_ui(u.get());
            if (n == 0)
                return std::nullopt;
            const int twos = std::countr_zero(n);
            if (twos > 0) {
                if (!known[0])
                    return std::nullopt;
                n >>= twos;
                sum += logs[0] * static_cast<long>(twos);
            }
            for (std::size_t k = 1; k < primes.size() && n != 1; ++k) {
                const OddDivisor d = divisors[k];
                if (n * d.inverse > d.limit)
                    continue;
                if (!known[k])
                    return std::nullopt;
                long e = 0;
                while (n * d.inverse <= d.limit) {
                    n *= d.inverse;
                    ++e;
                }
                sum += logs[k] * e;
            }
            if (n != 1)
                return std::nullopt;
            return sum;
        }
        Integer n = u;
        for (std::size_t k = 0; k < primes.size() && n != 1; ++k) {
            if (!mpz_divisible_ui_p(n.get(), primes[k]))
                continue;
            if (!known[k])
                return std::nullopt;
            long e = 0;
            while (mpz_divisible_ui_p(n.get(), primes[k])) {
                mpz_divexact_ui(n.get(), n.get(), primes[k]);
                ++e;
            }
            sum += logs[k] * e;
        }
        if (n != 1)
            return std::nullopt;
        return sum;
    }

    std::optional<Integer> descend(const Integer& t, const std::stop_token& stop,
                                   const IndexCalculusProgressFn& progress) {
        // The walk multiplies by small primes of known logarithm, a few distinct ones so that
        // the products reach far into the group.
        std::vector<std::size_t> steps;
        for (std::size_t k = 0; k < primes.size() && steps.size() < 4; ++k)
            if (known[k] && !logs[k].isZero())
                steps.push_back(k);
        if (steps.empty())
            return std::nullopt;
        // Told here, before any walk starts: a walk on another thread may finish before this
        // one reports its first attempts.
        if (progress)
            progress({IndexCalculusStage::Descent, 0, 0});
        const Integer bound = bigint::squareRoot(p);
        std::atomic<bool> done{false};
        std::atomic<std::uint64_t> attempts{0};
        std::mutex answerMutex;
        std::optional<Integer> answer;
        const auto work = [&](unsigned seed) {
            bigint::RandomGenerator random(0xd5 + seed);
            // z = t * prod steps[i]^e[i]
            std::vector<Integer> e(steps.size());
            Integer z = t;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                e[i] = random.randomBits(40);
                z = numtheory::mulMod(
                    z, numtheory::powMod(Integer(static_cast<long>(primes[steps[i]])), e[i], p), p);
            }
            Integer r0, r1, t0, t1, quotient, tmp;
            for (std::uint64_t n = 0; !done.load(std::memory_order_relaxed); ++n) {
                if ((n & 63) == 0) {
                    if (stop.stop_requested())
                        return;
                    const std::uint64_t a = attempts.fetch_add(64) + 64;
                    if (progress && seed == 0)
                        progress({IndexCalculusStage::Descent, a, 0});
                }
                const std::size_t pick =
                    static_cast<std::size_t>(mpz_get_ui(z.get()) >> 3) % steps.size();
                mpz_mul_ui(z.get(), z.get(), primes[steps[pick]]);
                mpz_mod(z.get(), z.get(), p.get());
                e[pick] += 1;
                // Half-extended Euclid on (p, z): r_i = t_i z (mod p); stop at r below sqrt(p).
                r0 = p;
                r1 = z;
                t0 = 0;
                t1 = 1;
                while (r1 > bound) {
                    mpz_fdiv_qr(quotient.get(), tmp.get(), r0.get(), r1.get());
                    std::swap(r0, r1);
                    std::swap(r1, tmp);
                    mpz_submul(t0.get(), quotient.get(), t1.get());
                    std::swap(t0, t1);
                }
                // z = r1 / t1 (mod p)
                const auto lu = smoothLog(r1);
                if (!lu)
                    continue;
                const auto lv = smoothLog(bigint::abs(t1));
                if (!lv)
                    continue;
                Integer l = *lu - *lv;
                for (std::size_t i = 0; i < steps.size(); ++i)
                    l -= e[i] * logs[steps[i]];
                std::lock_guard lock(answerMutex);
                if (!done.load()) {
                    answer = bigint::mod(l, q);
                    done.store(true);
                }
                return;
            }
        };
        {
            std::vector<std::jthread> workers;
            for (unsigned w = 1; w < threads; ++w)
                workers.emplace_back(work, w);
            work(0);
        }
        return answer;
    }
};

bool IndexCalculus::covers(const Integer& p, const Integer& q) {
    return p.bitLength() >= 40 && p.bitLength() <= 160 && q >= 3 && q.bitLength() <= 127 &&
           mpz_odd_p(q.get()) != 0;
}

double IndexCalculus::estimatedSeconds(unsigned long pBits) {
    // Measured on one core of the reference machine with the parameters above, and
    // interpolated geometrically between the sizes.
    struct Point {
        double bits, seconds;
    };
    static constexpr Point kMeasured[] = {{40, 0.01},  {48, 0.02},  {64, 0.07},
                                          {80, 0.36},  {96, 0.9},   {112, 3.3},
                                          {128, 14.0}, {144, 50.0}, {160, 200.0}};
    const double bits = std::clamp(static_cast<double>(pBits), 40.0, 160.0);
    for (std::size_t i = 1; i < std::size(kMeasured); ++i) {
        const Point lo = kMeasured[i - 1], hi = kMeasured[i];
        if (bits <= hi.bits) {
            const double t = (bits - lo.bits) / (hi.bits - lo.bits);
            return lo.seconds * std::pow(hi.seconds / lo.seconds, t);
        }
    }
    return kMeasured[std::size(kMeasured) - 1].seconds;
}

IndexCalculus::IndexCalculus(const Integer& p, const Integer& q, unsigned threads)
    : m_state(std::make_unique<State>()) {
    m_state->p = p;
    m_state->q = q;
    m_state->threads = std::max(1u, threads);
    m_state->setUp();
}

IndexCalculus::~IndexCalculus() = default;

std::optional<Integer> IndexCalculus::log(const Integer& base, const Integer& target,
                                          std::stop_token stop,
                                          const IndexCalculusProgressFn& progress) {
    State& s = *m_state;
    if (!s.solved && (s.failed || !s.prepare(stop, progress)))
        return std::nullopt;
    if (target == 1)
        return Integer(0);
    const auto lb = s.descend(base, stop, progress);
    if (!lb || lb->isZero())
        return std::nullopt;
    const auto lt = s.descend(target, stop, progress);
    if (!lt)
        return std::nullopt;
    Integer d = numtheory::mulMod(*lt, numtheory::invMod(*lb, s.q), s.q);
    if (numtheory::powMod(base, d, s.p) != bigint::mod(target, s.p))
        return std::nullopt;
    return d;
}

} // namespace ciphendo::numtheory
