// SPDX-License-Identifier: GPL-3.0-or-later
// Index calculus by the size of p, stage by stage, for tuning its parameters and the
// crossover with rho:
//   bench_index_calculus_bench [BITS ...] [--threads N] [--count K]
// For each size: K primes p = k q + 1 with q prime of BITS - 8 bits (at most 120, the
// largest q the solver takes), one logarithm each;
// prints the seconds of relations, elimination and solving, descent, and the matrix sizes.
#include "core/bigint/random_generator.h"
#include "core/numtheory/index_calculus.h"
#include "core/numtheory/modular.h"
#include "support/prime_fields.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using ciphendo::bigint::Integer;
namespace bigint = ciphendo::bigint;
namespace numtheory = ciphendo::numtheory;
using Clock = std::chrono::steady_clock;

// Draws a prime field and a secret exponent for each run, has IndexCalculus recover the exponent,
// and checks the answer against it. The solver's progress calls are the only view of its stages,
// so the times come from clock readings taken in that callback, each overwritten until its stage
// stops reporting. Seeds derive from the size and the run number, so a repeated call measures the
// same problems.
std::pair<Integer, Integer> fieldWithFactor(unsigned long pBits, unsigned long qBits,
                                            std::uint32_t seed) {
    bigint::RandomGenerator random(seed);
    return ciphendo::testing::primeWithFactor(random, pBits, qBits);
}

// The earlier time goes first; swapped arguments give a negative result.
double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<unsigned long> sizes;
    unsigned threads = 1;
    int count = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc)
            count = std::atoi(argv[++i]);
        else
            sizes.push_back(std::strtoul(argv[i], nullptr, 10));
    }
    if (sizes.empty())
        sizes = {64, 80, 96};
    std::printf("bits threads relations_s eliminate_s solve_s descent_s total_s matrix\n");
    for (unsigned long bits : sizes) {
        for (int c = 0; c < count; ++c) {
            // The factor q is 8 bits shorter than p until the cap: 64 gives 56, 96 gives 88, and
            // 140 gives 120. The seed is 6402 for the third run at 64 bits.
            const auto [p, q] = fieldWithFactor(bits, std::min<unsigned long>(bits - 8, 120),
                                                static_cast<std::uint32_t>(bits * 100 + c));
            // Raising to (p - 1) / q leaves an element whose order divides the prime q, so it is q
            // unless the result is 1. With p = 23 and q = 11, 3^2 = 9 has order 11.
            const Integer base = numtheory::powMod(Integer(3), (p - 1) / q, p);
            bigint::RandomGenerator random(static_cast<std::uint32_t>(c));
            // Staying below q, the order of the base, makes d the only logarithm in that range, so
            // the answer can be compared with it directly.
            const Integer d = random.randomBelow(q);
            const Integer target = numtheory::powMod(base, d, p);
            numtheory::IndexCalculus ic(p, q, threads);
            // Started after the solver is constructed, so its construction is not in the times.
            const auto start = Clock::now();
            Clock::time_point relationsEnd = start, descentStart = start, reducedAt = start;
            std::uint64_t rows = 0, cols = 0;
            const auto r = ic.log(base, target, {}, [&](const numtheory::IndexCalculusProgress& s) {
                using S = numtheory::IndexCalculusStage;
                if (s.stage == S::Relations)
                    relationsEnd = Clock::now();
                if (s.stage == S::Elimination) {
                    rows = s.done;
                    reducedAt = Clock::now();
                    cols = s.total;
                }
                // The last report before descent marks the end of solving, so solve_s runs from
                // the last elimination report to this moment.
                if (s.stage != S::Descent)
                    descentStart = Clock::now();
            });
            const auto end = Clock::now();
            // The four stages share their end points and add up to total_s: readings at 2.0, 2.5
            // and 3.5 s with the end at 4.0 s print 2.0, 0.5, 1.0 and 0.5. A missing answer is
            // marked WRONG like a false one.
            std::printf("%lu %u %.3f %.3f %.3f %.3f %.3f %llux%llu%s\n", bits, threads,
                        seconds(start, relationsEnd), seconds(relationsEnd, reducedAt),
                        seconds(reducedAt, descentStart), seconds(descentStart, end),
                        seconds(start, end), static_cast<unsigned long long>(rows),
                        static_cast<unsigned long long>(cols), r && *r == d ? "" : " WRONG");
            // Shows each row as soon as it is done, even when the output goes to a pipe or a file.
            std::fflush(stdout);
        }
    }
}
