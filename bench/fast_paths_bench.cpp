// SPDX-License-Identifier: GPL-3.0-or-later
// Each fast path against the same operation written the plain way (tests/support's
// plain_ciphers.h, the tests' oracle), as a whole press of the button costs it: a fresh
// output for 10 million code units of prose-like text. A fast path earns its place when its
// ratio to the plain version is one a user can feel.
// The word-sized Montgomery arithmetic of factoring and the discrete logarithm is timed the
// same way, as the step those walks repeat (x -> x^2 + 1) against the same step on GMP.
// Run: build/bench/bench_fast_paths_bench
#include "core/analysis/frequency.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/vigenere.h"
#include "core/numtheory/montgomery.h"
#include "support/plain_ciphers.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <random>
#include <string>

namespace {

using namespace ciphendo;

const std::u16string& prose() {
    static const std::u16string text = [] {
        std::mt19937 rng(11);
        std::u16string t;
        t.reserve(10'000'000);
        while (t.size() < 10'000'000) {
            const unsigned r = rng() % 100;
            if (r < 70)
                t.push_back(static_cast<char16_t>(u'a' + rng() % 26));
            else if (r < 80)
                t.push_back(static_cast<char16_t>(u'A' + rng() % 26));
            else if (r < 95)
                t.push_back(u' ');
            else
                t.push_back(u",.;:!?\n\u00e9"[rng() % 8]);
        }
        return t;
    }();
    return text;
}

void setRate(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * prose().size()));
}

void CaesarFast(benchmark::State& state) {
    const bool preserve = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ciphers::encryptCaesar(prose(), u"3", preserve));
    setRate(state);
}
void CaesarPlain(benchmark::State& state) {
    const bool preserve = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(plain::caesar(prose(), 3, preserve));
    setRate(state);
}
void VigenereFast(benchmark::State& state) {
    const bool preserve = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ciphers::encryptVigenere(prose(), u"LEMON", preserve));
    setRate(state);
}
void VigenerePlain(benchmark::State& state) {
    const bool preserve = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(plain::vigenere(prose(), u"LEMON", preserve, false));
    setRate(state);
}
void CountsFast(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::letterCounts(prose()));
    setRate(state);
}
void CountsPlain(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(plain::letterCounts(prose()));
    setRate(state);
}

// Pollard's step x -> x^2 + 1 a million times modulo a 61-bit prime and a 125-bit odd number.
constexpr std::uint64_t kModulus64 = 2305843009213693951ULL; // 2^61 - 1
template <class Mont> void walk(benchmark::State& state, const Mont& m) {
    for (auto _ : state) {
        auto x = m.to(2);
        const auto one = m.one();
        for (int i = 0; i < 1'000'000; ++i)
            x = m.add(m.mul(x, x), one);
        benchmark::DoNotOptimize(x);
    }
}
void WalkMontgomery64(benchmark::State& state) {
    walk(state, numtheory::detail::Mont64(kModulus64));
}
void WalkMontgomery128(benchmark::State& state) {
    const numtheory::detail::u128 n =
        (static_cast<numtheory::detail::u128>(kModulus64) << 64) | 0x1234567890ABCDEFULL;
    walk(state, numtheory::detail::Mont128(n));
}
void WalkGmp(benchmark::State& state) {
    mpz_t n, x;
    mpz_init(n);
    mpz_init(x);
    mpz_set_ui(n, 1);
    mpz_mul_2exp(n, n, state.range(0) == 64 ? 61 : 125);
    mpz_sub_ui(n, n, 1);
    for (auto _ : state) {
        mpz_set_ui(x, 2);
        for (int i = 0; i < 1'000'000; ++i) {
            mpz_mul(x, x, x);
            mpz_add_ui(x, x, 1);
            mpz_mod(x, x, n);
        }
        benchmark::DoNotOptimize(x);
    }
    mpz_clear(x);
    mpz_clear(n);
}

BENCHMARK(WalkMontgomery64)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkMontgomery128)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkGmp)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

// range(0): 1 preserve mode, 0 letters only.
BENCHMARK(CaesarFast)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(CaesarPlain)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(VigenereFast)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(VigenerePlain)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(CountsFast)->Unit(benchmark::kMillisecond);
BENCHMARK(CountsPlain)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
