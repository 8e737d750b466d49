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

// Parts above 1, pairwise coprime, whose product is n: at least two, and all `primes` of
// them prime when n has that many prime factors.
std::vector<Integer> expectSplit(const Integer& n, std::size_t primes = 0) {
    const auto parts = numtheory::quadraticSieveSplit(n);
    EXPECT_TRUE(parts.has_value()) << n;
    if (!parts)
        return {};
    EXPECT_GE(parts->size(), 2u) << n;
    Integer product(1);
    for (std::size_t i = 0; i < parts->size(); ++i) {
        EXPECT_GT((*parts)[i], 1) << n;
        product = product * (*parts)[i];
        for (std::size_t j = 0; j < i; ++j) {
            Integer g;
            mpz_gcd(g.get(), (*parts)[i].get(), (*parts)[j].get());
            EXPECT_EQ(g, 1) << (*parts)[i] << " and " << (*parts)[j] << " of " << n;
        }
    }
    EXPECT_EQ(product, n);
    if (primes > 0) {
        EXPECT_EQ(parts->size(), primes) << n;
        for (const Integer& p : *parts)
            EXPECT_TRUE(oracle::isPrime(p)) << p << " of " << n;
    }
    return *parts;
}

} // namespace

TEST(QuadraticSieveTest, SplitsTwoPrimesOfEverySizeItTakes) {
    // Balanced, and with one factor of 32 bits: the sieve's time and its polynomials depend
    // on the size of n only, its failures on the factors' shape.
    bigint::RandomGenerator generator(30);
    for (unsigned long bits = 60; bits <= numtheory::kQuadraticSieveMaxBits; bits += 3) {
        const long half = static_cast<long>(bits / 2);
        expectSplit(oracle::randomPrime(generator, half) *
                        oracle::randomPrime(generator, static_cast<long>(bits) - half),
                    2);
        expectSplit(oracle::randomPrime(generator, 32) *
                        oracle::randomPrime(generator, static_cast<long>(bits) - 32),
                    2);
    }
}

TEST(QuadraticSieveTest, SplitsTheShapesThatTroubleASieve) {
    bigint::RandomGenerator generator(31);
    const Integer p50 = oracle::randomPrime(generator, 50);
    // A factor the factor base may hold, and one above it.
    expectSplit(Integer(4099) * oracle::randomPrime(generator, 90), 2);
    expectSplit(Integer(150001) * oracle::randomPrime(generator, 70), 2);
    // A square factor: coprime parts, one of them p^2 or p and p q.
    const std::vector<Integer> square = expectSplit(p50 * p50 * oracle::randomPrime(generator, 30));
    EXPECT_TRUE(std::find(square.begin(), square.end(), p50 * p50) != square.end() ||
                std::find(square.begin(), square.end(), p50) != square.end());
    // Three and four primes come out of one sieve.
    expectSplit(oracle::randomPrime(generator, 35) * oracle::randomPrime(generator, 35) *
                    oracle::randomPrime(generator, 35),
                3);
    expectSplit(oracle::randomPrime(generator, 30) * oracle::randomPrime(generator, 31) *
                    oracle::randomPrime(generator, 32) * oracle::randomPrime(generator, 33),
                4);
}

TEST(QuadraticSieveTest, CountsItsRelationsUpToWhatItNeedsAndStops) {
    bigint::RandomGenerator generator(32);
    const Integer n = oracle::randomPrime(generator, 60) * oracle::randomPrime(generator, 60);
    std::vector<std::pair<std::size_t, std::size_t>> counts;
    ASSERT_TRUE(numtheory::quadraticSieveSplit(n, {}, [&](std::size_t found, std::size_t needed) {
                    counts.emplace_back(found, needed);
                }).has_value());
    ASSERT_GE(counts.size(), 2u);
    EXPECT_EQ(counts.front().first, 0u);
    EXPECT_EQ(counts.back().first, counts.back().second);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));

    std::stop_source source;
    EXPECT_FALSE(
        numtheory::quadraticSieveSplit(n, source.get_token(), [&](std::size_t found, std::size_t) {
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
