// SPDX-License-Identifier: GPL-3.0-or-later
// One rebuild of the manual-substitution board's plain pane for a 1 MB cipher text, against
// a plain copy of the same text as the reference.
// Run: build/bench/bench_manual_substitution_bench
#include "core/analysis/manual_substitution.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using ciphendo::analysis::manualSubstitution;
using ciphendo::analysis::MappingBoxes;

namespace {

// About a million code units of upper-case words, blanks, punctuation and line breaks, the
// shape of a pasted cipher text.
const std::u16string& cipherText() {
    static const std::u16string text = [] {
        std::mt19937 rng(1);
        std::u16string t;
        t.reserve(1 << 20);
        while (t.size() < (1u << 20)) {
            const unsigned r = rng() % 40;
            t.push_back(r < 32   ? char16_t(u'A' + rng() % 26)
                        : r < 37 ? u' '
                        : r < 39 ? u','
                                 : u'\n');
        }
        return t;
    }();
    return text;
}

const std::u16string kGuesses = u"qwertyuiopasdfghjklzxcvbnm";

void BM_CopyReference(benchmark::State& state) {
    for (auto _ : state) {
        std::u16string copy(cipherText());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(cipherText().size() * 2));
}
BENCHMARK(BM_CopyReference);

// state.range(0) boxes filled, A first.
void BM_Rebuild(benchmark::State& state) {
    MappingBoxes boxes{};
    for (int i = 0; i < state.range(0); ++i)
        boxes[std::size_t(i)] = std::u16string_view(kGuesses).substr(std::size_t(i), 1);
    for (auto _ : state) {
        std::u16string plain = manualSubstitution(cipherText(), boxes);
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(cipherText().size() * 2));
}
BENCHMARK(BM_Rebuild)->Arg(0)->Arg(1)->Arg(13)->Arg(26);

// A guess outside the BMP makes the output longer than the input.
void BM_RebuildWithSurrogatePair(benchmark::State& state) {
    MappingBoxes boxes{};
    for (std::size_t i = 0; i < 26; ++i)
        boxes[i] = std::u16string_view(kGuesses).substr(i, 1);
    boxes[0] = u"\U0001D504";
    for (auto _ : state) {
        std::u16string plain = manualSubstitution(cipherText(), boxes);
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(cipherText().size() * 2));
}
BENCHMARK(BM_RebuildWithSurrogatePair);

} // namespace

BENCHMARK_MAIN();
