// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic sieve over the whole range of sizes it takes, the shapes of number that
// trouble sieves (a factor in the factor base, a square factor, three factors), its stop and
// its count of relations; and the factoring that uses it, against GMP's primes.
#include "core/bigint/random_generator.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/quadratic_sieve.h"
#include "support/gmp_primes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using ciphendo::bigint::Integer;
namespace bigint = ciphendo::bigint;
namespace numtheory = ciphendo::numtheory;
namespace oracle = ciphendo::oracle;

namespace {

// A proper factor, as the sieve promises one.
void expectProperFactor(const Integer& n) {
    const auto f = numtheory::quadraticSieveFactor(n);
    ASSERT_TRUE(f.has_value()) << n;
    ASSERT_GT(*f, 1) << n;
    ASSERT_LT(*f, n) << n;
    EXPECT_TRUE(mpz_divisible_p(n.get(), f->get())) << *f << " does not divide " << n;
}

} // namespace

TEST(QuadraticSieveTest, SplitsTwoPrimesOfEverySizeItTakes) {
    // Balanced, and with one factor of 32 bits: the sieve's time and its polynomials depend
    // on the size of n only, its failures on the factors' shape.
    bigint::RandomGenerator generator(30);
    for (unsigned long bits = 60; bits <= numtheory::kQuadraticSieveMaxBits; bits += 3) {
        const long half = static_cast<long>(bits / 2);
        expectProperFactor(oracle::randomPrime(generator, half) *
                           oracle::randomPrime(generator, static_cast<long>(bits) - half));
        expectProperFactor(oracle::randomPrime(generator, 32) *
                           oracle::randomPrime(generator, static_cast<long>(bits) - 32));
    }
}

TEST(QuadraticSieveTest, SplitsTheShapesThatTroubleASieve) {
    bigint::RandomGenerator generator(31);
    const Integer p50 = oracle::randomPrime(generator, 50);
    const Integer cases[] = {
        Integer(4099) * oracle::randomPrime(generator, 90), // a factor the factor base may hold
        p50 * p50 * oracle::randomPrime(generator, 30),     // a square factor
        oracle::randomPrime(generator, 35) * oracle::randomPrime(generator, 35) *
            oracle::randomPrime(generator, 35), // three factors
    };
    for (const Integer& n : cases)
        expectProperFactor(n);
}

TEST(QuadraticSieveTest, CountsItsRelationsUpToWhatItNeedsAndStops) {
    bigint::RandomGenerator generator(32);
    const Integer n = oracle::randomPrime(generator, 60) * oracle::randomPrime(generator, 60);
    std::vector<std::pair<std::size_t, std::size_t>> counts;
    ASSERT_TRUE(numtheory::quadraticSieveFactor(n, {}, [&](std::size_t found, std::size_t needed) {
                    counts.emplace_back(found, needed);
                }).has_value());
    ASSERT_GE(counts.size(), 2u);
    EXPECT_EQ(counts.front().first, 0u);
    EXPECT_EQ(counts.back().first, counts.back().second);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));

    std::stop_source source;
    EXPECT_FALSE(
        numtheory::quadraticSieveFactor(n, source.get_token(), [&](std::size_t found, std::size_t) {
            if (found > 0)
                source.request_stop();
        }).has_value());
}

TEST(QuadraticSieveTest, FactoringOfTwoLargePrimesMatchesGmp) {
    // n - 1 of the generator test's hard case: 2 k q1 q2, q1 and q2 of 27 to 75 bits, which
    // rho's budget leaves to the sieve.
    bigint::RandomGenerator generator(33);
    for (long bits = 27; bits <= 75; bits += 4) {
        const Integer q1 = oracle::randomPrime(generator, bits);
        const Integer q2 = oracle::randomPrime(generator, bits);
        const Integer k = oracle::randomPrime(generator, 13);
        auto factors = numtheory::distinctPrimeFactors(Integer(2) * k * q1 * q2);
        ASSERT_TRUE(factors.has_value());
        std::vector<Integer> expected{Integer(2), k, q1, q2};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(*factors, expected) << bits << " bits";
    }
}
