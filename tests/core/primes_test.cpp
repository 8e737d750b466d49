// SPDX-License-Identifier: GPL-3.0-or-later
// Primality, prime generation, factoring and the generator test.
#include "core/bigint/random_generator.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/generator.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/prime_search.h"
#include "core/numtheory/small_primes.h"
#include "support/collect_prime_factors.h"
#include "support/gmp_primes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using ciphendo::bigint::Integer;
namespace bigint = ciphendo::bigint;
namespace numtheory = ciphendo::numtheory;

namespace {

// Values are given as decimal text because many of them do not fit a built-in integer type.
Integer big(const char* decimal) {
    return Integer(std::string_view(decimal));
}

// Works on its own copy, so the caller's list keeps its order. It is needed for the reference
// lists, which come in the order of the recursion.
std::vector<Integer> sorted(std::vector<Integer> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Runs without a stop token, so a missing result is a failure. EXPECT is used because ASSERT
// cannot return from a function that has a result; the empty list then stands in, so that an
// absent value is not read.
std::vector<Integer> fastFactors(const Integer& m) {
    auto factors = numtheory::distinctPrimeFactors(m);
    EXPECT_TRUE(factors.has_value());
    return factors.value_or(std::vector<Integer>{});
}

// Dividing out every listed prime must leave 1, and every listed number must be prime.
void expectCompleteFactorization(const Integer& m, const std::vector<Integer>& factors) {
    Integer rest = m;
    for (const Integer& p : factors) {
        EXPECT_TRUE(ciphendo::oracle::isPrime(p)) << p;
        // mpz_remove divides out all powers of p at once and returns how many there were. For 12
        // and the list 2, 3 the rest goes 12, 3, 1. A prime listed twice fails here as well, since
        // the second pass finds nothing to remove.
        EXPECT_GT(mpz_remove(rest.get(), rest.get(), p.get()), 0u) << p << " does not divide " << m;
    }
    EXPECT_EQ(rest, 1) << "left unfactored from " << m;
}

} // namespace

TEST(PrimalityTest, KnownPrimesAndCompositesIncludingPseudoprimes) {
    struct Case {
        const char* n;
        bool prime;
        const char* why;
    };
    // The composites are chosen to pass weaker tests: Carmichael numbers satisfy Fermat's test for
    // each base coprime to them, and the strong pseudoprimes pass Miller-Rabin for the bases
    // named. A change that relies on a few fixed bases would fail on one of these rows.
    const Case cases[] = {
        {"2", true, "smallest prime"},
        {"3", true, "odd prime"},
        {"9", false, "odd square"},
        {"561", false, "Carmichael 3*11*17"},
        {"1105", false, "Carmichael"},
        {"1729", false, "Carmichael"},
        {"2047", false, "strong pseudoprime to base 2"},
        {"1000000007", true, "common modulus"},
        {"3215031751", false, "strong pseudoprime to bases 2, 3, 5, 7"},
        {"341550071728321", false, "strong pseudoprime to bases 2 ... 17"},
        {"3825123056546413051", false, "strong pseudoprime to bases 2 ... 23"},
        {"18446744073709551557", true, "largest 64-bit prime"},
        {"18446744073709551615", false, "2^64 - 1"},
        {"18446744073709551629", true, "smallest prime above 2^64"},
        {"618970019642690137449562111", true, "2^89 - 1"},
        {"170141183460469231731687303715884105727", true, "2^127 - 1"},
        {"1427247692705959880439315947500961989719490561", false, "(2^61 - 1)(2^89 - 1)"},
        {"1296198694153288947529", false, "Carmichael (6k+1)(12k+1)(18k+1), k = 1000051"},
        {"318665857834031151167461", false, "strong pseudoprime to bases 2 ... 37"},
    };
    for (const Case& c : cases) {
        const Integer n = big(c.n);
        EXPECT_EQ(numtheory::isProbablePrime(n).value(), c.prime) << c.n << " (" << c.why << ")";
        // The reference is asked as well, so a wrong entry in the table is not mistaken for an
        // error in the code under test.
        EXPECT_EQ(ciphendo::oracle::isPrime(n), c.prime) << c.n << " facility (" << c.why << ")";
    }
    for (long n : {-5L, 0L, 1L})
        EXPECT_FALSE(numtheory::isProbablePrime(Integer(n)).value()) << n;
}

TEST(PrimalityTest, WordTestAgreesWithTheFacility) {
    // Small numbers are checked without gaps, as 0, 1, 2 and the squares of small primes are the
    // likely edge cases. For 0 and 1 the n >= 2 condition gives the answer without asking the
    // reference.
    for (std::uint64_t n = 0; n < 20000; ++n)
        ASSERT_EQ(numtheory::isPrimeU64(n),
                  n >= 2 && ciphendo::oracle::isPrime(Integer::fromUnsigned(n)))
            << n;
    // A fixed seed draws the same numbers in each run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Setting the lowest bit avoids even numbers, which would test little. About one odd
        // number in 22 of this size is prime, so the 20000 draws hold many of both kinds.
        const std::uint64_t n = random() | 1;
        ASSERT_EQ(numtheory::isPrimeU64(n), ciphendo::oracle::isPrime(Integer::fromUnsigned(n)))
            << n;
    }
}

TEST(PrimalityTest, StopRequestedOnAHugeNumberEndsTheTest) {
    // A 40,000-bit odd number with no small factor takes seconds; a stop ends it at once.
    Integer n = Integer::powerOfTwo(40000) + 1;
    // Divides by each odd number from 3 to 1999. The composite divisors among them are redundant
    // but do no harm.
    auto hasSmallFactor = [](const Integer& v) {
        for (unsigned long p = 3; p < 2000; p += 2)
            if (mpz_divisible_ui_p(v.get(), p))
                return true;
        return false;
    };
    // A small factor could settle the question before the long part of the test begins. Steps of 2
    // keep n odd.
    while (hasSmallFactor(n))
        n += 2;
    std::stop_source source;
    // The stop is requested before the call, so the outcome does not depend on timing.
    source.request_stop();
    // No value means that no verdict was reached, which differs from a value of false, meaning
    // composite.
    EXPECT_FALSE(numtheory::isProbablePrime(n, source.get_token()).has_value());
}

TEST(PrimalityTest, ExtraStrongLucasTestPassesPrimesAndOnlyItsKnownPseudoprimes) {
    // The odd composites below 10^5 that pass the extra strong Lucas test (OEIS A217719,
    // and sympy's is_extra_strong_lucas_prp); none of them passes the base-2 test too.
    const std::vector<long> pseudoprimes{989,   3239,  5777,  10877, 27971, 29681,
                                         30739, 31631, 39059, 72389, 73919, 75077};
    std::vector<long> passed;
    for (long n = 3; n < 100000; n += 2) {
        const Integer v(n);
        // The empty stop token can never ask for a stop, so a value is expected and is read
        // directly.
        const bool lucas = *numtheory::detail::extraStrongLucasProbablePrime(v, {});
        const bool prime = ciphendo::oracle::isPrime(v);
        if (prime)
            ASSERT_TRUE(lucas) << n;
        else if (lucas) {
            passed.push_back(n);
            // This is what makes the two tests useful together: the composites that slip through
            // the Lucas test must be caught by the strong test to base 2.
            EXPECT_FALSE(*numtheory::detail::strongProbablePrime(v, Integer(2), {})) << n;
        }
    }
    // n only grows, so the list is collected in ascending order and the comparison fails on a
    // missing pseudoprime as well as an extra one.
    EXPECT_EQ(passed, pseudoprimes);
    // 2^521 - 1 is a Mersenne prime far above the word size, and the next number is the product of
    // two such primes, so both verdicts are checked on large values.
    EXPECT_TRUE(
        *numtheory::detail::extraStrongLucasProbablePrime(Integer::powerOfTwo(521) - 1, {}));
    EXPECT_FALSE(*numtheory::detail::extraStrongLucasProbablePrime(
        big("1427247692705959880439315947500961989719490561"), {}));
}

// The short list serves what it holds and the long one the rest; either starts with the first
// `count` odd primes. Counts: 6542 primes below 2^16 and 82025 below 2^20, 2 among them.
TEST(SmallPrimesTest, EveryCountGetsAListThatStartsWithThatManyPrimes) {
    // The lists leave out 2, hence 6541 rather than 6542.
    const auto& trial = numtheory::detail::trialOddPrimes();
    EXPECT_EQ(trial.size(), 6541u);
    EXPECT_EQ(trial.back(), 65521u);
    const auto& all = numtheory::detail::smallOddPrimes(numtheory::detail::kSmallOddPrimeCount);
    ASSERT_EQ(all.size(), numtheory::detail::kSmallOddPrimeCount);
    EXPECT_EQ(all.back(), 1048573u);
    // The counts sit on both sides of the switch: trial.size() is the most the short list can
    // serve, and one more needs the long list.
    for (std::size_t count : {std::size_t{0}, std::size_t{1}, trial.size(), trial.size() + 1,
                              numtheory::detail::kSmallOddPrimeCount}) {
        const auto& list = numtheory::detail::smallOddPrimes(count);
        // This must stop the test, because the comparison below would otherwise read past the end
        // of a list that is too short.
        ASSERT_GE(list.size(), count);
        EXPECT_TRUE(std::equal(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count),
                               all.begin()))
            << count;
    }
}

TEST(MakeBigPrimeTest, HasExactlyTheBitsAskedForAndIsPrime) {
    // The lengths sit on and beside 32, 64 and 128 bits, where shifts and word counts tend to go
    // wrong, and include 2, the shortest length that has a prime.
    for (long bits : {2L, 3L, 4L, 5L, 8L, 17L, 31L, 32L, 33L, 63L, 64L, 65L, 127L, 128L, 129L, 256L,
                      521L, 1024L}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            // The lengths stay below 7919, so no two pairs of seed and length start the generator
            // alike.
            bigint::RandomGenerator generator(seed * 7919 + static_cast<std::uint32_t>(bits));
            const auto p = numtheory::makeBigPrime(generator, bits);
            ASSERT_TRUE(p.has_value());
            // The length must match exactly: a prime one bit shorter would mean that the top bit
            // was not held at 1.
            EXPECT_EQ(p->bitLength(), static_cast<unsigned long>(bits)) << *p;
            EXPECT_TRUE(ciphendo::oracle::isPrime(*p)) << *p;
        }
    }
}

TEST(MakeBigPrimeTest, DrawsDifferentPrimesAndBothTwoBitPrimes) {
    std::vector<Integer> seen;
    bool two = false, three = false;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        bigint::RandomGenerator small(seed);
        const Integer p = *numtheory::makeBigPrime(small, 2);
        two = two || p == 2;
        three = three || p == 3;
        // A new generator is made because the two-bit search has already used up draws from the
        // first one.
        bigint::RandomGenerator generator(seed);
        seen.push_back(*numtheory::makeBigPrime(generator, 64));
    }
    EXPECT_TRUE(two && three);
    // std::unique compares neighbours only, so equal primes must first be brought side by side. If
    // it returns the end, there was no duplicate among the 40.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());

    // The same seed gives the same prime: the generator is the only source of chance.
    bigint::RandomGenerator a(99), b(99);
    // Two generators are needed: a second draw from the same one would continue its sequence and
    // could give a different prime.
    EXPECT_EQ(*numtheory::makeBigPrime(a, 512), *numtheory::makeBigPrime(b, 512));
}

TEST(MakeBigPrimeTest, StopsWhenAsked) {
    bigint::RandomGenerator generator(5);
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(numtheory::makeBigPrime(generator, 4096, source.get_token()).has_value());
}

TEST(CollectPrimeFactorsTest, ListsInTheOrderOfTheRecursion) {
    struct Case {
        long m;
        std::vector<long> list;
    };
    // Each prime is listed once, here from the largest down: 90 = 2 * 3 * 3 * 5 gives 5, 3, 2, and
    // 1024 gives a single 2.
    const Case cases[] = {
        {6, {3, 2}}, {42, {7, 3, 2}}, {1024, {2}}, {2, {2}}, {9, {3}}, {90, {5, 3, 2}},
    };
    for (const Case& c : cases) {
        std::vector<Integer> list;
        ciphendo::oracle::collectPrimeFactors(list, Integer(c.m));
        EXPECT_EQ(list, std::vector<Integer>(c.list.begin(), c.list.end())) << c.m;
    }
    std::vector<Integer> list;
    // The reference refuses 1, while distinctPrimeFactors() returns an empty list for it, so
    // comparisons between the two start at 2.
    EXPECT_THROW(ciphendo::oracle::collectPrimeFactors(list, Integer(1)), bigint::InvalidArgument);
}

TEST(FactoringTest, FindsTheSameSetAsTrialDivision) {
    EXPECT_TRUE(fastFactors(Integer(1)).empty());
    for (long m = 2; m < 6000; ++m) {
        std::vector<Integer> reference;
        ciphendo::oracle::collectPrimeFactors(reference, Integer(m));
        // Only the reference is sorted, so this also requires distinctPrimeFactors() to return its
        // primes in ascending order.
        ASSERT_EQ(fastFactors(Integer(m)), sorted(reference)) << m;
    }
    // n - 1 of random 40-bit primes: still within reach of trial division.
    bigint::RandomGenerator generator(11);
    for (int i = 0; i < 30; ++i) {
        const Integer n = *numtheory::makeBigPrime(generator, 40);
        std::vector<Integer> reference;
        ciphendo::oracle::collectPrimeFactors(reference, n - 1);
        ASSERT_EQ(fastFactors(n - 1), sorted(reference)) << n;
    }
}

TEST(FactoringTest, SplitsNumbersThatDefeatTrialDivision) {
    const Integer p40 = big("1099511627791");          // prime, 40 bits
    const Integer q40 = big("1099511627803");          // prime, 40 bits
    const Integer p64 = big("18446744073709551557");   // prime, 64 bits
    const Integer q64 = big("18446744073709551533");   // prime, 64 bits
    const Integer p70 = big("1180591620717411303449"); // prime, 70 bits
    const Integer m89 = big("618970019642690137449562111");
    const Integer cases[] = {
        p40 * q40,                   // two equal-sized word factors: rho
        p40 * p40,                   // a square within a word
        p64 * q64,                   // two 64-bit factors: ECM
        p70 * p70 * 2 * 3,           // a square above a word
        p40 * p40 * p40,             // a cube
        m89 * p40 * Integer(65537),  // a large prime cofactor
        Integer::powerOfTwo(127) - 2 // 2(2^126 - 1), many factors
    };
    // Completeness is checked by dividing out the factors, because the trial division used as a
    // reference elsewhere would take far too long here.
    for (const Integer& m : cases)
        expectCompleteFactorization(m, fastFactors(m));
}

TEST(FactoringTest, StopEndsAHardFactorization) {
    std::stop_source source;
    source.request_stop();
    // The two primes have 64 bits each, so division by small primes alone cannot finish the work
    // before the stop is noticed.
    const Integer hard = big("18446744073709551557") * big("18446744073709551533");
    EXPECT_FALSE(numtheory::distinctPrimeFactors(hard, source.get_token()).has_value());
}

TEST(GeneratorTest, VerdictsOfTheClassroomCases) {
    struct Case {
        long n, x;
        bool generator;
    };
    const Case cases[] = {
        {7, 3, true},
        {7, 2, false},
        {11, 2, true},
        {3, 2, true},
        {3, 1, false},
        {7, 10, true}, // 10 = 3 (mod 7)
        {7, 9, false}, // 9 = 2 (mod 7)
        {7, -4, true}, // -4 = 3 (mod 7)
        // 0 and the multiples of n have only the power 0, never every residue.
        {7, 0, false},
        {7, 7, false},
        {7, 14, false},
        {11, 22, false},
        // n = 2: n - 1 has no prime factor; 1 generates the one residue, 0 does not.
        {2, 1, true},
        {2, 3, true},
        {2, 0, false},
        {2, 2, false},
    };
    for (const Case& c : cases) {
        const Integer n(c.n);
        // For n = 2 the factor list of 1 is empty, so there is no power to test and the verdict
        // must come from x itself: 3 = 1 (mod 2) generates, while 2 = 0 does not.
        EXPECT_EQ(numtheory::isGenerator(Integer(c.x), n, fastFactors(n - 1)), c.generator)
            << "n = " << c.n << ", x = " << c.x;
    }
}

TEST(GeneratorTest, AgreesWithTheOrderOfEveryResidue) {
    for (long n = 3; n < 400; ++n) {
        // Composite n must be skipped: the order loop below would not end there for x that share a
        // factor with n. With n = 4 and x = 2 the powers are 2, 0, 0 and so on, without reaching
        // 1.
        if (!ciphendo::oracle::isPrime(Integer(n)))
            continue;
        const auto factors = fastFactors(Integer(n - 1));
        std::vector<Integer> reference;
        ciphendo::oracle::collectPrimeFactors(reference, Integer(n - 1));
        for (long x = 1; x < n; ++x) {
            long order = 1;
            // Multiplies by x until the power is 1 and counts the steps. For n = 7 and x = 2 the
            // powers are 2, 4, 1, so the order is 3 and not 6, and 2 is no generator. The products
            // stay below 400 * 400, well within a long.
            for (long p = x; p != 1; p = p * x % n)
                ++order;
            const bool viaFactors = numtheory::isGenerator(Integer(x), Integer(n), factors);
            ASSERT_EQ(viaFactors, order == n - 1) << "n = " << n << ", x = " << x;
            // The list order of the teaching version does not change the verdict.
            ASSERT_EQ(numtheory::isGenerator(Integer(x), Integer(n), reference), viaFactors);
        }
    }
}
