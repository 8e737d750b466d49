// SPDX-License-Identifier: GPL-3.0-or-later
// The self-initialising quadratic sieve. For kN (k a small multiplier that makes many small
// primes quadratic residues) it sieves the polynomials g(x) = ((A x + B)^2 - kN) / A over
// -M <= x < M for smooth values over a factor base of primes p with kN a square modulo p.
// Each A is a product of s factor-base primes, and each A serves 2^(s-1) values of B, one
// step of a Gray code apart, so that a new polynomial's roots cost one addition per prime.
// A value that is smooth but for one prime below a bound (a partial relation) is kept until
// a second one with the same prime pairs with it. (A x + B)^2 = A g(x) (mod N) for each
// relation; a set of relations whose products are squares, found by elimination over GF(2),
// gives X^2 = Z^2 (mod N), and gcd(X - Z, N) a factor half the time.
#include "core/numtheory/quadratic_sieve.h"

#include "core/numtheory/primality.h"
#include "core/numtheory/small_primes.h"
#include "core/numtheory/wide_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <unordered_map>
#include <vector>

namespace ciphendo::numtheory {

namespace {

using detail::u64;

std::uint32_t mulMod(std::uint32_t a, std::uint32_t b, std::uint32_t p) {
    return static_cast<std::uint32_t>(static_cast<u64>(a) * b % p);
}

std::uint32_t powMod(std::uint32_t base, std::uint32_t e, std::uint32_t p) {
    std::uint32_t r = 1 % p;
    while (e != 0) {
        if (e & 1)
            r = mulMod(r, base, p);
        base = mulMod(base, base, p);
        e >>= 1;
    }
    return r;
}

// a^-1 mod p for a not divisible by p.
std::uint32_t invMod(std::uint32_t a, std::uint32_t p) {
    std::int64_t r0 = p, r1 = a % p, s0 = 0, s1 = 1;
    while (r1 != 0) {
        const std::int64_t q = r0 / r1;
        std::tie(r0, r1) = std::make_pair(r1, r0 - q * r1);
        std::tie(s0, s1) = std::make_pair(s1, s0 - q * s1);
    }
    return static_cast<std::uint32_t>(s0 < 0 ? s0 + p : s0);
}

// A square root of the quadratic residue a modulo the odd prime p (Tonelli-Shanks).
std::uint32_t sqrtMod(std::uint32_t a, std::uint32_t p) {
    a %= p;
    if (a == 0)
        return 0;
    if (p % 4 == 3)
        return powMod(a, (p + 1) / 4, p);
    std::uint32_t q = p - 1;
    int s = 0;
    while ((q & 1) == 0) {
        q >>= 1;
        ++s;
    }
    std::uint32_t z = 2;
    while (powMod(z, (p - 1) / 2, p) != p - 1)
        ++z;
    std::uint32_t c = powMod(z, q, p), r = powMod(a, (q + 1) / 2, p), t = powMod(a, q, p);
    int m = s;
    while (t != 1) {
        int i = 0;
        for (std::uint32_t tt = t; tt != 1; tt = mulMod(tt, tt, p))
            ++i;
        std::uint32_t b = c;
        for (int j = 0; j < m - i - 1; ++j)
            b = mulMod(b, b, p);
        r = mulMod(r, b, p);
        c = mulMod(b, b, p);
        t = mulMod(t, c, p);
        m = i;
    }
    return r;
}

// Sizes by the bits of kN: primes in the factor base and half the sieve interval; between
// two rows the factor base grows in proportion. Tuned on products of two equal primes.
struct SizeRow {
    unsigned bits;
    std::uint32_t primes;
    std::uint32_t halfInterval;
};
constexpr std::array<SizeRow, 7> kSizes{{{64, 100, 16384},
                                         {80, 140, 16384},
                                         {96, 200, 32768},
                                         {112, 300, 32768},
                                         {128, 450, 32768},
                                         {144, 700, 32768},
                                         {160, 1000, 32768}}};
// The large prime of a partial relation stays below this many times the largest prime of
// the factor base.
constexpr std::uint32_t kLargePrimeMultiplier = 40;
// Primes below this are not sieved (they hit often and weigh little); the threshold allows
// for what they would have added.
constexpr std::uint32_t kSmallestSieved = 30;
constexpr double kSmallPrimeAllowance = 3.0; // bits
// Relations beyond the number of columns: each gives a dependency, each of which splits n
// with probability about one half.
constexpr std::size_t kExtraRelations = 40;

// Odd squarefree multipliers for the Knuth-Schroeppel choice.
constexpr std::array<std::uint32_t, 31> kMultipliers{1,  3,  5,  7,  11, 13, 15, 17, 19, 21, 23,
                                                     29, 31, 33, 35, 37, 39, 41, 43, 47, 51, 53,
                                                     55, 57, 59, 61, 65, 67, 69, 71, 73};

// The Jacobi symbol (a / m) for odd m > 0.
constexpr int jacobi(std::uint32_t a, std::uint32_t m) {
    int t = 1;
    a %= m;
    while (a != 0) {
        while (a % 2 == 0) {
            a /= 2;
            if (m % 8 == 3 || m % 8 == 5)
                t = -t;
        }
        std::swap(a, m);
        if (a % 4 == 3 && m % 4 == 3)
            t = -t;
        a %= m;
    }
    return m == 1 ? t : 0;
}

// (r / k) for every multiplier k and r < 74, so that (k / p) for a prime p is a lookup of
// p mod k by reciprocity.
constexpr std::uint32_t kResidueSpan = 74;
constexpr auto kMultiplierSymbols = [] {
    std::array<std::array<signed char, kResidueSpan>, kMultipliers.size()> table{};
    for (std::size_t m = 0; m < kMultipliers.size(); ++m)
        for (std::uint32_t r = 0; r < kResidueSpan; ++r)
            table[m][r] = static_cast<signed char>(jacobi(r, kMultipliers[m]));
    return table;
}();

// The multiplier k that maximises the expected contribution of the small primes to the
// values of the sieve, less the growth of the values by sqrt(k).
std::uint32_t chooseMultiplier(const bigint::Integer& n) {
    constexpr std::size_t kScoredPrimes = 300;
    const auto primes = detail::trialOddPrimes();
    std::array<double, kMultipliers.size()> score{};
    const std::uint32_t n8 = static_cast<std::uint32_t>(mpz_fdiv_ui(n.get(), 8));
    for (std::size_t m = 0; m < kMultipliers.size(); ++m) {
        const std::uint32_t k = kMultipliers[m];
        score[m] = -0.5 * std::log(static_cast<double>(k));
        const std::uint32_t kn8 = k * n8 % 8;
        score[m] += (kn8 == 1 ? 2.0 : kn8 == 5 ? 1.0 : 0.5) * std::log(2.0);
    }
    for (std::size_t i = 0; i < kScoredPrimes && i < primes.size(); ++i) {
        const std::uint32_t p = primes[i];
        const int np = mpz_kronecker_ui(n.get(), p);
        if (np == 0)
            continue; // p divides n: the factor base finds it
        const double lp = std::log(static_cast<double>(p));
        for (std::size_t m = 0; m < kMultipliers.size(); ++m) {
            const std::uint32_t k = kMultipliers[m];
            if (k % p == 0) {
                score[m] += lp / p;
                continue;
            }
            // (k / p) = (p / k) (-1)^((k-1)/2 (p-1)/2) for odd coprime k and p.
            int kp = k == 1 ? 1 : kMultiplierSymbols[m][p % k];
            if (k % 4 == 3 && p % 4 == 3)
                kp = -kp;
            if (kp * np == 1)
                score[m] += 2 * lp / (p - 1);
        }
    }
    return kMultipliers[static_cast<std::size_t>(std::max_element(score.begin(), score.end()) -
                                                 score.begin())];
}

struct FactorBasePrime {
    std::uint32_t p;
    std::uint32_t root;  // a square root of kN modulo p
    std::uint32_t magic; // ceil(2^32 / p), for a quick remainder
    uint8_t log;         // log2 p, rounded
    bool dividesK;
};

// One relation: (A x + B)^2 = product of its factor-base primes (index 0: the sign -1)
// times `large`, modulo n.
struct Relation {
    bigint::Integer y;
    std::vector<std::uint32_t> factors; // indices into the factor base, repeated by multiplicity
    u64 large = 1;
};

class Sieve {
public:
    Sieve(const bigint::Integer& n, std::stop_token stop, const SieveProgressFn& progress)
        : m_n(n), m_stop(std::move(stop)), m_progress(progress) {}

    std::optional<std::vector<bigint::Integer>> run() {
        m_k = chooseMultiplier(m_n);
        mpz_mul_ui(m_kn.get(), m_n.get(), m_k);
        const unsigned bits = static_cast<unsigned>(mpz_sizeinbase(m_kn.get(), 2));
        chooseSizes(bits);
        if (const std::uint32_t f = buildFactorBase(); f != 0)
            return splitOff(f);
        m_largeBound = static_cast<u64>(m_base.back().p) * kLargePrimeMultiplier;
        const double logMax = std::log2(static_cast<double>(m_half)) + 0.5 * bits - 0.5;
        const double threshold =
            logMax - std::log2(static_cast<double>(m_largeBound)) - kSmallPrimeAllowance;
        m_init = static_cast<uint8_t>(128 - std::clamp(static_cast<int>(threshold), 1, 100));
        m_sieve.assign(2 * static_cast<std::size_t>(m_half) + 8, 0);
        m_needed = m_base.size() + kExtraRelations;
        chooseAShape(bits);
        if (m_progress)
            m_progress(0, m_needed);

        while (m_usable.size() < m_needed) {
            if (m_stop.stop_requested())
                return std::nullopt;
            if (const u64 f = newA(); f != 0)
                return splitOff(f);
            if (m_exhausted)
                return std::vector<bigint::Integer>{m_n};
            const std::uint32_t polys = 1u << (m_s - 1);
            for (std::uint32_t i = 0; i < polys && m_usable.size() < m_needed; ++i) {
                if (i > 0)
                    nextB(i);
                if (const u64 f = sievePolynomial(); f != 0)
                    return splitOff(f);
            }
            if (m_progress)
                m_progress(std::min(m_usable.size(), m_needed), m_needed);
            if (m_stop.stop_requested())
                return std::nullopt;
        }
        return combine();
    }

private:
    // n as f and n / f, for a prime f that divides it.
    std::vector<bigint::Integer> splitOff(u64 f) const {
        std::vector<bigint::Integer> parts{bigint::Integer::fromUnsigned(f), bigint::Integer()};
        mpz_divexact(parts[1].get(), m_n.get(), parts[0].get());
        return parts;
    }

    // Splits the parts by a factor g of n: each part becomes its gcd with g and the rest.
    // Returns whether any part split.
    static bool refine(std::vector<bigint::Integer>& parts, const bigint::Integer& g) {
        bool split = false;
        bigint::Integer d;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            mpz_gcd(d.get(), parts[i].get(), g.get());
            if (mpz_cmp_ui(d.get(), 1) == 0 || d == parts[i])
                continue;
            bigint::Integer rest;
            mpz_divexact(rest.get(), parts[i].get(), d.get());
            parts[i] = d;
            parts.push_back(std::move(rest));
            split = true;
        }
        return split;
    }

    bool allPrime(const std::vector<bigint::Integer>& parts) const {
        return std::all_of(parts.begin(), parts.end(), [this](const bigint::Integer& p) {
            return isProbablePrime(p, m_stop).value_or(false);
        });
    }

    void chooseSizes(unsigned bits) {
        const SizeRow* lo = &kSizes.front();
        const SizeRow* hi = &kSizes.front();
        for (const SizeRow& row : kSizes) {
            if (row.bits <= bits)
                lo = &row;
            if (row.bits >= bits) {
                hi = &row;
                break;
            }
            hi = &row;
        }
        double primes = lo->primes;
        if (hi->bits > lo->bits)
            primes += (static_cast<double>(bits) - lo->bits) * (hi->primes - lo->primes) /
                      (hi->bits - lo->bits);
        else if (bits > hi->bits) // beyond the table
            primes = hi->primes * std::pow(1.5, (bits - hi->bits) / 16.0);
        m_primesWanted = static_cast<std::uint32_t>(primes);
        m_half = lo->halfInterval;
    }

    // Returns a prime of the factor base that divides n, if one does (0 otherwise).
    std::uint32_t buildFactorBase() {
        m_base.push_back({0, 0, 0, 0, false});               // the sign
        m_base.push_back({2, 1, 1u << 31, 1, m_k % 2 == 0}); // never sieved
        for (std::uint32_t p : detail::trialOddPrimes()) {
            if (m_base.size() >= m_primesWanted)
                break;
            if (mpz_divisible_ui_p(m_n.get(), p))
                return p;
            const std::uint32_t r = static_cast<std::uint32_t>(mpz_fdiv_ui(m_kn.get(), p));
            const bool dividesK = r == 0;
            if (!dividesK && powMod(r, (p - 1) / 2, p) != 1)
                continue;
            const std::uint32_t magic = static_cast<std::uint32_t>(((u64{1} << 32) + p - 1) / p);
            m_base.push_back({p, dividesK ? 0 : sqrtMod(r, p), magic,
                              static_cast<uint8_t>(std::lround(std::log2(p))), dividesK});
        }
        const std::size_t size = m_base.size();
        m_bits.assign(size, 0.0);
        for (std::size_t j = 1; j < size; ++j)
            m_bits[j] = std::log2(static_cast<double>(m_base[j].p));
        m_root1.assign(size, 0);
        m_root2.assign(size, 0);
        m_ainv.assign(size, 0);
        m_inA.assign(size, false);
        return 0;
    }

    // How many primes make up A, and the range of the factor base they come from.
    void chooseAShape(unsigned bits) {
        // A is near sqrt(2 kN) / M, so that the values at the ends and the middle of the
        // interval are of one size.
        m_aBits = 0.5 * (bits + 1) - std::log2(static_cast<double>(m_half));
        const double top = std::log2(static_cast<double>(m_base.back().p));
        m_s = std::max(1, static_cast<int>(std::ceil(m_aBits / (top - 1.0))));
        // Primes around the size that makes s of them A; at least a few to pick from.
        const double want = std::exp2(m_aBits / m_s);
        m_aLo = 2;
        while (m_aLo + 1 < m_base.size() && m_base[m_aLo].p < want / 1.6)
            ++m_aLo;
        m_aHi = m_aLo;
        while (m_aHi < m_base.size() && m_base[m_aHi].p < want * 1.6)
            ++m_aHi;
        while (m_aHi - m_aLo < 2u * static_cast<unsigned>(m_s) + 6 &&
               (m_aLo > 2 || m_aHi < m_base.size())) {
            if (m_aLo > 2)
                --m_aLo;
            if (m_aHi < m_base.size())
                ++m_aHi;
        }
        m_bl.assign(static_cast<std::size_t>(m_s), bigint::Integer());
        m_bainv.assign(static_cast<std::size_t>(m_s) * m_base.size(), 0);
        m_sign.assign(static_cast<std::size_t>(m_s), 1);
    }

    // A new A and its first B, with every root; a prime factor of n if one turns up.
    u64 newA() {
        for (std::uint32_t q : m_aIndices)
            m_inA[q] = false;
        std::vector<std::uint32_t> pick;
        std::vector<std::pair<double, std::uint32_t>> last;
        for (int attempt = 0;; ++attempt) {
            if (attempt == 4096) { // no new A of any shape near this size
                m_exhausted = true;
                return 0;
            }
            if (attempt > 0 && attempt % 64 == 0) {
                // Every A of this shape may be used: widen the range drawn from.
                m_aLo = std::max<std::uint32_t>(2, m_aLo > 4 ? m_aLo - 2 : 2);
                m_aHi = std::min(static_cast<std::uint32_t>(m_base.size()), m_aHi + 2);
            }
            pick.clear();
            bigint::Integer a(1);
            std::uniform_int_distribution<std::uint32_t> draw(m_aLo, m_aHi - 1);
            while (pick.size() + 1 < static_cast<std::size_t>(m_s)) {
                const std::uint32_t q = draw(m_random);
                if (m_base[q].dividesK || std::find(pick.begin(), pick.end(), q) != pick.end())
                    continue;
                pick.push_back(q);
                mpz_mul_ui(a.get(), a.get(), m_base[q].p);
            }
            // The last prime brings A nearest its target: the nearest whose A is new.
            const double have = pick.empty() ? 0.0 : std::log2(mpz_get_d(a.get()));
            const double want = m_aBits - have; // in bits
            last.clear();
            for (std::uint32_t q = 2; q < m_base.size(); ++q)
                if (!m_base[q].dividesK && std::find(pick.begin(), pick.end(), q) == pick.end())
                    last.emplace_back(std::fabs(m_bits[q] - want), q);
            std::sort(last.begin(), last.end());
            bool found = false;
            for (std::size_t c = 0; c < last.size() && !found; ++c) {
                std::vector<std::uint32_t> candidate = pick;
                candidate.push_back(last[c].second);
                std::sort(candidate.begin(), candidate.end());
                if (m_usedA.insert(candidate).second) {
                    mpz_mul_ui(a.get(), a.get(), m_base[last[c].second].p);
                    pick = std::move(candidate);
                    found = true;
                }
            }
            if (found) {
                m_a = std::move(a);
                break;
            }
        }
        m_aIndices = pick;
        for (std::uint32_t q : m_aIndices)
            m_inA[q] = true;

        // B_l = (A / q_l) * gamma_l, gamma_l = sqrt(kN) (A / q_l)^-1 mod q_l, the smaller one.
        m_b = 0;
        bigint::Integer aq;
        for (int l = 0; l < m_s; ++l) {
            const FactorBasePrime& q = m_base[m_aIndices[static_cast<std::size_t>(l)]];
            mpz_divexact_ui(aq.get(), m_a.get(), q.p);
            std::uint32_t gamma = mulMod(
                q.root, invMod(static_cast<std::uint32_t>(mpz_fdiv_ui(aq.get(), q.p)), q.p), q.p);
            if (gamma > q.p / 2)
                gamma = q.p - gamma;
            mpz_mul_ui(m_bl[static_cast<std::size_t>(l)].get(), aq.get(), gamma);
            mpz_add(m_b.get(), m_b.get(), m_bl[static_cast<std::size_t>(l)].get());
            m_sign[static_cast<std::size_t>(l)] = 1;
        }
        const std::size_t size = m_base.size();
        for (std::size_t j = 2; j < size; ++j) {
            const FactorBasePrime& f = m_base[j];
            if (m_inA[j] || f.dividesK)
                continue;
            const std::uint32_t ainv =
                invMod(static_cast<std::uint32_t>(mpz_fdiv_ui(m_a.get(), f.p)), f.p);
            m_ainv[j] = ainv;
            for (int l = 0; l < m_s; ++l)
                m_bainv[static_cast<std::size_t>(l) * size + j] =
                    mulMod(mulMod(2,
                                  static_cast<std::uint32_t>(
                                      mpz_fdiv_ui(m_bl[static_cast<std::size_t>(l)].get(), f.p)),
                                  f.p),
                           ainv, f.p);
            const std::uint32_t b = static_cast<std::uint32_t>(mpz_fdiv_ui(m_b.get(), f.p));
            const std::uint32_t shift = m_half % f.p;
            // x = ainv (+-t - B); the sieve's index is x + M.
            m_root1[j] = (mulMod(ainv, (f.root + f.p - b) % f.p, f.p) + shift) % f.p;
            m_root2[j] = (mulMod(ainv, (2 * f.p - f.root - b) % f.p, f.p) + shift) % f.p;
        }
        return 0;
    }

    // The B of polynomial i of this A (Gray code order): one B_l changes sign.
    void nextB(std::uint32_t i) {
        const std::size_t l = static_cast<std::size_t>(__builtin_ctz(i)) + 1;
        const std::size_t size = m_base.size();
        const std::uint32_t* delta = &m_bainv[l * size];
        const bool wasPlus = m_sign[l] > 0;
        bigint::Integer twice;
        mpz_mul_2exp(twice.get(), m_bl[l].get(), 1);
        if (wasPlus)
            mpz_sub(m_b.get(), m_b.get(), twice.get());
        else
            mpz_add(m_b.get(), m_b.get(), twice.get());
        m_sign[l] = -m_sign[l];
        for (std::size_t j = 2; j < size; ++j) {
            const std::uint32_t p = m_base[j].p;
            const std::uint32_t d = wasPlus ? delta[j] : p - delta[j];
            std::uint32_t r1 = m_root1[j] + d, r2 = m_root2[j] + d;
            m_root1[j] = r1 >= p ? r1 - p : r1;
            m_root2[j] = r2 >= p ? r2 - p : r2;
        }
    }

    // Sieves the current polynomial and keeps its relations; a prime factor of n if a large
    // prime turns out to be one.
    u64 sievePolynomial() {
        const std::uint32_t size = 2 * m_half;
        uint8_t* s = m_sieve.data();
        std::memset(s, m_init, size);
        for (std::size_t j = 2; j < m_base.size(); ++j) {
            const FactorBasePrime& f = m_base[j];
            if (f.p < kSmallestSieved || m_inA[j] || f.dividesK)
                continue;
            const uint8_t lp = f.log;
            const std::uint32_t p = f.p;
            std::uint32_t a = std::min(m_root1[j], m_root2[j]),
                          b = std::max(m_root1[j], m_root2[j]);
            while (b < size) {
                s[a] += lp;
                s[b] += lp;
                a += p;
                b += p;
            }
            if (a < size)
                s[a] += lp;
        }
        constexpr u64 kHigh = 0x8080808080808080ull;
        for (std::uint32_t i = 0; i < size; i += 8) {
            u64 word;
            std::memcpy(&word, s + i, 8);
            if ((word & kHigh) == 0)
                continue;
            for (std::uint32_t k = 0; k < 8; ++k)
                if (s[i + k] & 0x80)
                    if (const u64 f = check(i + k); f != 0)
                        return f;
        }
        return 0;
    }

    // Divides the value at sieve index i over the factor base and keeps what is smooth.
    u64 check(std::uint32_t i) {
        const long x = static_cast<long>(i) - static_cast<long>(m_half);
        Relation rel;
        mpz_mul_si(rel.y.get(), m_a.get(), x);
        mpz_add(rel.y.get(), rel.y.get(), m_b.get());
        mpz_mul(m_value.get(), rel.y.get(), rel.y.get());
        mpz_sub(m_value.get(), m_value.get(), m_kn.get());
        mpz_divexact(m_value.get(), m_value.get(), m_a.get());
        if (mpz_sgn(m_value.get()) == 0)
            return 0;
        if (mpz_sgn(m_value.get()) < 0) {
            rel.factors.push_back(0);
            mpz_neg(m_value.get(), m_value.get());
        }
        const unsigned long twos = mpz_scan1(m_value.get(), 0);
        mpz_tdiv_q_2exp(m_value.get(), m_value.get(), twos);
        rel.factors.insert(rel.factors.end(), twos, 1);
        for (std::size_t j = 2; j < m_base.size(); ++j) {
            const FactorBasePrime& f = m_base[j];
            bool divides;
            if (m_inA[j] || f.dividesK) {
                divides = mpz_divisible_ui_p(m_value.get(), f.p) != 0;
            } else {
                std::int64_t r =
                    static_cast<std::int64_t>(i) -
                    static_cast<std::int64_t>((static_cast<u64>(i) * f.magic) >> 32) * f.p;
                if (r < 0)
                    r += f.p;
                divides = r == m_root1[j] || r == m_root2[j];
            }
            if (!divides)
                continue;
            while (mpz_divisible_ui_p(m_value.get(), f.p)) {
                mpz_divexact_ui(m_value.get(), m_value.get(), f.p);
                rel.factors.push_back(static_cast<std::uint32_t>(j));
            }
            if (mpz_cmp_ui(m_value.get(), 1) == 0)
                break;
        }
        for (std::uint32_t q : m_aIndices)
            rel.factors.push_back(q);
        if (mpz_cmp_ui(m_value.get(), 1) == 0) {
            m_relations.push_back(std::move(rel));
            m_usable.push_back({m_relations.size() - 1, kNone});
            return 0;
        }
        if (mpz_cmp_ui(m_value.get(), m_largeBound) >= 0)
            return 0;
        const u64 large = mpz_get_ui(m_value.get());
        if (mpz_divisible_ui_p(m_n.get(), large))
            return large;
        rel.large = large;
        m_relations.push_back(std::move(rel));
        const auto [it, inserted] = m_partials.try_emplace(large, m_relations.size() - 1);
        if (!inserted)
            m_usable.push_back({it->second, m_relations.size() - 1});
        return 0;
    }

    // Elimination over GF(2), then the square roots of the dependencies it finds.
    std::optional<std::vector<bigint::Integer>> combine() {
        const std::size_t cols = m_base.size();
        const std::size_t rows = m_usable.size();
        const std::size_t cw = (cols + 63) / 64;
        const std::size_t width = cw + (rows + 63) / 64;
        std::vector<u64> m(rows * width, 0);
        for (std::size_t r = 0; r < rows; ++r) {
            u64* row = &m[r * width];
            for (std::size_t part : {m_usable[r].first, m_usable[r].second}) {
                if (part == kNone)
                    continue;
                for (std::uint32_t c : m_relations[part].factors)
                    row[c / 64] ^= u64{1} << (c % 64);
            }
            row[cw + r / 64] |= u64{1} << (r % 64);
        }
        std::vector<char> pivot(rows, 0);
        for (std::size_t c = 0; c < cols; ++c) {
            const std::size_t word = c / 64;
            const u64 bit = u64{1} << (c % 64);
            std::size_t p = rows;
            for (std::size_t r = 0; r < rows; ++r)
                if (!pivot[r] && (m[r * width + word] & bit)) {
                    p = r;
                    break;
                }
            if (p == rows)
                continue;
            pivot[p] = 1;
            const u64* source = &m[p * width];
            for (std::size_t r = 0; r < rows; ++r) {
                if (pivot[r] || !(m[r * width + word] & bit))
                    continue;
                u64* target = &m[r * width];
                for (std::size_t w = word; w < width; ++w)
                    target[w] ^= source[w];
            }
        }
        std::vector<std::uint32_t> counts(cols);
        bigint::Integer x, z, g, power;
        std::vector<bigint::Integer> parts{m_n};
        for (std::size_t r = 0; r < rows; ++r) {
            if (pivot[r])
                continue;
            if (m_stop.stop_requested())
                return std::nullopt;
            std::fill(counts.begin(), counts.end(), 0);
            x = 1;
            z = 1;
            const u64* history = &m[r * width + cw];
            for (std::size_t u = 0; u < rows; ++u) {
                if (!(history[u / 64] & (u64{1} << (u % 64))))
                    continue;
                for (std::size_t part : {m_usable[u].first, m_usable[u].second}) {
                    if (part == kNone)
                        continue;
                    const Relation& rel = m_relations[part];
                    mpz_mul(x.get(), x.get(), rel.y.get());
                    mpz_mod(x.get(), x.get(), m_n.get());
                    for (std::uint32_t c : rel.factors)
                        ++counts[c];
                }
                if (m_usable[u].second != kNone) {
                    mpz_mul_ui(z.get(), z.get(), m_relations[m_usable[u].first].large);
                    mpz_mod(z.get(), z.get(), m_n.get());
                }
            }
            for (std::size_t c = 1; c < cols; ++c) {
                if (counts[c] < 2)
                    continue;
                mpz_set_ui(power.get(), m_base[c].p);
                mpz_powm_ui(power.get(), power.get(), counts[c] / 2, m_n.get());
                mpz_mul(z.get(), z.get(), power.get());
                mpz_mod(z.get(), z.get(), m_n.get());
            }
            mpz_sub(g.get(), x.get(), z.get());
            mpz_gcd(g.get(), g.get(), m_n.get());
            if (refine(parts, g) && allPrime(parts))
                break;
        }
        if (m_stop.stop_requested())
            return std::nullopt;
        return parts;
    }

    static constexpr std::size_t kNone = ~std::size_t{0};

    const bigint::Integer& m_n;
    std::stop_token m_stop;
    const SieveProgressFn& m_progress;
    std::uint32_t m_k = 1;
    bigint::Integer m_kn;
    std::uint32_t m_primesWanted = 0;
    std::uint32_t m_half = 0;
    u64 m_largeBound = 0;
    uint8_t m_init = 0;
    std::size_t m_needed = 0;
    std::vector<FactorBasePrime> m_base;
    std::vector<double> m_bits; // log2 of each prime
    std::vector<std::uint32_t> m_root1, m_root2, m_ainv;
    std::vector<bool> m_inA;
    std::vector<uint8_t> m_sieve;

    double m_aBits = 0;
    int m_s = 1;
    std::uint32_t m_aLo = 2, m_aHi = 2;
    std::mt19937 m_random{12345}; // a fixed walk: the same number is sieved the same way
    std::set<std::vector<std::uint32_t>> m_usedA;
    bool m_exhausted = false;
    std::vector<std::uint32_t> m_aIndices;
    bigint::Integer m_a, m_b;
    std::vector<bigint::Integer> m_bl;
    std::vector<std::uint32_t> m_bainv; // 2 B_l A^-1 mod p, for each l and prime
    std::vector<int> m_sign;

    bigint::Integer m_value;
    std::vector<Relation> m_relations;
    std::unordered_map<u64, std::size_t> m_partials;
    // Full relations (second: kNone) and pairs of partials with the same large prime.
    std::vector<std::pair<std::size_t, std::size_t>> m_usable;
};

} // namespace

std::optional<std::vector<bigint::Integer>> quadraticSieveSplit(const bigint::Integer& n,
                                                                std::stop_token stop,
                                                                const SieveProgressFn& progress) {
    Sieve sieve(n, std::move(stop), progress);
    return sieve.run();
}

} // namespace ciphendo::numtheory
