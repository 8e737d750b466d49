// SPDX-License-Identifier: GPL-3.0-or-later
// Caesar encryption over a text of 100 million characters, in both states of the check box,
// against GNU tr doing the same shift (tr 'A-Za-z' 'D-ZA-Cd-za-c') over the same text in the
// same run. Both sides get the same characters: the workbench holds them as UTF-16 in memory,
// tr reads them as ASCII from a file in the page cache and writes to /dev/null. Throughput is
// characters per second; the ratio is ours over tr's (above 1: faster than tr).
//
// Every press of Encrypt gets fresh memory for its output, and for a 200 MB output most of
// that time goes to the kernel faulting in and zeroing new pages, which tr (one small buffer,
// reused) never pays. So each mode runs twice: "fresh-memory" first, as a press costs it,
// then "reused-memory", with the allocator keeping freed memory so that only the cipher's own
// work is timed, as it is for tr.
// Run: scripts/bench-caesar.sh (or build/bench/bench_caesar_bench).
#include "core/ciphers/caesar.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::size_t kCharacters = 100'000'000;

// Prose-like ASCII: words of mixed case, blanks, punctuation, digits and line breaks, drawn
// at random so that no branch predictor learns the text.
const std::string& asciiText() {
    static const std::string text = [] {
        std::mt19937 rng(7);
        std::string t;
        t.reserve(kCharacters);
        while (t.size() < kCharacters) {
            const unsigned r = rng() % 100;
            if (r < 70)
                t.push_back(static_cast<char>('a' + rng() % 26));
            else if (r < 80)
                t.push_back(static_cast<char>('A' + rng() % 26));
            else if (r < 93)
                t.push_back(' ');
            else if (r < 97)
                t.push_back(",.;:!?'-"[rng() % 8]);
            else if (r < 99)
                t.push_back(static_cast<char>('0' + rng() % 10));
            else
                t.push_back('\n');
        }
        return t;
    }();
    return text;
}

const std::u16string& boxText() {
    static const std::u16string text(asciiText().begin(), asciiText().end());
    return text;
}

void caesar(benchmark::State& state, bool preserve, bool reuseMemory) {
    if (reuseMemory) {
        // Keeps large blocks in the heap after free instead of returning them to the kernel.
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
    const std::u16string& text = boxText();
    for (auto _ : state) {
        ciphendo::TextResult result = ciphendo::ciphers::encryptCaesar(text, u"3", preserve);
        benchmark::DoNotOptimize(result.text().data());
    }
    state.counters["chars/s"] = benchmark::Counter(static_cast<double>(text.size()) *
                                                       static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

std::string g_textFile;

// One run of tr over the text file, timed from spawn to exit.
void gnuTr(benchmark::State& state) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, g_textFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    char tr[] = "tr";
    char from[] = "A-Za-z";
    char to[] = "D-ZA-Cd-za-c";
    char* argv[] = {tr, from, to, nullptr};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawnp(&pid, "tr", &files, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot run tr");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("tr failed");
            break;
        }
        state.SetIterationTime(seconds.count());
    }
    posix_spawn_file_actions_destroy(&files);
    state.counters["chars/s"] = benchmark::Counter(static_cast<double>(kCharacters) *
                                                       static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto tr = m_seconds.find("tr");
        std::printf("\n%-36s %10s %12s %8s\n", "100 M characters", "seconds", "M chars/s", "vs tr");
        for (const auto& [name, seconds] : m_seconds)
            std::printf("%-36s %10.3f %12.0f %8.2f\n", name.c_str(), seconds,
                        kCharacters / seconds / 1e6,
                        tr == m_seconds.end() ? 0.0 : tr->second / seconds);
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv) {
    char path[] = "/tmp/ciphendo-caesar-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return 1;
    close(fd);
    g_textFile = path;
    {
        std::ofstream out(g_textFile, std::ios::binary);
        out.write(asciiText().data(), static_cast<std::streamsize>(asciiText().size()));
    }
    boxText();

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("tr", gnuTr)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(2.0);
    // Registration order is run order: the fresh-memory runs must come before mallopt.
    for (bool reuse : {false, true})
        for (bool preserve : {true, false})
            benchmark::RegisterBenchmark((std::string("caesar/") +
                                          (preserve ? "preserve" : "letters-only") +
                                          (reuse ? "/reused-memory" : "/fresh-memory"))
                                             .c_str(),
                                         caesar, preserve, reuse)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(2.0);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(path);
}
