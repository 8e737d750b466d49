// SPDX-License-Identifier: GPL-3.0-or-later
// "Find Exponent": the fast logarithm against the exhaustive loop it replaces.
#include "core/bigint/random_generator.h"
#include "core/numtheory/discrete_log.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/generator.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/progress_texts.h"
#include "support/gmp_primes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

using ciphendo::bigint::Integer;
namespace bigint = ciphendo::bigint;
namespace numtheory = ciphendo::numtheory;
using Outcome = numtheory::ExponentResult::Outcome;

namespace {

// The answer as text: the exponent, or "none".
std::string answer(const numtheory::ExponentResult& r) {
    EXPECT_NE(r.outcome, Outcome::Stopped);
    return r.outcome == Outcome::Found ? r.exponent.toDecimalString() : "none";
}

std::string fast(long x, long y, long n) {
    return answer(numtheory::findExponent({Integer(x), Integer(y), Integer(n)}, {}, {}, 1));
}

// The exhaustive loop (on machine words) run once for every y: first[y] is the smallest e in 1 ...
// n - 2 with x^e mod n = y, or 0 when there is none.
std::vector<long> firstExponents(long x, long n) {
    std::vector<long> first(static_cast<std::size_t>(std::max(n, 0L)) + 2, 0);
    long q = 1;
    for (long e = 1; e < n - 1; ++e) {
        q = q * x % n;
        if (first[q] == 0)
            first[q] = e;
    }
    return first;
}

// A prime n whose n - 1 is (product of `small`) * a prime of about `bits` bits * k.
Integer primeWithLargeFactor(long bits, std::uint32_t seed, Integer* largeFactor) {
    bigint::RandomGenerator generator(seed);
    for (;;) {
        Integer q = generator.randomBits(static_cast<unsigned long>(bits));
        mpz_setbit(q.get(), static_cast<mp_bitcnt_t>(bits - 1));
        mpz_nextprime(q.get(), q.get());
        for (long k = 2; k < 2000; k += 2) {
            const Integer n = q * k + 1;
            if (ciphendo::oracle::isPrime(n)) {
                *largeFactor = q;
                return n;
            }
        }
    }
}

Integer someGenerator(const Integer& n) {
    const auto factors = *numtheory::distinctPrimeFactors(n - 1);
    for (Integer g(2);; ++g)
        if (numtheory::isGenerator(g, n, factors))
            return g;
}

} // namespace

TEST(DiscreteLogTest, ClassroomCasesModuloSeven) {
    struct Case {
        long x, y, n;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {3, 6, 7, "3", "3^3 = 27 = 6"},
        {3, 3, 7, "1", "the first power"},
        {3, 2, 7, "2", "3^2 = 9 = 2"},
        {2, 1, 7, "3", "2 has order 3"},
        {3, 1, 7, "none", "only e = 6 = n - 1 gives 1, and it is not tried"},
        {3, 10, 7, "none", "y is not reduced"},
        {3, -1, 7, "none", "a negative y is never a residue"},
        {1, 5, 7, "none", "1 only reaches 1"},
        {1, 1, 7, "1", "1 reaches 1 at once"},
        {10, 6, 7, "3", "x is taken modulo n"},
        {-4, 6, 7, "3", "-4 = 3 (mod 7)"},
        {0, 0, 7, "1", "0 reaches 0 at once"},
        {7, 0, 7, "1", "a multiple of n is 0"},
        {0, 1, 7, "none", "0 never reaches 1"},
        {3, 0, 7, "none", "a unit never reaches 0"},
        {1, 1, 2, "none", "n = 2 leaves no exponent to try"},
        {1, 0, 1, "none", "n = 1"},
        {1, 0, 0, "none", "n = 0"},
        {1, 0, -5, "none", "a negative modulus"},
        {2, 4, 9, "2", "a composite modulus is searched"},
        {2, 1, 9, "6", "2 has order 6 modulo 9"},
        {3, 0, 9, "2", "3^2 = 0 (mod 9)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fast(c.x, c.y, c.n), c.expected) << c.why;
        const auto search =
            numtheory::findExponentBySearch({Integer(c.x), Integer(c.y), Integer(c.n)});
        EXPECT_EQ(answer(search), c.expected) << "exhaustive loop: " << c.why;
    }
}

TEST(DiscreteLogTest, AgreesWithTheExhaustiveLoopForEverySmallModulus) {
    // Every x and y below 100, then sampled x and y for every modulus up to 3000.
    std::mt19937 random(3);
    for (long n = 0; n < 3000; ++n) {
        std::vector<long> xs, ys;
        if (n < 100) {
            for (long v = -2; v < n + 2; ++v)
                xs.push_back(v), ys.push_back(v);
        } else {
            xs = {0, 1, 2, n - 1, n, n + 3, -1};
            for (int i = 0; i < 3; ++i)
                xs.push_back(static_cast<long>(random() % n));
            ys = {0, 1, n - 1, n};
            for (int i = 0; i < 5; ++i)
                ys.push_back(static_cast<long>(random() % n));
        }
        for (long x : xs) {
            const long residue = n > 0 ? ((x % n) + n) % n : 0;
            const std::vector<long> first =
                n > 0 ? firstExponents(residue, n) : std::vector<long>(4, 0);
            for (long y : ys) {
                const bool inRange = y >= 0 && y < n;
                const std::string expected =
                    inRange && first[y] != 0 ? std::to_string(first[y]) : "none";
                ASSERT_EQ(fast(x, y, n), expected) << "x = " << x << ", y = " << y << ", n = " << n;
            }
        }
    }
}

TEST(DiscreteLogTest, ExhaustiveLoopMatchesItsOneRunTable) {
    // The table above is the loop run for all y at once; the facility's loop must agree.
    for (long n = 3; n < 60; ++n)
        for (long x = 0; x < n; ++x) {
            const std::vector<long> first = firstExponents(x, n);
            for (long y = 0; y < n; ++y) {
                const auto r =
                    numtheory::findExponentBySearch({Integer(x), Integer(y), Integer(n)});
                ASSERT_EQ(answer(r), first[y] != 0 ? std::to_string(first[y]) : "none");
            }
        }
}

TEST(DiscreteLogTest, LargePrimesOnEveryArithmeticPath) {
    // Word-sized, two-word and big moduli; small prime orders (baby-step giant-step) and a
    // large one (rho). y = x^k gives the answer k mod ord(x), or ord(x) for k = 0.
    struct Case {
        long largeBits, extraBits;
        const char* why;
    };
    const Case cases[] = {
        {20, 0, "one word, baby-step giant-step"},
        {42, 0, "one word, rho"},
        {30, 60, "two words"},
        {44, 60, "two words, rho"},
        {30, 180, "beyond two words"},
    };
    for (const Case& c : cases) {
        Integer q;
        Integer n = primeWithLargeFactor(c.largeBits, 17, &q);
        if (c.extraBits > 0) {
            // Stretch n - 1 with small factors until n is prime again.
            const Integer base =
                (n - 1) * Integer::powerOfTwo(static_cast<unsigned long>(c.extraBits));
            for (long k = 1;; ++k) {
                const Integer candidate = base * (2 * k + 1) + 1;
                const auto factors = *numtheory::distinctPrimeFactors(candidate - 1);
                if (factors.back() == q && ciphendo::oracle::isPrime(candidate)) {
                    n = candidate;
                    break;
                }
            }
        }
        const Integer g = someGenerator(n);
        bigint::RandomGenerator random(23);
        for (int i = 0; i < 3; ++i) {
            const Integer k = random.randomBelow(n - 1);
            const Integer y = numtheory::powMod(g, k, n);
            const auto r = numtheory::findExponent({g, y, n});
            if (k.isZero())
                EXPECT_EQ(answer(r), "none") << c.why << ": 1 needs e = n - 1";
            else
                EXPECT_EQ(answer(r), k.toDecimalString()) << c.why;
        }
        // x = g^6 has order (n - 1) / gcd(6, n - 1): its answers are reduced modulo that.
        const Integer x = numtheory::powMod(g, Integer(6), n);
        Integer order;
        mpz_gcd_ui(order.get(), (n - 1).get(), 6);
        order = (n - 1) / order;
        const Integer k = random.randomBelow(n - 1);
        const auto r = numtheory::findExponent({x, numtheory::powMod(x, k, n), n});
        ASSERT_EQ(r.outcome, Outcome::Found) << c.why;
        EXPECT_EQ(r.exponent, k % order == 0 ? order : k % order) << c.why;
        ASSERT_TRUE(r.factorsFound.has_value());
        EXPECT_EQ(*r.factorsFound, *numtheory::distinctPrimeFactors(n - 1));
    }
}

TEST(DiscreteLogTest, StopEndsTheSearch) {
    std::stop_source source;
    source.request_stop();
    Integer q;
    const Integer n = primeWithLargeFactor(60, 5, &q);
    const auto r = numtheory::findExponent({Integer(2), Integer(3), n}, source.get_token());
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_FALSE(r.factorsFound.has_value());
    // A stop during the work for a 90-bit prime order ends it: index calculus for a field of
    // about 100 bits, and a rho walk, which would run for days, where the field is too large
    // for index calculus (a walk that never looked would hang the test: distinguished points
    // are far apart there).
    const Integer sieved = primeWithLargeFactor(90, 9, &q);
    Integer walked;
    for (long k = 1;; ++k) {
        walked = (sieved - 1) * Integer::powerOfTwo(100) * (2 * k + 1) + 1;
        if (ciphendo::oracle::isPrime(walked))
            break;
    }
    for (const Integer& large : {sieved, walked}) {
        // Stopped as soon as the method for the large factor says it is at work.
        std::stop_source later;
        const ciphendo::ProgressFn stopOnceUnderWay(
            {}, [&later](const ciphendo::ProgressStage& stage) {
                if (stage.text == numtheory::kStageLogRho ||
                    stage.text == numtheory::kStageLogRelations)
                    later.request_stop();
            });
        const auto walk = numtheory::findExponent({someGenerator(large), Integer(3), large},
                                                  later.get_token(), stopOnceUnderWay);
        EXPECT_EQ(walk.outcome, Outcome::Stopped) << large.bitLength() << " bits";
        ASSERT_FALSE(walk.methods.empty());
        EXPECT_EQ(walk.methods.back().method, large.bitLength() <= 160
                                                  ? numtheory::LogMethod::IndexCalculus
                                                  : numtheory::LogMethod::PollardRho);
    }
    // A composite modulus is searched step by step, and a stop ends that too.
    const auto s = numtheory::findExponent({Integer(2), Integer(3), Integer::powerOfTwo(80) + 1},
                                           source.get_token());
    EXPECT_EQ(s.outcome, Outcome::Stopped);
}

TEST(DiscreteLogTest, IndexCalculusTakesTheFactorsRhoCannotReach) {
    // n - 1 = k q with q of 62 bits: rho would take minutes, index calculus a fraction of a
    // second. The answers are the planted exponents, reduced modulo the order of x.
    Integer q;
    const Integer n = primeWithLargeFactor(62, 31, &q);
    const Integer g = someGenerator(n);
    bigint::RandomGenerator random(5);
    std::vector<numtheory::IndexCalculusStage> stages;
    numtheory::ExponentQuery query{g, Integer(), n};
    query.onStage = [&](const numtheory::ExponentStage& s) {
        ASSERT_NE(s.factor, nullptr);
        if (s.indexCalculus) {
            EXPECT_EQ(s.factor->prime, q);
            if (stages.empty() || stages.back() != s.indexCalculus->stage)
                stages.push_back(s.indexCalculus->stage);
        }
    };
    for (int i = 0; i < 2; ++i) {
        const Integer k = random.randomBelow(n - 2) + 1;
        query.y = numtheory::powMod(g, k, n);
        const auto r = numtheory::findExponent(query);
        ASSERT_EQ(r.outcome, Outcome::Found);
        EXPECT_EQ(r.exponent, k);
        ASSERT_FALSE(r.methods.empty());
        const numtheory::FactorMethod& m = r.methods.back();
        EXPECT_EQ(m.prime, q);
        EXPECT_EQ(m.method, numtheory::LogMethod::IndexCalculus);
        EXPECT_EQ(m.reason, numtheory::LogMethodReason::IndexCalculusQuicker);
        EXPECT_LT(m.indexCalculusSeconds, m.rhoSeconds);
    }
    using S = numtheory::IndexCalculusStage;
    EXPECT_EQ(stages.front(), S::Relations);
    EXPECT_EQ(stages.back(), S::Descent);

    // x of order (n - 1) / 2: odd powers of g are out of its reach, even ones are found.
    const Integer x = numtheory::powMod(g, Integer(2), n);
    const Integer order = (n - 1) / 2;
    EXPECT_EQ(answer(numtheory::findExponent({x, numtheory::powMod(g, Integer(12345), n), n})),
              "none");
    const Integer k = random.randomBelow(n - 1);
    const auto r = numtheory::findExponent({x, numtheory::powMod(x, k, n), n});
    ASSERT_EQ(r.outcome, Outcome::Found);
    EXPECT_EQ(r.exponent, k % order == 0 ? order : k % order);
    // y = 1: the smallest positive exponent is the order itself, below n - 1.
    EXPECT_EQ(answer(numtheory::findExponent({x, Integer(1), n})), order.toDecimalString());
}
