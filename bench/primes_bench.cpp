// SPDX-License-Identifier: GPL-3.0-or-later
// Prime generation, the generator test and the discrete logarithm, against the teaching
// methods they replace. scripts/primes_bench.sh runs this beside OpenSSL and PARI/GP on the
// same inputs and prints medians and ratios:
//   bench_primes_bench [--cases FILE] [Google Benchmark flags]
// --cases writes the generator and logarithm inputs as PARI/GP vectors [bits, n, g, y].
#include "core/bigint/random_generator.h"
#include "core/numtheory/discrete_log.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/generator.h"
#include "core/numtheory/prime_search.h"
#include "support/collect_prime_factors.h"
#include "support/gmp_primes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using ciphendo::bigint::Integer;
namespace bigint = ciphendo::bigint;
namespace numtheory = ciphendo::numtheory;

struct Case {
    Integer n, g, y; // a prime, its smallest primitive root, a random residue
};

// How many inputs each size gets: one per repetition, so the median is over inputs.
int caseCount(long bits) {
    return bits <= 64 ? 41 : bits <= 96 ? 15 : 9;
}

const std::vector<Case>& cases(long bits) {
    static std::map<long, std::vector<Case>> table;
    auto& list = table[bits];
    if (list.empty()) {
        bigint::RandomGenerator random(static_cast<std::uint32_t>(1000 + bits));
        for (int i = 0; i < caseCount(bits); ++i) {
            Case c;
            c.n = *numtheory::makeBigPrime(random, bits);
            const auto factors = *numtheory::distinctPrimeFactors(c.n - 1);
            for (c.g = 2; !numtheory::isGenerator(c.g, c.n, factors); ++c.g)
                ;
            c.y = random.randomBelow(c.n);
            list.push_back(std::move(c));
        }
    }
    return list;
}

std::size_t g_next = 0;
const Case& nextCase(long bits) {
    const auto& list = cases(bits);
    return list[g_next++ % list.size()];
}

void MakeBigPrime(benchmark::State& state) {
    const long bits = state.range(0);
    static std::uint32_t seed = 1;
    for (auto _ : state) {
        bigint::RandomGenerator generator(seed++);
        benchmark::DoNotOptimize(numtheory::makeBigPrime(generator, bits));
    }
}

// The candidate-by-candidate search: odd numbers tested one after another.
void RandomPrimeCandidateByCandidate(benchmark::State& state) {
    const long bits = state.range(0);
    static std::uint32_t seed = 1;
    for (auto _ : state) {
        bigint::RandomGenerator generator(seed++);
        benchmark::DoNotOptimize(ciphendo::oracle::randomPrime(generator, bits));
    }
}

// Factoring n - 1 and testing x = 2, as a first "Is Generator?" on a new modulus does.
void GeneratorTest(benchmark::State& state) {
    const long bits = state.range(0);
    for (auto _ : state) {
        const Case& c = nextCase(bits);
        const auto factors = numtheory::distinctPrimeFactors(c.n - 1);
        benchmark::DoNotOptimize(numtheory::isGenerator(Integer(2), c.n, *factors));
    }
}

void GeneratorTestTrialDivision(benchmark::State& state) {
    const long bits = state.range(0);
    for (auto _ : state) {
        const Case& c = nextCase(bits);
        std::vector<Integer> factors;
        ciphendo::oracle::collectPrimeFactors(factors, c.n - 1);
        benchmark::DoNotOptimize(numtheory::isGenerator(Integer(2), c.n, factors));
    }
}

// A logarithm whose n - 1 has a prime factor of 70 bits or more needs hours of rho: such an
// input is stopped at this limit and counts with it, a lower bound of its real time.
constexpr auto kLogTimeLimit = std::chrono::seconds(20);

// "Find Exponent" on a fresh modulus: factoring n - 1 included.
void DiscreteLog(benchmark::State& state) {
    const long bits = state.range(0);
    const auto threads = static_cast<unsigned>(state.range(1));
    int stoppedInputs = 0;
    for (auto _ : state) {
        const Case& c = nextCase(bits);
        std::stop_source stop;
        std::mutex mutex;
        std::condition_variable_any wake;
        // Only the sizes that need it pay for a watchdog thread.
        std::jthread watchdog;
        if (bits >= 96)
            watchdog = std::jthread([&](std::stop_token done) {
                std::unique_lock lock(mutex);
                if (!wake.wait_for(lock, done, kLogTimeLimit, [] { return false; }))
                    stop.request_stop();
            });
        const auto r = numtheory::findExponent({c.g, c.y, c.n}, stop.get_token(), {}, threads);
        watchdog.request_stop();
        if (r.outcome == numtheory::ExponentResult::Outcome::Stopped)
            ++stoppedInputs;
        else if (r.outcome != numtheory::ExponentResult::Outcome::Found && c.y != 1)
            state.SkipWithError("no exponent found");
    }
    state.counters["stopped"] = stoppedInputs;
}

void DiscreteLogExhaustive(benchmark::State& state) {
    const long bits = state.range(0);
    for (auto _ : state) {
        const Case& c = nextCase(bits);
        benchmark::DoNotOptimize(numtheory::findExponentBySearch({c.g, c.y, c.n}));
    }
}

void perInput(benchmark::internal::Benchmark* b, long bits) {
    b->Arg(bits)->Iterations(1)->Repetitions(caseCount(bits))->ReportAggregatesOnly(true);
}

void registerAll() {
    for (long bits : {512L, 1024L, 2048L, 3072L, 4096L})
        benchmark::RegisterBenchmark("MakeBigPrime", MakeBigPrime)
            ->Arg(bits)
            ->Iterations(1)
            ->Repetitions(bits <= 2048 ? 25 : 15)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    for (long bits : {512L, 1024L, 2048L})
        benchmark::RegisterBenchmark("RandomPrimeCandidateByCandidate",
                                     RandomPrimeCandidateByCandidate)
            ->Arg(bits)
            ->Iterations(1)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    for (long bits : {64L, 96L, 128L})
        perInput(benchmark::RegisterBenchmark("GeneratorTest", GeneratorTest)
                     ->Unit(benchmark::kMicrosecond),
                 bits);
    // Trial division finishes at 64 bits only for most primes; 48 bits always does.
    for (long bits : {32L, 48L})
        perInput(
            benchmark::RegisterBenchmark("GeneratorTestTrialDivision", GeneratorTestTrialDivision)
                ->Unit(benchmark::kMicrosecond),
            bits);
    for (long bits : {32L, 48L, 64L, 96L}) {
        auto* b = benchmark::RegisterBenchmark("DiscreteLog", DiscreteLog);
        b->Args({bits, 0})->Iterations(1)->Repetitions(caseCount(bits));
        b->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
        if (bits == 96) {
            auto* single = benchmark::RegisterBenchmark("DiscreteLog", DiscreteLog);
            single->Args({bits, 1})->Iterations(1)->Repetitions(caseCount(bits));
            single->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
        }
    }
    // The exhaustive loop: tens of milliseconds at 20 bits, and doubling with every bit.
    for (long bits : {16L, 20L})
        perInput(benchmark::RegisterBenchmark("DiscreteLogExhaustive", DiscreteLogExhaustive)
                     ->Unit(benchmark::kMillisecond),
                 bits);
}

void writeCases(const char* path) {
    std::ofstream out(path);
    for (long bits : {32L, 48L, 64L, 96L, 128L})
        for (const Case& c : cases(bits))
            out << '[' << bits << ", " << c.n << ", " << c.g << ", " << c.y << "]\n";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cases") == 0 && i + 1 < argc) {
            writeCases(argv[++i]);
            continue;
        }
        args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
