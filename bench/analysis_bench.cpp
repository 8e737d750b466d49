// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the analyses.
//
//   build/bench/bench_analysis_bench --benchmark_counters_tabular=true
//
// Autocorrelation: the fast exact method against the one-rotation-per-shift method on the
// same texts (the latter only where it finishes in reasonable time). Frequency and digraphs:
// throughput over a 100 MB box.
#include "core/analysis/autocorrelation.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "support/plain_autocorrelation.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace ciphendo::analysis;

namespace {

// What the cipher box holds after a Vigenère encryption in letters-only mode: upper-case
// letters in groups of four, broken into lines; n characters once the spaces are gone.
std::u16string cipherLikeText(std::size_t n) {
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> letter(0, 25);
    std::u16string text;
    text.reserve(n + n / 4 + 1);
    for (std::size_t kept = 0; kept < n;) {
        const std::size_t column = text.size() % 72;
        if (column % 5 == 4 && column != 69) {
            text.push_back(u' ');
            continue;
        }
        text.push_back(column >= 70 ? u'\n' : static_cast<char16_t>(u'A' + letter(rng)));
        ++kept;
    }
    return text;
}

// Prose as a student pastes it: letters of English frequency in both cases, spaces,
// punctuation, digits, CR LF and a few accented letters.
std::u16string proseLikeText(std::size_t n) {
    static const double kEnglish[26] = {8.2,  1.5,  2.8, 4.3,  12.7, 2.2,  2.0, 6.1,   7.0,
                                        0.15, 0.77, 4.0, 2.4,  6.7,  7.5,  1.9, 0.095, 6.0,
                                        6.3,  9.1,  2.8, 0.98, 2.4,  0.15, 2.0, 0.074};
    std::mt19937 rng(2);
    std::discrete_distribution<int> letter(std::begin(kEnglish), std::end(kEnglish));
    std::uniform_int_distribution<int> percent(0, 99);
    const std::u16string punctuation = u",.;:!?'\"()-0123456789\u00e9\u00e8\u00fc";
    std::u16string text;
    text.reserve(n + 2);
    while (text.size() < n) {
        const int roll = percent(rng);
        if (roll < 16)
            text.push_back(u' ');
        else if (roll < 19)
            text.push_back(
                punctuation[static_cast<std::size_t>(percent(rng)) % punctuation.size()]);
        else if (roll < 20)
            text.append(u"\r\n");
        else {
            const auto c = static_cast<char16_t>(u'a' + letter(rng));
            text.push_back(roll < 23 ? static_cast<char16_t>(c - u'a' + u'A') : c);
        }
    }
    text.resize(n);
    return text;
}

// The hard case for the split between pairs and transforms: 300 symbols of equal frequency,
// each just frequent enough that neither way is cheap.
std::u16string manySymbolsText(std::size_t n) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> symbol(0, 299);
    std::u16string text(n, u'\0');
    for (char16_t& c : text)
        c = static_cast<char16_t>(0x100 + symbol(rng));
    return text;
}

void setTextCounters(benchmark::State& state, std::size_t n) {
    state.counters["chars"] = static_cast<double>(n);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

void BM_AutocorrelationReport(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::u16string box = cipherLikeText(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(autocorrelationReport(box));
    setTextCounters(state, autocorrelationText(box).size());
}

void BM_AutocorrelationProse(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::u16string text = autocorrelationText(proseLikeText(n));
    for (auto _ : state)
        benchmark::DoNotOptimize(autocorrelationCounts(text));
    setTextCounters(state, text.size());
}

void BM_AutocorrelationManySymbols(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::u16string text = manySymbolsText(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(autocorrelationCounts(text));
    setTextCounters(state, n);
}

// A prime length: the transforms cannot split it into small factors.
void BM_AutocorrelationPrimeLength(benchmark::State& state) {
    const std::u16string text = autocorrelationText(cipherLikeText(1'000'003));
    const std::u16string prime = text.substr(0, 999'983);
    for (auto _ : state)
        benchmark::DoNotOptimize(autocorrelationCounts(prime));
    setTextCounters(state, prime.size());
}

void BM_AutocorrelationNaive(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::u16string text = autocorrelationText(cipherLikeText(n));
    for (auto _ : state)
        benchmark::DoNotOptimize(ciphendo::plain::autocorrelationCounts(text));
    setTextCounters(state, text.size());
}

const std::u16string& hundredMegabytes() {
    static const std::u16string text = proseLikeText((100u << 20) / sizeof(char16_t));
    return text;
}

void BM_FrequencyReport(benchmark::State& state) {
    const std::u16string& box = hundredMegabytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(frequencyReport(box));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * box.size() * 2));
}

void BM_DigraphReport(benchmark::State& state) {
    const std::u16string& box = hundredMegabytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(digraphReport(box));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * box.size() * 2));
}

// Reading the box once, for comparison with the two counting passes: memory speed here.
void BM_ReadBoxOnce(benchmark::State& state) {
    const std::u16string& box = hundredMegabytes();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (char16_t c : box)
            sum += c;
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * box.size() * 2));
}

} // namespace

// Wall-clock time throughout: the autocorrelation counts on several threads.
BENCHMARK(BM_AutocorrelationReport)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_AutocorrelationNaive)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_AutocorrelationProse)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutocorrelationPrimeLength)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutocorrelationManySymbols)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ReadBoxOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrequencyReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DigraphReport)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
