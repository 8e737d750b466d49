// SPDX-License-Identifier: GPL-3.0-or-later
// Index calculus and its sparse solver: the solver against dense elimination, the logarithm
// against exponents chosen beforehand.
#include "core/bigint/arithmetic.h"
#include "core/bigint/random_generator.h"
#include "core/numtheory/index_calculus.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/sparse_linear_algebra.h"
#include "support/dense_kernel_solver.h"
#include "support/prime_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

using ciphendo::bigint::Integer;
namespace bigint = ciphendo::bigint;
namespace numtheory = ciphendo::numtheory;
using numtheory::SparseRow;
using SolverOutcome = numtheory::KernelSolution::Outcome;

namespace {

// Rows orthogonal over the integers to a planted vector of small entries (many of them +-1,
// column 0 equal to 1), so the planted vector is a kernel vector modulo any prime. Some
// columns are left out of every row, some appear once, so that elimination has every case.
struct PlantedSystem {
    std::vector<SparseRow> rows;
    std::vector<long> planted;
};

PlantedSystem plantedSystem(std::uint32_t columns, std::size_t rowCount, std::uint32_t seed) {
    std::mt19937 random(seed);
    PlantedSystem s;
    s.planted.resize(columns);
    for (std::uint32_t c = 0; c < columns; ++c)
        s.planted[c] = c == 0 ? 1
                              : (random() % 3 == 0 ? static_cast<long>(random() % 7) - 3
                                                   : (random() % 2 ? 1 : -1));
    while (s.rows.size() < rowCount) {
        std::map<std::uint32_t, long> row;
        const std::size_t weight = 3 + random() % 8;
        // Columns beyond 90 % of the range are rare, the last few never used.
        while (row.size() < weight) {
            std::uint32_t c = random() % columns;
            if (c >= columns - 3 || (c > columns * 9 / 10 && random() % 8 != 0))
                continue;
            row[c] = static_cast<long>(random() % 7) - 3;
        }
        // Balance through one column whose planted value is +-1.
        long sum = 0;
        std::uint32_t balance = columns;
        for (auto& [c, a] : row) {
            if (balance == columns && (s.planted[c] == 1 || s.planted[c] == -1))
                balance = c;
            else
                sum += a * s.planted[c];
        }
        if (balance == columns)
            continue;
        row[balance] = -sum * s.planted[balance];
        SparseRow sparse;
        for (auto& [c, a] : row)
            if (a != 0)
                sparse.push_back({c, static_cast<std::int32_t>(a)});
        if (sparse.size() >= 2)
            s.rows.push_back(std::move(sparse));
    }
    return s;
}

TEST(SparseKernel, AgreesWithDenseEliminationAndThePlantedVector) {
    const Integer q64 = Integer::parse("18446744073709551557"); // 2^64 - 59
    const Integer q61 = Integer::parse("2305843009213693951");  // 2^61 - 1
    const Integer q127 = Integer::powerOfTwo(127) - 1;
    struct Case {
        const char* name;
        std::uint32_t columns;
        std::size_t rows;
        const Integer* q;
    };
    const Case cases[] = {
        {"square-ish, one-word prime", 120, 130, &q61},
        {"many spare rows, two-word prime", 150, 260, &q64},
        {"127-bit prime", 100, 140, &q127},
        {"fewer rows than columns", 120, 60, &q61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            const PlantedSystem s = plantedSystem(c.columns, c.rows, seed);
            const auto dense =
                ciphendo::oracle::solveKernelModPrimeDense(s.rows, c.columns, 0, *c.q);
            const auto sparse = numtheory::solveKernelModPrime(s.rows, c.columns, 0, *c.q, 2, {});
            ASSERT_EQ(dense.outcome, SolverOutcome::Solved);
            if (c.rows < c.columns) {
                // Too few rows for the whole system: whatever the sparse path reports
                // as known must still be the unique value.
                if (sparse.outcome != SolverOutcome::Solved)
                    continue;
            }
            ASSERT_EQ(sparse.outcome, SolverOutcome::Solved);
            std::size_t knownCount = 0;
            for (std::uint32_t col = 0; col < c.columns; ++col) {
                if (!sparse.known[col])
                    continue;
                ++knownCount;
                EXPECT_TRUE(dense.known[col]) << "column " << col;
                EXPECT_TRUE(sparse.value[col] == dense.value[col]) << "column " << col;
                const Integer planted = bigint::mod(Integer(s.planted[col]), *c.q);
                EXPECT_TRUE(sparse.value[col] == numtheory::detail::toU128(planted))
                    << "column " << col;
            }
            if (c.rows > c.columns) {
                // Columns in no row stay unknown; nearly all others are found.
                EXPECT_FALSE(sparse.known[c.columns - 1]);
                EXPECT_GT(knownCount, c.columns * 8 / 10);
            }
        }
    }
}

TEST(SparseKernel, InconsistentRowsAreNoSolution) {
    // x0 = 1 and x0 + x1 = 0 and x1 = 0 cannot hold together.
    const std::vector<SparseRow> rows = {{{0, 1}, {1, 1}}, {{1, 1}}, {{0, 1}, {1, 2}}};
    const Integer q = Integer::parse("1000000007");
    EXPECT_NE(numtheory::solveKernelModPrime(rows, 2, 0, q, 1, {}).outcome, SolverOutcome::Solved);
    EXPECT_NE(ciphendo::oracle::solveKernelModPrimeDense(rows, 2, 0, q).outcome,
              SolverOutcome::Solved);
}

std::pair<Integer, Integer> fieldWithFactor(unsigned long pBits, unsigned long qBits,
                                            std::uint32_t seed) {
    bigint::RandomGenerator random(seed);
    return ciphendo::testing::primeWithFactor(random, pBits, qBits);
}

TEST(IndexCalculus, FindsPlantedExponents) {
    struct Case {
        unsigned long pBits, qBits;
        unsigned threads;
    };
    for (const Case c : {Case{48, 40, 1}, Case{64, 60, 3}, Case{80, 70, 2}}) {
        SCOPED_TRACE(c.pBits);
        const auto [p, q] = fieldWithFactor(c.pBits, c.qBits, static_cast<std::uint32_t>(c.pBits));
        const Integer cofactor = (p - 1) / q;
        bigint::RandomGenerator random(7);
        // A base of order q: a power of a random element with the cofactor taken out.
        Integer base;
        do
            base = numtheory::powMod(random.randomBelow(p - 2) + 2, cofactor, p);
        while (base == 1);
        numtheory::IndexCalculus ic(p, q, c.threads);
        for (int i = 0; i < 3; ++i) {
            const Integer d = random.randomBelow(q);
            const auto found = ic.log(base, numtheory::powMod(base, d, p), {});
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, d);
        }
        EXPECT_EQ(ic.log(base, Integer(1), {}), Integer(0));
    }
}

TEST(IndexCalculus, SolvesTheSameSystemOnAnyNumberOfThreads) {
    // Threads finish their sieve rows in any order and several are still sieving when the
    // relations are enough: the system must not depend on which rows they got through. The
    // size elimination leaves tells the systems apart. Each logarithm ends in the descent's
    // stage, told before its walks begin, whichever thread's walk succeeds.
    const auto [p, q] = fieldWithFactor(64, 60, 13);
    const Integer base = numtheory::powMod(Integer(3), (p - 1) / q, p);
    const Integer d(987654321);
    using S = numtheory::IndexCalculusStage;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reducedOnOneThread;
    for (const unsigned threads : {1u, 8u, 3u}) {
        SCOPED_TRACE(threads);
        std::vector<std::pair<std::uint64_t, std::uint64_t>> reduced;
        S last = S::Relations;
        numtheory::IndexCalculus ic(p, q, threads);
        const auto found = ic.log(base, numtheory::powMod(base, d, p), {},
                                  [&](const numtheory::IndexCalculusProgress& s) {
                                      if (s.stage == S::Elimination)
                                          reduced.emplace_back(s.done, s.total);
                                      last = s.stage;
                                  });
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, d);
        EXPECT_EQ(last, S::Descent);
        ASSERT_FALSE(reduced.empty());
        if (threads == 1)
            reducedOnOneThread = reduced;
        else
            EXPECT_EQ(reduced, reducedOnOneThread);
    }
}

TEST(IndexCalculus, ReportsItsStagesAndStops) {
    const auto [p, q] = fieldWithFactor(72, 64, 11);
    const Integer base = numtheory::powMod(Integer(3), (p - 1) / q, p);
    std::vector<numtheory::IndexCalculusStage> stages;
    numtheory::IndexCalculus ic(p, q, 2);
    ASSERT_TRUE(ic.log(base, numtheory::powMod(base, Integer(12345), p), {},
                       [&](const numtheory::IndexCalculusProgress& s) {
                           if (stages.empty() || stages.back() != s.stage)
                               stages.push_back(s.stage);
                       }));
    using S = numtheory::IndexCalculusStage;
    ASSERT_GE(stages.size(), 3u);
    EXPECT_EQ(stages.front(), S::Relations);
    EXPECT_NE(std::find(stages.begin(), stages.end(), S::Elimination), stages.end());
    EXPECT_EQ(stages.back(), S::Descent);

    std::stop_source stop;
    stop.request_stop();
    numtheory::IndexCalculus stopped(p, q, 2);
    EXPECT_FALSE(stopped.log(base, Integer(5), stop.get_token()).has_value());
}

} // namespace
