// SPDX-License-Identifier: GPL-3.0-or-later
// What the long number work says it is doing, in the order it does it: the primality tests,
// the candidates of a prime search, the factoring methods and the parts left unfactored.
#include "core/numtheory/discrete_log.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/prime_factorization.h"
#include "core/numtheory/prime_search.h"
#include "core/numtheory/progress_texts.h"
#include "core/numtheory/quadratic_sieve.h"

#include "support/prime_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

using ciphendo::ProgressFn;
using ciphendo::ProgressStage;
using ciphendo::bigint::Integer;
namespace numtheory = ciphendo::numtheory;
using Args = std::vector<std::uint64_t>;

namespace {

// Every stage a computation reports, and the fractions beside them.
struct Recorder {
    std::mutex mutex;
    std::vector<ProgressStage> stages;
    std::vector<double> fractions;
    // The bar as each stage's words came: the fraction reported last before them.
    std::vector<double> barAtStage;

    ProgressFn fn() {
        return ProgressFn(
            [this](double f) {
                const std::lock_guard lock(mutex);
                fractions.push_back(f);
            },
            [this](const ProgressStage& s) {
                const std::lock_guard lock(mutex);
                stages.push_back(s);
                barAtStage.push_back(fractions.empty() ? 0.0 : fractions.back());
            });
    }
    // The templates in order, a repeat of the one before left out.
    std::vector<std::u16string_view> texts() const {
        std::vector<std::u16string_view> out;
        for (const ProgressStage& s : stages)
            if (out.empty() || out.back() != s.text)
                out.push_back(s.text);
        return out;
    }
};

Integer mersenne(unsigned long k) {
    return Integer::powerOfTwo(k) - 1;
}

} // namespace

TEST(ProgressStages, PrimalityNamesEachTestOfThree) {
    struct Case {
        const char* name;
        Integer n;
        std::vector<ProgressStage> expected;
    };
    const ProgressStage trial{numtheory::kStagePrimeTrialDivision, {1, 3, 2000}};
    const ProgressStage base2{numtheory::kStagePrimeBase2, {2, 3}};
    const ProgressStage lucas{numtheory::kStagePrimeLucas, {3, 3}};
    const std::vector<Case> cases = {
        {"a prime passes all three, one after another", mersenne(521), {trial, base2, lucas}},
        {"a composite with a small factor ends at trial division", mersenne(521) * 1999, {trial}},
        // 2003 is the first prime above trial division's bound.
        {"a composite failing base 2 never reaches the Lucas test",
         mersenne(521) * 2003,
         {trial, base2}},
        // Every 2^p - 1 with p prime is a strong pseudoprime to base 2.
        {"a composite passing base 2 is caught by the Lucas test",
         mersenne(523),
         {trial, base2, lucas}},
        {"a large prime runs the last two at once",
         mersenne(4423),
         {trial, {numtheory::kStagePrimeBase2AndLucas, {2, 3, 3}}}},
        {"below 2^64 the answer is immediate and says nothing", Integer(1000003), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        ASSERT_TRUE(numtheory::isProbablePrime(c.n, {}, recorder.fn()).has_value());
        ASSERT_EQ(recorder.stages.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(recorder.stages[i].text, c.expected[i].text);
            EXPECT_EQ(recorder.stages[i].args, c.expected[i].args);
        }
    }
}

TEST(ProgressStages, MersennePrimalityBarReachesTheEnd) {
    // n + 1 a power of two puts the Lucas test's work in its squarings, after the ladder.
    Recorder recorder;
    ASSERT_EQ(numtheory::isProbablePrime(mersenne(521), {}, recorder.fn()), true);
    ASSERT_FALSE(recorder.fractions.empty());
    EXPECT_GT(recorder.fractions.back(), 0.9);
}

TEST(ProgressStages, FactoringGoesFromTrialDivisionThroughRhoToTheSieve) {
    // Two 60-bit primes are out of rho's reach within its budget; the sieve finds them,
    // its bar and its count of relations moving together. 3 is trial division's.
    const Integer p(std::string_view("576460752303435851"));
    const Integer q(std::string_view("1152921504606848017"));
    const Integer m = p * q * 3;
    Recorder recorder;
    const auto factors = numtheory::distinctPrimeFactors(m, {}, recorder.fn());
    ASSERT_TRUE(factors.has_value());
    EXPECT_EQ(*factors, (std::vector<Integer>{Integer(3), p, q}));

    const std::vector<std::u16string_view> expected = {
        numtheory::kStageFactorTrialDivision, numtheory::kStageFactorPrimality,
        numtheory::kStageFactorRho, numtheory::kStageFactorSieve};
    EXPECT_EQ(recorder.texts(), expected);
    const std::uint64_t pq = (p * q).bitLength();
    EXPECT_EQ(recorder.stages.front().args, (Args{4096, m.bitLength()}));
    EXPECT_EQ(recorder.stages[1].args, (Args{pq, pq}));
    EXPECT_EQ(recorder.stages[2].args, (Args{pq, pq}));
    const Args& first = recorder.stages[3].args;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], 0u);
    EXPECT_EQ(first[2], pq);
    const Args& last = recorder.stages.back().args;
    EXPECT_EQ(last[0], last[1]) << "the sieve stopped short of the relations it needs";
    EXPECT_EQ(last[1], first[1]);
    // 3 is 2 of m's bits; the sieve's bar runs from there over the share of p q.
    for (std::size_t i = 3; i < recorder.stages.size(); ++i) {
        const Args& a = recorder.stages[i].args;
        const double share = static_cast<double>(a[0]) / static_cast<double>(a[1]);
        EXPECT_DOUBLE_EQ(recorder.barAtStage[i],
                         std::min(1.0, (2.0 + static_cast<double>(pq) * share) /
                                           static_cast<double>(m.bitLength())));
    }
}

TEST(ProgressStages, EcmTakesOverAboveTheSieve) {
    // 40 + 60 + 70 bits: beyond the sieve's reach, so ECM's first curves go first.
    const Integer m = *numtheory::nextPrime(Integer::powerOfTwo(40)) *
                      *numtheory::nextPrime(Integer::powerOfTwo(60)) *
                      *numtheory::nextPrime(Integer::powerOfTwo(70));
    ASSERT_GT(m.bitLength(), numtheory::kQuadraticSieveMaxBits);
    Recorder recorder;
    ASSERT_TRUE(numtheory::distinctPrimeFactors(m, {}, recorder.fn()).has_value());
    const auto texts = recorder.texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[2], numtheory::kStageFactorEcm);
    // Curve 1 of the first level's 25, for factors of up to 15 digits.
    EXPECT_EQ(recorder.stages[2].args, (Args{1, 25, 15, m.bitLength(), m.bitLength()}));
}

TEST(ProgressStages, EcmFirstCurvesTakeASmallFactorAboveTwoWords) {
    // 140 bits, no rho there: a 22-bit factor falls to ECM's first curves, not to a sieve
    // that would cost ten times as much.
    const Integer small = *numtheory::nextPrime(Integer::powerOfTwo(21) + 12345);
    const Integer large = *numtheory::nextPrime(Integer::powerOfTwo(118) + 6789);
    Recorder recorder;
    const auto factors = numtheory::distinctPrimeFactors(small * large, {}, recorder.fn());
    ASSERT_TRUE(factors.has_value());
    EXPECT_EQ(*factors, (std::vector<Integer>{small, large}));
    const auto texts = recorder.texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[2], numtheory::kStageFactorEcm);
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), numtheory::kStageFactorSieve) == texts.end());
}

TEST(ProgressStages, LargestUnfactoredPartShrinksAsPartsSplit) {
    // Above 128 bits ECM works alone; each factor it takes off leaves a smaller part, and a
    // prime part is done.
    const Integer p1 = *numtheory::nextPrime(Integer::powerOfTwo(50));
    const Integer p2 = *numtheory::nextPrime(Integer::powerOfTwo(60));
    const Integer p3 = *numtheory::nextPrime(Integer::powerOfTwo(70));
    const Integer m = p1 * p2 * p3;
    Recorder recorder;
    ASSERT_TRUE(numtheory::distinctPrimeFactors(m, {}, recorder.fn()).has_value());
    std::uint64_t previous = m.bitLength();
    bool shrank = false;
    for (const ProgressStage& s : recorder.stages) {
        const std::uint64_t largest = s.args.back();
        EXPECT_LE(largest, previous);
        shrank = shrank || largest < m.bitLength();
        previous = largest;
    }
    EXPECT_TRUE(shrank);
    // The last part worked on is the largest left: what remains fits a word.
    const Args& last = recorder.stages.back().args;
    EXPECT_EQ(last.back(), last.at(last.size() - 2));
}

TEST(ProgressStages, PrimeSearchCountsItsCandidates) {
    Recorder recorder;
    const auto p = numtheory::nextPrime(Integer::powerOfTwo(200), {}, recorder.fn());
    ASSERT_TRUE(p.has_value());
    ASSERT_FALSE(recorder.stages.empty());
    for (std::size_t i = 0; i < recorder.stages.size(); ++i) {
        const ProgressStage& s = recorder.stages[i];
        EXPECT_EQ(s.text, numtheory::kStageCandidates);
        ASSERT_EQ(s.args.size(), 2u);
        EXPECT_EQ(s.args[0], i + 1);
        EXPECT_EQ(s.args[1], recorder.stages[0].args[1]);
    }
}

TEST(ProgressStages, OrderOfXFactorsThenChecksEachPrimeOfLambda) {
    // n = 2^89 - 1 is prime, so lambda(n) = n - 1, whose primes are 2, 3, 5, 17, 23, 89,
    // 353, 397, 683, 2113, 2931542417.
    const Integer n = mersenne(89);
    Recorder recorder;
    ASSERT_TRUE(numtheory::multiplicativeOrder(Integer(3), n, {}, recorder.fn()).has_value());
    const auto texts = recorder.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), numtheory::kStageFactorTrialDivision);
    EXPECT_EQ(texts.back(), numtheory::kStageOrderPrimes);
    Args checked;
    for (const ProgressStage& s : recorder.stages)
        if (s.text == numtheory::kStageOrderPrimes)
            checked.push_back(s.args.at(0));
    EXPECT_EQ(checked, (Args{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(recorder.stages.back().args, (Args{11, 11}));
}

TEST(ProgressStages, FindExponentCountsRhoStepsAgainstItsEstimate) {
    // p - 1 = k q with q of 42 bits: the small primes of k go to baby-step giant-step, q to
    // rho, whose estimate is about 2^21 steps.
    ciphendo::bigint::RandomGenerator random(7);
    const auto [p, q] = ciphendo::testing::primeWithFactor(random, 64, 42);
    const Integer y = ciphendo::numtheory::powMod(Integer(3), q - 5, p);
    Recorder recorder;
    const auto r = numtheory::findExponent({Integer(3), y, p}, {}, recorder.fn(), 1);
    ASSERT_NE(r.outcome, numtheory::ExponentResult::Outcome::Stopped);
    std::uint64_t steps = 0;
    bool rho = false;
    for (std::size_t i = 0; i < recorder.stages.size(); ++i) {
        const ProgressStage& s = recorder.stages[i];
        if (s.text != numtheory::kStageLogRho) {
            EXPECT_EQ(s.text, numtheory::kStageLogBabyGiant);
            EXPECT_FALSE(rho) << "rho's factor is the largest, worked on last";
            continue;
        }
        rho = true;
        ASSERT_EQ(s.args.size(), 3u);
        EXPECT_EQ(s.args[0], 42u);
        EXPECT_EQ(s.args[2], 21u);
        EXPECT_GT(s.args[1], steps);
        steps = s.args[1];
        // The bar beside the words is their own measure: steps done of 2^21.
        EXPECT_DOUBLE_EQ(recorder.barAtStage[i],
                         std::min(0.99, static_cast<double>(steps) / std::ldexp(1.0, 21)));
    }
    EXPECT_TRUE(rho);
}

TEST(ProgressStages, IndexCalculusBarShowsTheCountItsWordsGive) {
    // q of 62 bits: index calculus, whose relations and solver iterations are counted.
    ciphendo::bigint::RandomGenerator random(5);
    const auto [p, q] = ciphendo::testing::primeWithFactor(random, 93, 62);
    const Integer y = ciphendo::numtheory::powMod(Integer(3), q + 12345, p);
    Recorder recorder;
    const auto r = numtheory::findExponent({Integer(3), y, p}, {}, recorder.fn(), 1);
    ASSERT_NE(r.outcome, numtheory::ExponentResult::Outcome::Stopped);
    int counted = 0;
    for (std::size_t i = 0; i < recorder.stages.size(); ++i) {
        const ProgressStage& s = recorder.stages[i];
        if (s.text != numtheory::kStageLogRelations && s.text != numtheory::kStageLogSolver)
            continue;
        ASSERT_EQ(s.args.size(), 3u);
        if (s.args[2] == 0)
            continue;
        ++counted;
        EXPECT_DOUBLE_EQ(recorder.barAtStage[i], std::min(1.0, static_cast<double>(s.args[1]) /
                                                                   static_cast<double>(s.args[2])))
            << "stage " << i << ": " << s.args[1] << " of " << s.args[2];
    }
    EXPECT_GT(counted, 0);
}
