// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/word_pattern_solver.h"

#include "core/breaking/confidence.h"
#include "core/breaking/solver_support.h"
#include "core/breaking/word_pattern_search.h"
#include "core/breaking/word_pattern_text.h"
#include "core/ciphers/substitution.h"
#include "core/text/text.h"

#include <algorithm>
#include <cmath>

namespace ciphendo::breaking {

namespace {

// Anneals from at most this many random keys at effort 1, each for kIterations moves, and
// stops once the best key has come back kTimesFound times. More of either finds keys that
// score better no more often (bench/solvers_bench.cpp at effort 2).
constexpr int kIterations = 20000;
constexpr int kMaxRestarts = 12;
constexpr int kTimesFound = 3;
// The words searched cover at most this many letters: a longer text says no more about the
// key, and each move would only grow slower.
constexpr std::size_t kSearchedLetters = 600;

std::u16string encryptionKey(const DecryptionKey& decrypt) {
    std::u16string key(26, u'A');
    for (int c = 0; c < 26; ++c)
        key[decrypt[c]] = text::upperLetter(c);
    return key;
}

} // namespace

SolveResult solveWordPatterns(std::u16string_view cipherText, const std::array<int, 26>& fixed,
                              const SolveOptions& options, std::stop_token stop,
                              const ProgressFn& progress) {
    const std::vector<const language::LanguageStats*> languages = detail::languagesToTry(options);
    const int maxRestarts =
        std::max(1, static_cast<int>(std::lround(kMaxRestarts * options.effort)));
    const int timesFound = std::max(1, static_cast<int>(std::lround(kTimesFound * options.effort)));
    // Each language's keys, best first by the search's own score; the languages then compete
    // by their best key's wordBreakScore(): the word lists differ in size, so the share of
    // known words alone would favour the largest, and the language score alone sees no words.
    struct Found {
        double score;
        DecryptionKey key;
    };
    std::vector<std::pair<double, std::vector<Candidate>>> byLanguage;
    for (std::size_t l = 0; l < languages.size(); ++l) {
        const language::LanguageStats& stats = *languages[l];
        std::vector<language::Letters> words = cipherWords(cipherText, stats.code() == "en");
        std::size_t searchedLetters = 0;
        for (std::size_t w = 0; w < words.size(); ++w) {
            searchedLetters += words[w].size();
            if (searchedLetters > kSearchedLetters && w > 0) {
                words.resize(w);
                break;
            }
        }
        WordPatternSearch search(stats, words, fixed);
        std::mt19937_64 random(options.seed);
        std::vector<Found> found;
        double best = -1e300;
        int hits = 0;
        for (int r = 0; r < maxRestarts; ++r) {
            DecryptionKey key = search.randomKey(random);
            const double s = search.anneal(key, random, kIterations, stop);
            if (stop.stop_requested())
                return SolveResult::stopped();
            if (s > best + 1e-6) {
                best = s;
                hits = 1;
            } else if (s > best - 1e-6) {
                ++hits;
            }
            found.push_back({s, key});
            reportProgress(progress, (static_cast<double>(l) + (r + 1.0) / maxRestarts) /
                                         static_cast<double>(languages.size()));
            if (hits >= timesFound)
                break;
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const Found& a, const Found& b) { return a.score > b.score; });
        std::vector<Candidate> ranked;
        for (const Found& f : found) {
            Candidate c;
            c.key = encryptionKey(f.key);
            if (std::any_of(ranked.begin(), ranked.end(),
                            [&](const Candidate& o) { return o.key == c.key; }))
                continue;
            c.language = &stats;
            language::Letters plain;
            for (const language::Letters& w : words)
                for (std::uint8_t x : w)
                    plain.push_back(f.key[x]);
            const double known = static_cast<double>(search.knownLetters(f.key)) /
                                 static_cast<double>(std::max<std::size_t>(1, plain.size()));
            c.score = wordBreakScore(stats, plain, known);
            ranked.push_back(std::move(c));
        }
        const double measure = ranked.front().score;
        byLanguage.emplace_back(measure, std::move(ranked));
    }
    std::stable_sort(byLanguage.begin(), byLanguage.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Candidate> candidates;
    const std::size_t limit = std::max<std::size_t>(1, options.maxCandidates);
    for (auto& [measure, ranked] : byLanguage)
        for (Candidate& c : ranked)
            if (candidates.size() < limit)
                candidates.push_back(std::move(c));
    for (Candidate& c : candidates)
        c.plainText = ciphers::decryptSubstitution(cipherText, c.key, false).text();
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
