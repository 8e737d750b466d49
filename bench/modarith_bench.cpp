// SPDX-License-Identifier: GPL-3.0-or-later
// The facility's modular operations against the same GMP calls made directly, in one run:
//   build/bench/bench_modarith_bench --benchmark_repetitions=9
//       --benchmark_report_aggregates_only --benchmark_enable_random_interleaving=true
// The facility should stay within a few per cent of plain GMP at every size.
#include "core/bigint/random_generator.h"
#include "core/numtheory/modular.h"

#include <benchmark/benchmark.h>

using namespace ciphendo::bigint;
using namespace ciphendo::numtheory;

namespace {

// Times modular power, multiplication and inverse through the facility and through direct GMP
// calls on equal operands. Each benchmark builds its Operands from the bit size before its timed
// loop, and sizes() supplies that bit size, so every registration must apply it.
struct Operands {
    Integer a, b, e, m;
    explicit Operands(long bits) {
        // Seeding with the size gives every benchmark of that size the same numbers, which the
        // comparison depends on.
        RandomGenerator generator(static_cast<std::uint32_t>(bits));
        m = generator.randomBits(static_cast<unsigned long>(bits)) * 2 + 1; // odd, full size
        // a and b are reduced to 0..m-1, so no timed call starts with an oversized operand; e is
        // an exponent and stays unreduced.
        a = generator.randomBits(static_cast<unsigned long>(bits)) % m;
        b = generator.randomBits(static_cast<unsigned long>(bits)) % m;
        e = generator.randomBits(static_cast<unsigned long>(bits));
    }
};

void PowModFacility(benchmark::State& state) {
    const Operands o(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(powMod(o.a, o.e, o.m));
}
void PowModSteppedFacility(benchmark::State& state) {
    const Operands o(state.range(0));
    // A default-constructed stop_token can never signal a stop, so the power always runs to its
    // end.
    for (auto _ : state)
        benchmark::DoNotOptimize(powMod(o.a, o.e, o.m, std::stop_token()));
}
void PowModGmp(benchmark::State& state) {
    const Operands o(state.range(0));
    mpz_t r;
    // Initialised once outside the loop, so GMP can reuse the result's storage between iterations.
    mpz_init(r);
    for (auto _ : state) {
        mpz_powm(r, o.a.get(), o.e.get(), o.m.get());
        benchmark::DoNotOptimize(r);
    }
    mpz_clear(r);
}

void MulModFacility(benchmark::State& state) {
    const Operands o(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(mulMod(o.a, o.b, o.m));
}
void MulModInPlaceFacility(benchmark::State& state) {
    const Operands o(state.range(0));
    // Each pass multiplies the previous result by b, as MulModGmp does from the same start, so
    // these two compare directly. MulModFacility repeats a * b instead.
    Integer r = o.a;
    for (auto _ : state) {
        mulModInPlace(r, o.b, o.m);
        benchmark::DoNotOptimize(r);
    }
}
void MulModGmp(benchmark::State& state) {
    const Operands o(state.range(0));
    mpz_t r;
    mpz_init_set(r, o.a.get());
    for (auto _ : state) {
        // The product is up to twice the operand length until mpz_mod brings it back below m,
        // which keeps the next pass the same size.
        mpz_mul(r, r, o.b.get());
        mpz_mod(r, r, o.m.get());
        benchmark::DoNotOptimize(r);
    }
    mpz_clear(r);
}

void InvModFacility(benchmark::State& state) {
    const Operands o(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(invMod(o.a, o.m));
}
void InvModGmp(benchmark::State& state) {
    const Operands o(state.range(0));
    mpz_t r;
    mpz_init(r);
    for (auto _ : state) {
        // The return value tells whether an inverse exists; both it and r are kept from being
        // optimised away.
        benchmark::DoNotOptimize(mpz_invert(r, o.a.get(), o.m.get()));
        benchmark::DoNotOptimize(r);
    }
    mpz_clear(r);
}

// Facility and GMP side by side for each size, so that load on the machine hits both alike.
void sizes(benchmark::internal::Benchmark* b) {
    // A size added here reaches the facility and GMP variants alike.
    for (long bits : {1024, 2048, 4096, 8192})
        b->Arg(bits);
}

} // namespace

BENCHMARK(PowModFacility)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(PowModSteppedFacility)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(PowModGmp)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(MulModFacility)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(MulModInPlaceFacility)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(MulModGmp)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(InvModFacility)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(InvModGmp)->Apply(sizes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
