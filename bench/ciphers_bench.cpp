// SPDX-License-Identifier: GPL-3.0-or-later
// Every cipher's encryption and decryption over a 100 MB text (50 million UTF-16 code units),
// in both states of the check box, and each one's speed as a ratio against Caesar's in the
// same direction and mode of the same run. Each figure is the CPU time of the best of ten
// repetitions, run interleaved in random order: on a shared machine the fastest run is the
// least disturbed, and CPU time leaves out the time the program waited for a core.
// Every operation reads the same text, so the ratio of times is the ratio of throughputs.
// Run: build/bench/bench_ciphers_bench
#include "core/ciphers/cipher.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace ciphendo;
using namespace ciphendo::ciphers;

namespace {

constexpr std::size_t kUnits = 50u << 20; // 100 MB of UTF-16

// Words of mixed case with blanks, punctuation, digits, line breaks and a few non-ASCII
// letters: the shape of a pasted text, with branches a predictor cannot learn.
const std::u16string& benchText() {
    static const std::u16string text = [] {
        std::mt19937 rng(1);
        std::u16string t;
        t.reserve(kUnits);
        while (t.size() < kUnits) {
            const unsigned r = rng() % 100;
            if (r < 70)
                t.push_back(static_cast<char16_t>(u'a' + rng() % 26));
            else if (r < 80)
                t.push_back(static_cast<char16_t>(u'A' + rng() % 26));
            else if (r < 92)
                t.push_back(u' ');
            else if (r < 95)
                t.push_back(u',');
            else if (r < 97)
                t.push_back(static_cast<char16_t>(u'0' + rng() % 10));
            else if (r < 98)
                t.push_back(u'\n');
            else
                t.push_back(r < 99 ? u'é' : u'λ');
        }
        return t;
    }();
    return text;
}

std::u16string keyFor(Cipher cipher) {
    switch (cipher) {
    case Cipher::Caesar:
        return u"3";
    case Cipher::Substitution:
        return u"QWERTYUIOPASDFGHJKLZXCVBNM";
    case Cipher::Vigenere:
        return u"LEMON";
    case Cipher::Columnar:
        return u"ZEBRAS";
    case Cipher::Autokey:
        return u"QUEENLY";
    }
    return {};
}

std::string caseName(const CipherInfo& info, bool encrypt, bool preserve) {
    return std::string(info.name) + (encrypt ? "/encrypt" : "/decrypt") +
           (preserve ? "/preserve" : "/letters-only");
}

void runCipher(benchmark::State& state, CipherFn fn, std::u16string key, bool preserve) {
    const std::u16string& text = benchText();
    for (auto _ : state) {
        TextResult result = fn(text, key, preserve);
        benchmark::DoNotOptimize(result.text().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size() * 2));
}

// The console table as usual, then each case's throughput against Caesar's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                m_seconds[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-40s %10s %10s\n", "case", "MB/s", "vs Caesar");
        for (const CipherInfo& info : cipherTable())
            for (bool encrypt : {true, false})
                for (bool preserve : {true, false}) {
                    const auto it = m_seconds.find(caseName(info, encrypt, preserve));
                    // Caesar's decryption always preserves; its letters-only encryption is
                    // the reference for letters-only decryption, the same kind of work.
                    const auto caesar = m_seconds.find(
                        caseName(*findCipher(Cipher::Caesar), encrypt || !preserve, preserve));
                    if (it == m_seconds.end() || caesar == m_seconds.end())
                        continue;
                    std::printf("%-40s %10.0f %10.2f\n", it->first.c_str(),
                                kUnits * 2 / 1e6 / it->second, caesar->second / it->second);
                }
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv) {
    // The machine is shared: repetitions of all cases run interleaved in random order, so a
    // change of load while the program runs hits Caesar and the others alike. Flags given on
    // the command line come later and win.
    std::vector<char*> args{argv[0]};
    std::string repetitions = "--benchmark_repetitions=10";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.push_back(repetitions.data());
    args.push_back(interleaving.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchText();
    for (const CipherInfo& info : cipherTable())
        for (bool encrypt : {true, false})
            for (bool preserve : {true, false}) {
                // Autokey refuses preserve mode before it reads the text; Caesar's decryption
                // reads no check box, so its letters-only case would repeat the other.
                if ((info.cipher == Cipher::Autokey && preserve) ||
                    (info.cipher == Cipher::Caesar && !encrypt && !preserve))
                    continue;
                benchmark::RegisterBenchmark(caseName(info, encrypt, preserve).c_str(), runCipher,
                                             encrypt ? info.encrypt : info.decrypt,
                                             keyFor(info.cipher), preserve)
                    ->Unit(benchmark::kMillisecond)
                    ->ComputeStatistics("min",
                                        [](const std::vector<double>& v) {
                                            return *std::min_element(v.begin(), v.end());
                                        })
                    ->ReportAggregatesOnly(true);
            }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
