// SPDX-License-Identifier: GPL-3.0-or-later
// How often the language guess is right, and how many word boundaries the word breaks
// find, on held-out text: prose of genres no language table holds (fiction, tutorials,
// FAQ and guidance, licences), written by bench/language_held_out.py as one file per
// language and genre (LANG-GENRE.txt, the words separated by blanks).
//
//   /usr/bin/python3 bench/language_held_out.py /tmp/held-out
//   build/bench/bench_language_model_bench --held-out /tmp/held-out [--windows N]
//
// The guess: every genre of a language is cut into windows of 100, 200 and 400 letters
// (at most N per genre and length, spread over the text); a window counts when
// guessLanguage() ranks its own language first. The word breaks: passages of 60 words,
// their letters run together, split again by wordStarts(); a boundary counts as found
// when the split has it (recall) and as right when the text has it (precision).
// Without --held-out it times the guess and the word breaks (Google Benchmark).
#include "core/language/fitness.h"
#include "core/language/language_guess.h"
#include "core/language/language_score.h"
#include "core/language/language_stats.h"
#include "core/language/word_breaks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace ciphendo;

namespace {

// Measures language guessing, language scoring and word splitting on text read from disk.
// readHeldOut() groups the words by language code, lettersOf() joins them into numbers 0 to 25,
// and the report functions cut windows or passages from that stream and print a table per call. A
// code that findLanguage() does not know gets no row. main() chooses between these reports and the
// timed benchmarks, which use a built-in text instead of files. Words must hold only the letters A
// to Z, because substituted() uses the letter values as table indexes.
struct HeldOut {
    std::string genre;
    std::vector<std::string> words;
};

// Splits each file name at its first dash: en-how-to.txt goes under the key "en" with the genre
// "how-to". Names without a dash are skipped.
std::map<std::string, std::vector<HeldOut>> readHeldOut(const std::filesystem::path& dir) {
    std::map<std::string, std::vector<HeldOut>> out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    // directory_iterator gives no fixed order, so sorting keeps the genre rows in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string stem = path.stem().string();
        const auto dash = stem.find('-');
        if (dash == std::string::npos)
            continue;
        std::ifstream in(path);
        HeldOut h{stem.substr(dash + 1), {}};
        std::string word;
        while (in >> word)
            h.words.push_back(word);
        out[stem.substr(0, dash)].push_back(std::move(h));
    }
    return out;
}

// Joins up to count words beginning at index from, stopping early at the end of the list. When
// starts is given, it receives the offset of each word's first letter except the first word's: THE
// CAT SAT gives 3 and 6. A full passage of 60 words therefore has 59 boundaries.
language::Letters lettersOf(const std::vector<std::string>& words, std::size_t from,
                            std::size_t count, std::vector<std::size_t>* starts = nullptr) {
    language::Letters out;
    for (std::size_t i = from; i < from + count && i < words.size(); ++i) {
        if (starts && !out.empty())
            starts->push_back(out.size());
        for (char c : words[i])
            out.push_back(static_cast<std::uint8_t>(c - 'A'));
    }
    return out;
}

// A fixed substitution for the windows of guessLanguageUnderSubstitution(): its guess
// must not depend on which letters stand for which.
language::Letters substituted(std::span<const std::uint8_t> letters) {
    // Must stay a permutation of 0 to 25. If two letters shared a value, their counts would merge
    // and the text would no longer be a plain substitution.
    static const std::uint8_t kKey[26] = {16, 22, 4, 17, 19, 24, 20, 8,  14, 15, 0, 18, 3,
                                          5,  6,  7, 9,  10, 11, 25, 23, 2,  21, 1, 13, 12};
    language::Letters out;
    for (std::uint8_t x : letters)
        out.push_back(kKey[x]);
    return out;
}

// The addition wraps at the end of the alphabet: 20 becomes 27 % 26 = 1. The table title in
// guessAccuracy() spells out the 7, so the two must change together.
language::Letters shifted(std::span<const std::uint8_t> letters) {
    language::Letters out;
    for (std::uint8_t x : letters)
        out.push_back(static_cast<std::uint8_t>((x + 7) % 26));
    return out;
}

enum class Hidden { No, BySubstitution, ByCaesar };

// Pools the windows of all genres of a language into one percentage per length, so a genre with
// more windows weighs more. Hidden decides whether the window goes to the guess as it is or is
// disguised first.
void guessAccuracy(const std::map<std::string, std::vector<HeldOut>>& heldOut,
                   std::size_t windowsPerGenre, Hidden hidden) {
    const std::size_t lengths[] = {100, 200, 400};
    std::printf("%s, first guess right (windows)\n%-8s",
                hidden == Hidden::No               ? "language guess"
                : hidden == Hidden::BySubstitution ? "language under a substitution"
                                                   : "language under a Caesar shift of 7",
                "");
    for (std::size_t length : lengths)
        std::printf("  %6zu letters   ", length);
    std::printf("\n");
    for (const auto& [code, genres] : heldOut) {
        const language::LanguageStats* own = language::findLanguage(code);
        if (!own)
            continue;
        std::printf("%-8s", code.c_str());
        for (std::size_t length : lengths) {
            std::size_t right = 0, total = 0;
            for (const HeldOut& h : genres) {
                const language::Letters all = lettersOf(h.words, 0, h.words.size());
                // Rounding down keeps windows inside the text and free of overlap, as the stride
                // is never below length. With 100,000 letters, length 100 and a limit of 400,
                // there are 400 windows at a stride of 250, the last covering 99,750 to 99,849.
                const std::size_t windows = std::min(windowsPerGenre, all.size() / length);
                // A genre shorter than one window gives windows = 0; the max() avoids a division
                // by zero and the loop below then does not run.
                const std::size_t stride = all.size() / std::max<std::size_t>(windows, 1);
                for (std::size_t w = 0; w < windows; ++w) {
                    const std::span<const std::uint8_t> window(all.data() + w * stride, length);
                    const auto guesses =
                        hidden == Hidden::No ? language::guessLanguage(window)
                        : hidden == Hidden::BySubstitution
                            ? language::guessLanguageUnderSubstitution(substituted(window))
                            : language::guessLanguageUnderSubstitution(shifted(window));
                    // Languages are compared by address, so both pointers must refer to the same
                    // table entry. An empty guess list counts as a miss, since total still grows.
                    right += !guesses.empty() && guesses.front().language == own;
                    ++total;
                }
            }
            std::printf("  %6.2f%% (%5zu)  ",
                        100.0 * static_cast<double>(right) /
                            static_cast<double>(std::max<std::size_t>(total, 1)),
                        total);
        }
        std::printf("\n");
    }
}

// Where the own language's score of held-out prose falls, and that of random letters, by
// length: the figures a "reads as the language" threshold is set from.
void scoreSpread(const std::map<std::string, std::vector<HeldOut>>& heldOut,
                 std::size_t windowsPerGenre) {
    const std::size_t lengths[] = {50, 100, 200, 400, 1000};
    std::printf("\nlanguageScore() of held-out prose in its own language: 1st, 5th, 50th "
                "percentile; random letters: 99th percentile; best other language: 95th\n");
    // The fixed seed repeats the same random letters in every run. One generator serves all
    // languages in turn, so adding a language changes the noise drawn for those after it.
    std::mt19937 random(1);
    for (const auto& [code, genres] : heldOut) {
        const language::LanguageStats* own = language::findLanguage(code);
        if (!own)
            continue;
        std::printf("%-4s", code.c_str());
        for (std::size_t length : lengths) {
            std::vector<double> scores, noise, others;
            for (const HeldOut& h : genres) {
                const language::Letters all = lettersOf(h.words, 0, h.words.size());
                const std::size_t windows = std::min(windowsPerGenre, all.size() / length);
                const std::size_t stride = all.size() / std::max<std::size_t>(windows, 1);
                for (std::size_t w = 0; w < windows; ++w) {
                    const std::span<const std::uint8_t> window(all.data() + w * stride, length);
                    scores.push_back(language::languageScore(*own, window));
                    // Keeps the strongest rival's score for this window. The start value only has
                    // to lie below real scores, so that the first rival replaces it.
                    double other = -1e9;
                    for (const language::LanguageStats& l : language::languages())
                        if (&l != own)
                            other = std::max(other, language::languageScore(l, window));
                    others.push_back(other);
                    // One random sample of the same length goes with each real window, so both
                    // distributions rest on equally many scores.
                    language::Letters letters(length);
                    for (std::uint8_t& x : letters)
                        x = static_cast<std::uint8_t>(random() % 26);
                    noise.push_back(language::languageScore(*own, letters));
                }
            }
            // Sorts in place and takes the element at the rounded-down rank, without
            // interpolation. For 200 scores, q = 0.05 gives 9.95 and so index 9; for 50 scores, q
            // = 0.01 gives index 0, the minimum. An empty list yields 0.
            auto at = [](std::vector<double>& v, double q) {
                std::sort(v.begin(), v.end());
                return v.empty()
                           ? 0.0
                           : v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
            };
            std::printf("  %4zu: %5.1f %5.1f %5.1f | %6.1f | %5.1f", length, at(scores, 0.01),
                        at(scores, 0.05), at(scores, 0.5), at(noise, 0.99), at(others, 0.95));
        }
        std::printf("\n");
    }
}

// Compares the starts recorded by lettersOf() with those returned by wordStarts() for the same
// letters, giving a row per genre and a closing "all" row.
void wordBreakAccuracy(const std::map<std::string, std::vector<HeldOut>>& heldOut,
                       std::size_t passagesPerGenre) {
    constexpr std::size_t kPassageWords = 60;
    std::printf("\nword breaks, boundaries (passages of %zu words)\n", kPassageWords);
    std::printf("%-8s %-10s %9s %9s %9s %9s\n", "", "genre", "found", "right", "F1", "boundaries");
    for (const auto& [code, genres] : heldOut) {
        const language::LanguageStats* own = language::findLanguage(code);
        if (!own)
            continue;
        std::size_t allTrue = 0, allFound = 0, allBoth = 0;
        // Takes true, found and matching boundaries. With t = 59, f = 50 and b = 40, recall is
        // 67.80%, precision 80.00% and F1 73.39%. The lower bounds on the divisors turn empty
        // counts into 0% instead of a division by zero.
        auto line = [&](const std::string& genre, std::size_t t, std::size_t f, std::size_t b) {
            const double recall =
                static_cast<double>(b) / static_cast<double>(std::max<std::size_t>(t, 1));
            const double precision =
                static_cast<double>(b) / static_cast<double>(std::max<std::size_t>(f, 1));
            std::printf("%-8s %-10s %8.2f%% %8.2f%% %8.2f%% %9zu\n", code.c_str(), genre.c_str(),
                        100 * recall, 100 * precision,
                        100 * 2 * recall * precision / std::max(recall + precision, 1e-9), t);
        };
        for (const HeldOut& h : genres) {
            std::size_t truth = 0, found = 0, both = 0;
            // Same spacing as for the letter windows, but counted in words: 10,000 words and a
            // limit of 100 give 100 passages, one every 100 words.
            const std::size_t passages = std::min(passagesPerGenre, h.words.size() / kPassageWords);
            const std::size_t stride = h.words.size() / std::max<std::size_t>(passages, 1);
            for (std::size_t p = 0; p < passages; ++p) {
                std::vector<std::size_t> starts;
                const language::Letters letters =
                    lettersOf(h.words, p * stride, kPassageWords, &starts);
                const std::vector<std::size_t> guessed = language::wordStarts(*own, letters);
                const std::set<std::size_t> right(starts.begin(), starts.end());
                truth += starts.size();
                found += guessed.size();
                // An offset of 0 would count as found but never as right, because lettersOf()
                // leaves out the first word's start.
                for (std::size_t s : guessed)
                    both += right.count(s);
            }
            line(h.genre, truth, found, both);
            // Raw counts are summed rather than percentages averaged, so the "all" row weights
            // each genre by its boundaries.
            allTrue += truth;
            allFound += found;
            allBoth += both;
        }
        line("all", allTrue, allFound, allBoth);
    }
}

// Uses the same 0 to 25 coding as lettersOf(), so the timings need no held-out files.
language::Letters benchText() {
    static const char* const kText =
        "ITWASTHEBESTOFTIMESITWASTHEWORSTOFTIMESITWASTHEAGEOFWISDOMITWASTHEAGEOFFOOLISHNESS"
        "ITWASTHEEPOCHOFBELIEFITWASTHEEPOCHOFINCREDULITYITWASTHESEASONOFLIGHTITWASTHESEASON";
    language::Letters out;
    for (const char* c = kText; *c; ++c)
        out.push_back(static_cast<std::uint8_t>(*c - 'A'));
    return out;
}

void BM_GuessLanguage(benchmark::State& state) {
    const language::Letters letters = benchText();
    for (auto _ : state)
        benchmark::DoNotOptimize(language::guessLanguage(letters));
}
BENCHMARK(BM_GuessLanguage);

void BM_WordStarts(benchmark::State& state) {
    const language::Letters letters = benchText();
    language::wordStarts(language::english(), letters); // the word list is decoded once
    for (auto _ : state)
        benchmark::DoNotOptimize(language::wordStarts(language::english(), letters));
    // Counts letters as items, so the reported rate is letters per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * letters.size()));
}
BENCHMARK(BM_WordStarts);

} // namespace

int main(int argc, char** argv) {
    const char* dir = nullptr;
    std::size_t windows = 400;
    // Stops one short of the end because each option needs a value; an option in last place is
    // ignored. Other arguments are passed over and left for Google Benchmark.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--held-out") == 0)
            dir = argv[++i];
        else if (std::strcmp(argv[i], "--windows") == 0)
            windows = std::stoul(argv[++i]);
    }
    if (dir) {
        const auto heldOut = readHeldOut(dir);
        guessAccuracy(heldOut, windows, Hidden::No);
        guessAccuracy(heldOut, windows, Hidden::BySubstitution);
        guessAccuracy(heldOut, windows, Hidden::ByCaesar);
        scoreSpread(heldOut, windows);
        // Passages get a quarter of the window limit: the default 400 becomes 100 per genre, and a
        // limit below 4 leaves none.
        wordBreakAccuracy(heldOut, windows / 4);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
