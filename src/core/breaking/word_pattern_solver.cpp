// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/word_pattern_solver.h"
#include "core/breaking/best_recurrence.h"

#include "core/breaking/confidence.h"
#include "core/breaking/solver_support.h"
#include "core/breaking/word_pattern_search.h"
#include "core/breaking/word_pattern_text.h"
#include "core/ciphers/substitution.h"
#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace ciphendo::breaking {

namespace {

// Anneals from at most this many random keys at effort 1, each for kIterations moves, and
// stops once the best key has come back kTimesFound times. More of either finds keys that
// score better no more often (bench/solvers_bench.cpp at effort 2).
constexpr int kIterations = 20000;
constexpr int kMaxRestarts = 12;
constexpr int kTimesFound = 3;
// Without a language, every language gets this many restarts before the likeliest gets the
// rest: on held-out prose the language so chosen is as right as after the full search in
// every language, in a third of the time (bench/solvers_bench.cpp, 100 cases per language).
constexpr int kQuickRestarts = 3;
// The words searched cover at most this many letters: a longer text says no more about the
// key, and each move would only grow slower.
constexpr std::size_t kSearchedLetters = 600;
// Beyond them, words that hold a cipher letter met fewer than kLetterSightings times join,
// up to kMostSearchedLetters letters in all.
constexpr int kLetterSightings = 3;
constexpr std::size_t kMostSearchedLetters = 1200;
// The rare letters are looked for this far into the text.
constexpr std::size_t kLettersLookedAt = 100000;

std::u16string encryptionKey(const DecryptionKey& decrypt) {
    std::u16string key(26, u'A');
    for (int c = 0; c < 26; ++c)
        key[decrypt[c]] = text::upperLetter(c);
    return key;
}

} // namespace

namespace {

struct Found {
    double score;
    DecryptionKey key;
};

// The search in one language: its restarts so far and their keys.
class LanguageRun {
public:
    LanguageRun(const language::LanguageStats& language, std::u16string_view cipherText,
                const std::array<int, 26>& fixed, std::uint64_t seed)
        : m_language(language), m_words(searchedWords(cipherText, language)),
          m_search(language, m_words, fixed), m_random(seed) {}

    // Runs restarts until `until` have run in all or the best key has come back
    // `timesFound` times; false when stopped.
    bool run(int until, int timesFound, std::stop_token stop, const std::function<void()>& step) {
        while (m_restarts < until && m_recurrence.hits() < timesFound) {
            DecryptionKey key = m_search.randomKey(m_random);
            const double s = m_search.anneal(key, m_random, kIterations, stop);
            if (stop.stop_requested())
                return false;
            m_recurrence.record(s);
            m_found.push_back({s, key});
            ++m_restarts;
            step();
        }
        return true;
    }

    // The keys found, best first by the search's score, as candidates scored by
    // wordBreakScore().
    std::vector<Candidate> candidates() {
        std::stable_sort(m_found.begin(), m_found.end(),
                         [](const Found& a, const Found& b) { return a.score > b.score; });
        std::vector<Candidate> ranked;
        // Keys that differ only in letters the text does not hold read the same: one of them
        // is enough.
        std::vector<language::Letters> readings;
        for (const Found& f : m_found) {
            language::Letters plain;
            for (const language::Letters& w : m_words)
                for (std::uint8_t x : w)
                    plain.push_back(f.key[x]);
            if (std::find(readings.begin(), readings.end(), plain) != readings.end())
                continue;
            Candidate c;
            c.key = encryptionKey(f.key);
            c.language = &m_language;
            const double known = static_cast<double>(m_search.knownLetters(f.key)) /
                                 static_cast<double>(std::max<std::size_t>(1, plain.size()));
            c.score = wordBreakScore(m_language, plain, known);
            ranked.push_back(std::move(c));
            readings.push_back(std::move(plain));
        }
        return ranked;
    }

private:
    static std::vector<language::Letters> searchedWords(std::u16string_view cipherText,
                                                        const language::LanguageStats& language) {
        std::vector<language::Letters> all =
            cipherWords(cipherText, language.code() == "en", kLettersLookedAt);
        std::vector<language::Letters> words;
        std::size_t letters = 0;
        std::array<int, 26> seen{};
        for (language::Letters& word : all) {
            // Past the first words, only those that hold a letter seen too seldom so far:
            // the letters a text's start lacks must still find their place.
            const bool rare = std::any_of(word.begin(), word.end(), [&](std::uint8_t c) {
                return seen[c] < kLetterSightings;
            });
            if (letters + word.size() > kSearchedLetters && !words.empty() && !rare)
                continue;
            if (letters + word.size() > kMostSearchedLetters && !words.empty())
                break;
            for (std::uint8_t c : word)
                ++seen[c];
            letters += word.size();
            words.push_back(std::move(word));
        }
        return words;
    }

    const language::LanguageStats& m_language;
    std::vector<language::Letters> m_words;
    WordPatternSearch m_search;
    std::mt19937_64 m_random;
    std::vector<Found> m_found;
    BestRecurrence m_recurrence;
    int m_restarts = 0;
};

} // namespace

SolveResult solveWordPatterns(std::u16string_view cipherText, const std::array<int, 26>& fixed,
                              const SolveOptions& options, std::stop_token stop,
                              const ProgressFn& progress) {
    const std::vector<const language::LanguageStats*> languages = detail::languagesToTry(options);
    const int maxRestarts =
        std::max(1, static_cast<int>(std::lround(kMaxRestarts * options.effort)));
    const int timesFound = std::max(1, static_cast<int>(std::lround(kTimesFound * options.effort)));
    std::vector<std::unique_ptr<LanguageRun>> runs;
    runs.reserve(languages.size());
    for (const language::LanguageStats* stats : languages)
        runs.push_back(std::make_unique<LanguageRun>(*stats, cipherText, fixed, options.seed));
    // Without a language, a few restarts in each tell which language the words are in; the
    // likeliest gets the rest. The languages compete by their best key's wordBreakScore():
    // the word lists differ in size, so the share of known words alone would favour the
    // largest, and the language score alone sees no words.
    const int quick = runs.size() > 1 ? std::min(kQuickRestarts, maxRestarts) : maxRestarts;
    const double total = static_cast<double>(quick) * static_cast<double>(runs.size()) +
                         static_cast<double>(maxRestarts - quick);
    double done = 0;
    const std::function<void()> step = [&] {
        reportProgress(progress, std::min(1.0, ++done / total));
    };
    std::vector<std::pair<double, std::vector<Candidate>>> byLanguage;
    for (auto& run : runs)
        if (!run->run(quick, timesFound, stop, step))
            return SolveResult::stopped();
    if (quick < maxRestarts) {
        std::size_t likeliest = 0;
        double bestScore = -1e300;
        for (std::size_t l = 0; l < runs.size(); ++l) {
            const double s = runs[l]->candidates().front().score;
            if (s > bestScore) {
                bestScore = s;
                likeliest = l;
            }
        }
        if (!runs[likeliest]->run(maxRestarts, timesFound, stop, step))
            return SolveResult::stopped();
    }
    for (auto& run : runs) {
        std::vector<Candidate> ranked = run->candidates();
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
    for (Candidate& c : candidates) {
        c.plainText = ciphers::decryptSubstitution(cipherText, c.key, false).text();
        c.words = decryptedWords(cipherText, c.key, *c.language);
    }
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
