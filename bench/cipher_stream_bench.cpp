// SPDX-License-Identifier: GPL-3.0-or-later
// Each cipher that streams, run the way the command line runs it (blocks of 128 Ki code units
// through one reused output buffer), against the same cipher on the whole text at once (a
// fresh output as large as the text, as the workbench's press makes). The streamed run holds
// a few hundred kilobytes whatever the text's length; this shows what cutting costs in time.
// Run: build/bench/bench_cipher_stream_bench
#include "core/ciphers/cipher.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace ciphendo;

namespace {

constexpr std::size_t kUnits = 32u << 20;
constexpr std::size_t kBlock = 1u << 17;

// Prose-like text: words of mixed case, blanks, punctuation, line breaks, a few accents.
const std::u16string& benchText() {
    static const std::u16string text = [] {
        std::mt19937 rng(1);
        std::u16string t;
        t.reserve(kUnits);
        while (t.size() < kUnits) {
            const unsigned r = rng() % 100;
            if (r < 75)
                t.push_back(static_cast<char16_t>(u'a' + rng() % 26));
            else if (r < 82)
                t.push_back(static_cast<char16_t>(u'A' + rng() % 26));
            else if (r < 95)
                t.push_back(u' ');
            else if (r < 98)
                t.push_back(u',');
            else
                t.push_back(r < 99 ? u'\n' : u'é');
        }
        return t;
    }();
    return text;
}

const std::u16string keys[] = {u"3", u"QWERTYUIOPASDFGHJKLZXCVBNM", u"LEMON", u"", u"QUEENLY"};

void streamed(benchmark::State& state) {
    const ciphers::CipherInfo& cipher = ciphers::cipherTable()[state.range(0)];
    const bool preserve = state.range(1) != 0;
    const std::u16string_view text = benchText();
    std::u16string out;
    for (auto _ : state) {
        const auto stream = cipher.encryptStream(keys[state.range(0)], preserve);
        for (std::size_t at = 0; at < text.size(); at += kBlock) {
            const std::u16string_view block = text.substr(at, kBlock);
            if (out.size() < stream->outputRoom(block.size()))
                out.resize(stream->outputRoom(block.size()));
            benchmark::DoNotOptimize(stream->transform(block, out.data()));
        }
    }
    state.SetLabel(std::string(cipher.name));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * 2));
}

void whole(benchmark::State& state) {
    const ciphers::CipherInfo& cipher = ciphers::cipherTable()[state.range(0)];
    const bool preserve = state.range(1) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cipher.encrypt(benchText(), keys[state.range(0)], preserve));
    state.SetLabel(std::string(cipher.name));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * benchText().size() * 2));
}

// Caesar, substitution, Vigenère and autokey (the columnar transposition does not stream),
// letters only and preserving (autokey refuses -p).
void cases(benchmark::internal::Benchmark* b) {
    for (const int cipher : {0, 1, 2, 4})
        for (const int preserve : {0, 1})
            if (cipher != 4 || preserve == 0)
                b->Args({cipher, preserve});
    b->ArgNames({"cipher", "preserve"})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(streamed)->Apply(cases);
BENCHMARK(whole)->Apply(cases);
BENCHMARK_MAIN();
