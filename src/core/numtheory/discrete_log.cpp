// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/discrete_log.h"

#include "core/bigint/arithmetic.h"
#include "core/bigint/random_generator.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/montgomery.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/progress_texts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace ciphendo::numtheory {

namespace {

using bigint::Integer;
using detail::toU128;
using detail::u128;
using detail::u64;
using Outcome = ExponentResult::Outcome;

ExponentResult found(Integer e) {
    return {Outcome::Found, std::move(e), std::nullopt, {}, Integer()};
}
ExponentResult notFound() {
    return {Outcome::NotFound, Integer(), std::nullopt, {}, Integer()};
}
ExponentResult stopped() {
    return {Outcome::Stopped, Integer(), std::nullopt, {}, Integer()};
}

// ---------------------------------------------------------------------------------------
// Residue arithmetic behind one interface: Montgomery words for moduli below 2^64 and
// 2^128, the facility's integers above.

template <class M> class NativeArith {
public:
    using Value = typename M::Value;
    explicit NativeArith(const Integer& n) : m_m(static_cast<Value>(toU128(n))) {}

    Value one() const { return m_m.one(); }
    Value mul(Value a, Value b) const { return m_m.mul(a, b); }
    Value pow(Value b, const Integer& e) const { return m_m.pow(b, static_cast<Value>(toU128(e))); }
    Value from(const Integer& v) const { return m_m.to(static_cast<Value>(toU128(v))); }
    Integer toInteger(Value v) const { return detail::fromU128(m_m.from(v)); }
    static u64 hash(Value v) { return static_cast<u64>(v); }

private:
    M m_m;
};

class BigArith {
public:
    using Value = Integer;
    explicit BigArith(const Integer& n) : m_n(n) {}

    Value one() const { return Integer(1); }
    Value mul(const Value& a, const Value& b) const { return numtheory::mulMod(a, b, m_n); }
    Value pow(const Value& b, const Integer& e) const { return numtheory::powMod(b, e, m_n); }
    Value from(const Integer& v) const { return bigint::mod(v, m_n); }
    Integer toInteger(const Value& v) const { return v; }
    static u64 hash(const Value& v) { return mpz_size(v.get()) ? mpz_getlimbn(v.get(), 0) : 0; }

private:
    Integer m_n;
};

// ---------------------------------------------------------------------------------------
// Logarithms in a subgroup of prime order q: h = g^d, d in 0 ... q - 1.

// Baby-step giant-step: sqrt(q) products and as many table entries, in an open-addressing
// table (a sort or a node-based map would cost more than the products). Past a few hundred
// thousand entries the table leaves the caches and every probe waits for memory: each slot
// holds its key's low half and its step in one word, and each probe is fetched a few steps
// ahead of its use, so the waits overlap with the products.
template <class A>
std::optional<Integer> babyGiant(const A& a, const typename A::Value& g, const typename A::Value& h,
                                 const Integer& q, const std::stop_token& stop) {
    using V = typename A::Value;
    struct Slot {
        std::uint32_t key;  // the low half of the residue's hash
        std::uint32_t step; // j + 1; 0 marks a free slot
    };
    constexpr u64 kAhead = 8;
    const u64 qq = mpz_get_ui(q.get());
    const u64 m = static_cast<u64>(std::ceil(std::sqrt(static_cast<double>(qq))));
    int shift = 64;
    u64 size = 1;
    while (size < 2 * m) {
        size *= 2;
        --shift;
    }
    std::vector<Slot> table(size, Slot{0, 0});
    const auto slot = [shift](u64 key) {
        return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> shift);
    };
    const u64 mask = size - 1;
    std::array<u64, kAhead> pending{};
    V cur = a.one();
    for (u64 j = 0; j < m + kAhead; ++j) {
        if (j >= kAhead) {
            const u64 key = pending[j % kAhead];
            std::size_t k = slot(key);
            while (table[k].step != 0)
                k = (k + 1) & mask;
            table[k] = {static_cast<std::uint32_t>(key),
                        static_cast<std::uint32_t>(j - kAhead + 1)};
        }
        if (j < m) {
            pending[j % kAhead] = A::hash(cur);
            __builtin_prefetch(&table[slot(pending[j % kAhead])], 1);
            cur = a.mul(cur, g);
        }
    }
    const V giant = a.pow(g, Integer::fromUnsigned((qq - m % qq) % qq)); // g^-m
    std::array<V, kAhead> gammas;
    V gamma = h;
    for (u64 i = 0; i <= m + kAhead; ++i) {
        if ((i & 0xfff) == 0 && stop.stop_requested())
            return std::nullopt;
        if (i >= kAhead) {
            const u64 at = i - kAhead;
            const V& value = gammas[at % kAhead];
            const u64 key = A::hash(value);
            for (std::size_t k = slot(key); table[k].step != 0; k = (k + 1) & mask) {
                if (table[k].key != static_cast<std::uint32_t>(key))
                    continue;
                // Half a hash is not the whole value: confirm.
                const u64 j = table[k].step - 1;
                if (a.pow(g, Integer::fromUnsigned(j)) == value)
                    return Integer::fromUnsigned((at * m + j) % qq);
            }
        }
        if (i <= m) {
            __builtin_prefetch(&table[slot(A::hash(gamma))]);
            gammas[i % kAhead] = gamma;
            gamma = a.mul(gamma, giant);
        }
    }
    return std::nullopt;
}

// Pollard rho with an r-adding walk and distinguished points, one walk per thread. Each
// walk counts how often it took each multiplier instead of updating two exponents per step;
// the exponents are formed only at distinguished points.
template <class A> class RhoSolver {
public:
    using V = typename A::Value;
    static constexpr int kMultipliers = 32;

    RhoSolver(const A& a, V g, V h, Integer q, unsigned threads, const std::stop_token& stop,
              const ProgressFn& progress)
        : m_a(a), m_g(std::move(g)), m_h(std::move(h)), m_q(std::move(q)), m_threads(threads),
          m_stop(stop), m_progress(progress) {
        const double bits = static_cast<double>(m_q.bitLength());
        // About a thousand distinguished points per expected run, kept few in memory.
        const int dpBits = std::max(0, static_cast<int>(bits / 2) - 10);
        m_dpMask = dpBits >= 40 ? (u64{1} << 40) - 1 : (u64{1} << dpBits) - 1;
        m_walkLimit = 20 * (m_dpMask + 1) + 1000;
        bigint::RandomGenerator random(0x5eed);
        for (int j = 0; j < kMultipliers; ++j) {
            m_ea[j] = random.randomBelow(m_q);
            m_eb[j] = random.randomBelow(m_q);
            m_mult[j] = m_a.mul(m_a.pow(m_g, m_ea[j]), m_a.pow(m_h, m_eb[j]));
        }
    }

    std::optional<Integer> solve() {
        if (m_threads <= 1) {
            walk(1);
        } else {
            std::vector<std::jthread> workers;
            for (unsigned t = 0; t < m_threads; ++t)
                workers.emplace_back([this, t] { walk(t + 1); });
        }
        if (!m_done.load())
            return std::nullopt;
        return m_answer;
    }

private:
    struct Point {
        Integer a, b;
    };

    bool finished() const {
        return m_done.load(std::memory_order_relaxed) || m_stop.stop_requested();
    }

    void walk(unsigned seed) {
        bigint::RandomGenerator random(0x1000 + seed);
        while (!finished()) {
            Integer a0 = random.randomBelow(m_q), b0 = random.randomBelow(m_q);
            V x = m_a.mul(m_a.pow(m_g, a0), m_a.pow(m_h, b0));
            std::array<u64, kMultipliers> counts{};
            u64 sinceDp = 0;
            u64 reported = 0; // of the steps since the last distinguished point
            while (sinceDp < m_walkLimit) {
                const u64 hv = A::hash(x);
                const int j = static_cast<int>((hv >> 2) & (kMultipliers - 1));
                x = m_a.mul(x, m_mult[j]);
                ++counts[j];
                ++sinceDp;
                if (((A::hash(x) >> 8) & m_dpMask) != 0) {
                    // Distinguished points grow rare for large orders: look at the stop
                    // request and report progress on a clock of our own too.
                    if ((sinceDp & 0xffff) == 0) {
                        report(sinceDp - reported);
                        reported = sinceDp;
                        if (finished())
                            return;
                    }
                    continue;
                }
                report(sinceDp - reported);
                sinceDp = 0;
                reported = 0;
                const Step step = atDistinguished(x, a0, b0, counts);
                if (step == Step::Done || finished())
                    return;
                if (step == Step::Restart)
                    break;
            }
            if (sinceDp >= m_walkLimit)
                report(sinceDp - reported);
        }
    }

    void report(u64 steps) {
        const double before = m_steps.fetch_add(static_cast<double>(steps));
        const double total = before + static_cast<double>(steps);
        // The bar and the words beside it show one measure: the steps done of the 2^k that
        // the words name (held below the end, since a walk may need more).
        const unsigned long expectedBits = (m_q.bitLength() + 1) / 2;
        reportProgress(m_progress,
                       std::min(0.99, total / std::ldexp(1.0, static_cast<int>(expectedBits))));
        // The count beside it, at its first report and then every 2^20 steps or so: the
        // walks report far more often than anyone reads.
        constexpr double kStageEvery = 1 << 20;
        if (before == 0 || std::floor(total / kStageEvery) != std::floor(before / kStageEvery))
            m_progress.stage(kStageLogRho,
                             {m_q.bitLength(), static_cast<std::uint64_t>(total), expectedBits});
    }

    enum class Step { Continue, Restart, Done };

    // Records the point. A walk that meets its own point with the same exponents is caught
    // in a cycle that teaches nothing, and starts afresh.
    Step atDistinguished(const V& x, const Integer& a0, const Integer& b0,
                         const std::array<u64, kMultipliers>& counts) {
        Integer a = a0, b = b0, c;
        for (int j = 0; j < kMultipliers; ++j) {
            if (counts[j] == 0)
                continue;
            c = Integer::fromUnsigned(counts[j]);
            a += c * m_ea[j];
            b += c * m_eb[j];
        }
        a = bigint::mod(a, m_q);
        b = bigint::mod(b, m_q);
        std::lock_guard lock(m_mutex);
        if (m_done.load())
            return Step::Done;
        auto [it, inserted] = m_points.try_emplace(x, Point{a, b});
        if (inserted)
            return Step::Continue;
        if (it->second.b == b)
            return Step::Restart;
        // g^a h^b = g^a' h^b', so d = (a' - a) / (b - b') mod q.
        const Integer inv = numtheory::invMod(bigint::mod(b - it->second.b, m_q), m_q);
        const Integer d = bigint::mod((it->second.a - a) * inv, m_q);
        if (m_a.pow(m_g, d) == m_h) {
            m_answer = d;
            m_done.store(true);
            return Step::Done;
        }
        return Step::Restart;
    }

    const A& m_a;
    V m_g, m_h;
    Integer m_q;
    unsigned m_threads;
    const std::stop_token& m_stop;
    const ProgressFn& m_progress;
    u64 m_dpMask = 0;
    u64 m_walkLimit = 0;
    std::array<Integer, kMultipliers> m_ea, m_eb;
    std::array<V, kMultipliers> m_mult;
    std::mutex m_mutex;
    std::map<V, Point> m_points;
    std::atomic<bool> m_done{false};
    std::atomic<double> m_steps{0};
    Integer m_answer;
};

// Below this order a table of sqrt(q) entries is quicker than rho and small enough.
constexpr unsigned kBabyGiantBits = 36;
// Below this order one thread finishes before more would have started.
constexpr unsigned kThreadedRhoBits = 44;

// The bar beside a stage of index calculus: the share of that stage done, the same count as
// its words give (relations found of those needed, solver iterations of about how many).
// The elimination and the descent count nothing the bar could show; it stays where it was.
std::optional<double> indexCalculusFraction(const IndexCalculusProgress& s) {
    if (s.total == 0 ||
        (s.stage != IndexCalculusStage::Relations && s.stage != IndexCalculusStage::Solver))
        return std::nullopt;
    return std::min(1.0, static_cast<double>(s.done) / static_cast<double>(s.total));
}

void reportIndexCalculusStage(const ProgressFn& progress, const Integer& q,
                              const IndexCalculusProgress& s) {
    const std::uint64_t bits = q.bitLength();
    switch (s.stage) {
    case IndexCalculusStage::Relations:
        progress.stage(kStageLogRelations, {bits, s.done, s.total});
        return;
    case IndexCalculusStage::Elimination:
        progress.stage(kStageLogElimination, {bits, s.done, s.total});
        return;
    case IndexCalculusStage::Solver:
        progress.stage(kStageLogSolver, {bits, s.done, s.total});
        return;
    case IndexCalculusStage::Descent:
        progress.stage(kStageLogDescent, {bits, s.done});
        return;
    }
}

// Seconds per rho step on one core by the size of n, as measured on the reference machine:
// one Montgomery product of one or two words, or a product of the facility's integers.
double rhoStepSeconds(unsigned long nBits) {
    return nBits <= 64 ? 7e-9 : nBits <= 128 ? 13e-9 : 2e-7;
}

// Weighs rho against index calculus for one prime factor q of the order, by their expected
// times on `threads` cores. Rho's walks share the cores perfectly; of index calculus, the
// relations and the descent do, the solver runs on one.
FactorMethod chooseMethod(const Integer& n, const Integer& q, unsigned long k, unsigned threads) {
    FactorMethod m;
    m.prime = q;
    m.exponent = k;
    if (q.bitLength() <= kBabyGiantBits) {
        m.method = LogMethod::BabyStepGiantStep;
        m.reason = LogMethodReason::SmallFactor;
        return m;
    }
    const unsigned rhoThreads = q.bitLength() < kThreadedRhoBits ? 1 : threads;
    m.rhoSeconds = static_cast<double>(k) * 1.25 *
                   std::exp2(static_cast<double>(q.bitLength()) / 2) *
                   rhoStepSeconds(n.bitLength()) / rhoThreads;
    m.method = LogMethod::PollardRho;
    if (!IndexCalculus::covers(n, q)) {
        m.reason = LogMethodReason::OutsideIndexCalculus;
        return m;
    }
    const double oneCore = IndexCalculus::estimatedSeconds(n.bitLength());
    m.indexCalculusSeconds = oneCore * (0.4 + 0.6 / threads);
    if (m.indexCalculusSeconds < m.rhoSeconds) {
        m.method = LogMethod::IndexCalculus;
        m.reason = LogMethodReason::IndexCalculusQuicker;
    } else {
        m.reason = LogMethodReason::RhoQuicker;
    }
    return m;
}

// The logarithm of h to the base g, both of prime order q, by the method chosen for q.
// Index calculus keeps its factor base's logarithms in `ic` for the next digit of q^k; when
// it fails, rho takes over and the method says so.
template <class A>
std::optional<Integer> logPrimeOrder(const A& a, const typename A::Value& g,
                                     const typename A::Value& h, const Integer& n,
                                     FactorMethod& method, std::unique_ptr<IndexCalculus>& ic,
                                     unsigned threads, const std::stop_token& stop,
                                     const ProgressFn& progress, const ExponentStageFn& onStage) {
    const Integer& q = method.prime;
    if (h == a.one())
        return Integer(0);
    if (method.method == LogMethod::BabyStepGiantStep) {
        progress.stage(kStageLogBabyGiant, {q.bitLength()});
        return babyGiant(a, g, h, q, stop);
    }
    if (method.method == LogMethod::IndexCalculus) {
        if (!ic)
            ic = std::make_unique<IndexCalculus>(n, q, threads);
        auto d = ic->log(a.toInteger(g), a.toInteger(h), stop, [&](const IndexCalculusProgress& s) {
            if (const auto fraction = indexCalculusFraction(s))
                reportProgress(progress, *fraction);
            reportIndexCalculusStage(progress, q, s);
            if (onStage)
                onStage({&method, s});
        });
        if (d || stop.stop_requested())
            return d;
        method.method = LogMethod::PollardRho;
        method.reason = LogMethodReason::IndexCalculusFellThrough;
        if (onStage)
            onStage({&method, std::nullopt});
    }
    const unsigned useThreads = q.bitLength() < kThreadedRhoBits ? 1 : threads;
    RhoSolver<A> rho(a, g, h, q, useThreads, stop, progress);
    return rho.solve();
}

// ---------------------------------------------------------------------------------------
// Pohlig-Hellman for a prime n: the order of x from the factors of n - 1, then the
// logarithm modulo each prime power of that order, joined by the Chinese remainder theorem.

template <class A>
ExponentResult pohligHellman(const Integer& n, const Integer& x, const Integer& y,
                             const std::vector<Integer>& factors, unsigned threads,
                             bool allowIndexCalculus, const std::stop_token& stop,
                             const ProgressFn& progress, const ExponentStageFn& onStage) {
    const A a(n);
    using V = typename A::Value;
    const V g = a.from(x), h = a.from(y);

    // The order of x: n - 1 with each prime taken out for as long as the power stays 1.
    Integer order = n - 1, reduced;
    std::vector<std::pair<Integer, unsigned long>> powers; // q^k exactly dividing the order
    for (const Integer& q : factors) {
        unsigned long k = 0;
        Integer rest = order;
        while (mpz_divisible_p(rest.get(), q.get())) {
            mpz_divexact(rest.get(), rest.get(), q.get());
            ++k;
        }
        // order = rest * q^k; find the least j with x^(rest * q^j) = 1.
        unsigned long j = 0;
        Integer qj(1);
        while (j < k) {
            if (a.pow(g, rest * qj) == a.one())
                break;
            qj *= q;
            ++j;
        }
        order = rest * qj;
        if (j > 0)
            powers.emplace_back(q, j);
    }
    std::vector<FactorMethod> methods;
    for (const auto& [q, k] : powers) {
        methods.push_back(chooseMethod(n, q, k, threads));
        if (!allowIndexCalculus && methods.back().method == LogMethod::IndexCalculus) {
            methods.back().method = LogMethod::PollardRho;
            methods.back().reason = LogMethodReason::IndexCalculusFellThrough;
        }
    }
    const auto withMethods = [&methods, &order](ExponentResult r) {
        r.methods = methods;
        r.order = order;
        return r;
    };
    if (a.pow(h, order) != a.one())
        return withMethods(notFound()); // y is no power of x

    Integer e0(0); // the logarithm modulo order
    for (std::size_t f = 0; f < powers.size(); ++f) {
        const auto& [q, k] = powers[f];
        if (stop.stop_requested())
            return withMethods(stopped());
        FactorMethod& method = methods[f];
        if (onStage)
            onStage({&method, std::nullopt});
        std::unique_ptr<IndexCalculus> ic;
        const Integer qk = bigint::pow(q, k);
        const Integer cofactor = order / qk;
        const V gq = a.pow(g, cofactor), hq = a.pow(h, cofactor);
        const V gamma = a.pow(gq, bigint::pow(q, k - 1)); // of order q
        Integer e(0), qi(1);
        for (unsigned long i = 0; i < k; ++i) {
            // (gq^-e hq)^(q^(k-1-i)) lies in the subgroup of gamma.
            const V shifted = a.mul(a.pow(gq, bigint::mod(qk - e, qk)), hq);
            const V target = a.pow(shifted, bigint::pow(q, k - 1 - i));
            const auto d =
                logPrimeOrder(a, gamma, target, n, method, ic, threads, stop, progress, onStage);
            if (!d)
                return withMethods(stop.stop_requested() ? stopped() : notFound());
            e += *d * qi;
            qi *= q;
        }
        method.residue = e;
        // e0 = e (mod q^k), 0 elsewhere: add e * M * (M^-1 mod q^k).
        e0 += e * cofactor * numtheory::invMod(cofactor, qk);
    }
    e0 = bigint::mod(e0, order);
    // The smallest positive exponent; e = order for y = 1.
    Integer e = e0.isZero() ? order : e0;
    if (e > n - 2)
        return withMethods(notFound());
    return withMethods(found(std::move(e)));
}

// The exhaustive loop on machine words: the same steps as the facility's, a tenth the cost.
ExponentResult searchWord(u64 x, const Integer& yBig, u64 n, const std::stop_token& stop,
                          const ProgressFn& progress) {
    const u64 y = mpz_get_ui(yBig.get());
    const u64 last = n - 2;
    u64 q = 1;
    for (u64 e = 1; e <= last; ++e) {
        q = static_cast<u64>(static_cast<u128>(q) * x % n);
        if (q == y)
            return found(Integer::fromUnsigned(e));
        if ((e & 0xffff) == 0) {
            if (stop.stop_requested())
                return stopped();
            reportProgress(progress, static_cast<double>(e) / static_cast<double>(last));
        }
    }
    return notFound();
}

} // namespace

ExponentResult findExponentBySearch(const ExponentQuery& query, std::stop_token stop,
                                    const ProgressFn& progress) {
    const Integer& n = query.n;
    if (n <= 2)
        return notFound();
    const Integer last = n - 2;
    const double lastAsDouble = mpz_get_d(last.get());
    Integer q(1), e(1);
    for (; e <= last; ++e) {
        numtheory::mulModInPlace(q, query.x, n);
        if (q == query.y)
            return found(e);
        if (mpz_tstbit(e.get(), 0) == 0 && (mpz_getlimbn(e.get(), 0) & 0xffff) == 0) {
            if (stop.stop_requested())
                return stopped();
            reportProgress(progress, mpz_get_d(e.get()) / lastAsDouble);
        }
    }
    return notFound();
}

ExponentResult findExponent(const ExponentQuery& query, std::stop_token stop,
                            const ProgressFn& progress, unsigned threads) {
    const Integer& n = query.n;
    const Integer& y = query.y;
    // Every power lies in 0 ... n - 1, and n <= 2 leaves no exponent to try.
    if (n <= 2 || y < 0 || y >= n)
        return notFound();
    if (threads == 0)
        threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);

    // The preparations tell their stages; the bar is the logarithm's.
    const auto prime = isProbablePrime(n, stop, progress.part(0, 0));
    if (!prime)
        return stopped();
    const Integer x = bigint::mod(query.x, n);
    if (!*prime) {
        if (mpz_fits_ulong_p(n.get()))
            return searchWord(mpz_get_ui(x.get()), y, mpz_get_ui(n.get()), stop, progress);
        return findExponentBySearch(query, stop, progress);
    }
    // In a field only 0 reaches 0, and it does so at once.
    if (x.isZero() || y.isZero())
        return x.isZero() && y.isZero() ? found(Integer(1)) : notFound();

    std::optional<std::vector<Integer>> computed;
    const std::vector<Integer>* factors = query.factorsOfNMinusOne;
    if (factors == nullptr) {
        // Factoring is the first part of the work; the logarithm reports the rest.
        computed = distinctPrimeFactors(n - 1, stop, progress.part(0, 0));
        if (!computed)
            return stopped();
        factors = &*computed;
    }
    const auto solve = [&](bool allowIndexCalculus) {
        if (n.bitLength() <= 64)
            return pohligHellman<NativeArith<detail::Mont64>>(
                n, x, y, *factors, threads, allowIndexCalculus, stop, progress, query.onStage);
        if (n.bitLength() <= 128)
            return pohligHellman<NativeArith<detail::Mont128>>(
                n, x, y, *factors, threads, allowIndexCalculus, stop, progress, query.onStage);
        return pohligHellman<BigArith>(n, x, y, *factors, threads, allowIndexCalculus, stop,
                                       progress, query.onStage);
    };
    ExponentResult result = solve(true);
    // Every answer is checked before it is shown. One that fails can only come from
    // logarithms index calculus got wrong; the generic methods then answer alone.
    if (result.outcome == Outcome::Found && numtheory::powMod(x, result.exponent, n) != y) {
        const bool usedIndexCalculus =
            std::any_of(result.methods.begin(), result.methods.end(),
                        [](const FactorMethod& m) { return m.method == LogMethod::IndexCalculus; });
        result = usedIndexCalculus ? solve(false) : notFound();
        if (result.outcome == Outcome::Found && numtheory::powMod(x, result.exponent, n) != y)
            result = notFound();
    }
    if (result.outcome != Outcome::Stopped)
        result.factorsFound = std::move(computed);
    return result;
}

} // namespace ciphendo::numtheory
