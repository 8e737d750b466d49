// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/substitution_solver.h"
#include "core/breaking/best_recurrence.h"

#include "core/breaking/solver_support.h"
#include "core/breaking/substitution_climber.h"
#include "core/breaking/word_pattern_solver.h"
#include "core/breaking/word_pattern_text.h"
#include "core/ciphers/substitution.h"
#include "core/common/message.h"
#include "core/language/language_score.h"
#include "core/language/word_breaks.h"
#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>
#include <tuple>

namespace ciphendo::breaking {

namespace {

// Anneals on quadgrams from at most this many random keys in each language at effort 1,
// each for kIterations swaps, and stops once the best key has been reached kTimesFound
// times.
constexpr int kMaxRestarts = 48;
constexpr std::size_t kLongText = 500;
constexpr int kMaxRestartsLong = 16;
constexpr int kTimesFound = 3;
constexpr int kIterations = 30000;
// Then the best few distinct keys of the kLanguagesPolished languages that read best get a
// climb on quadgrams and words together, and the best of them an anneal on both and a climb
// over rotations of three letters: on a short text a wrong key often fits the quadgrams a
// little better than the right one (a name, a rare word), but spells far fewer of the
// language's words. The other languages' best keys get the climb only.
constexpr std::size_t kKeysPolished = 4;
constexpr std::size_t kLanguagesPolished = 2;
constexpr int kWordIterations = 3000;
// What the whole text standing in listed words adds to the one scale in the choice of
// language.
constexpr double kKnownWordsWeight = 2.0;
using detail::DecryptKey;
using detail::SubstitutionClimber;
constexpr std::size_t kScoredLetters = SubstitutionClimber::kScoredLetters;
constexpr std::size_t kWordLetters = SubstitutionClimber::kWordLetters;
// Turns the key round: if cipher letter H stands for plain E, decrypt[7] is 4 and key[4] becomes
// H. Every slot is filled because the decrypt key is a permutation.
std::u16string encryptionKey(const DecryptKey& decrypt) {
    std::u16string key(26, u'A');
    for (int c = 0; c < 26; ++c)
        key[decrypt[c]] = text::upperLetter(c);
    return key;
}

// One language's search, carried on a restart at a time: the anneal and climb from random
// keys, counting how often the best key has been reached, since one climb that reaches the
// best score may be luck, the same best reached from several random starts rarely is.
class Search {
public:
    Search(const language::LanguageStats& language, const language::Letters& letters,
           const std::array<int, 26>& fixed, std::uint64_t seed)
        : m_language(language), m_climber(language, letters, fixed), m_random(seed) {}

    // One more climb from a random key. False when stopped.
    bool restart(std::stop_token stop) {
        DecryptKey key = m_climber.randomKey(m_random);
        m_climber.anneal(key, m_random, kIterations, stop);
        const double s = m_climber.climb(key, stop);
        if (stop.stop_requested())
            return false;
        m_recurrence.record(s);
        m_results.emplace_back(s, key);
        return true;
    }

    // The best `keys` distinct keys, each polished on quadgrams and words, with that
    // score, best first; with `cycles`, the best of them is polished with the rotations of
    // three letters too. False when stopped.
    bool polish(std::size_t keys, bool cycles, std::stop_token stop) {
        std::vector<std::pair<double, DecryptKey>> sorted = m_results;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        std::vector<DecryptKey> tried;
        for (const auto& [score, key] : sorted) {
            if (tried.size() >= keys)
                break;
            if (std::find(tried.begin(), tried.end(), key) != tried.end())
                continue;
            tried.push_back(key);
            DecryptKey polished = key;
            const double s = m_climber.polish(polished, false, stop);
            if (stop.stop_requested())
                return false;
            m_polished.emplace_back(s, polished);
        }
        std::stable_sort(m_polished.begin(), m_polished.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        if (cycles && !m_polished.empty()) {
            auto& [score, key] = m_polished.front();
            DecryptKey annealed = key;
            m_climber.annealWithWords(annealed, m_random, kWordIterations, stop);
            const double s = m_climber.polish(annealed, true, stop);
            if (s > score) {
                score = s;
                key = annealed;
            } else {
                score = m_climber.polish(key, true, stop);
            }
            if (stop.stop_requested())
                return false;
        }
        return true;
    }

    const language::LanguageStats& language() const { return m_language; }
    double best() const { return m_recurrence.best(); }
    // How many climbs have reached best().
    int hits() const { return m_recurrence.hits(); }
    int restarts() const { return static_cast<int>(m_results.size()); }
    // Every climb's key with its quadgram log sum, in the order found.
    const std::vector<std::pair<double, DecryptKey>>& results() const { return m_results; }
    // After polish(): the polished keys, best first.
    const std::vector<std::pair<double, DecryptKey>>& polished() const { return m_polished; }

private:
    const language::LanguageStats& m_language;
    SubstitutionClimber m_climber;
    std::mt19937_64 m_random;
    BestRecurrence m_recurrence;
    std::vector<std::pair<double, DecryptKey>> m_results;
    std::vector<std::pair<double, DecryptKey>> m_polished;
};

} // namespace

std::optional<std::array<int, 26>> parseFixedKey(std::u16string_view text, std::u16string& error) {
    if (text.size() != 26) {
        error = CIPHENDO_TR_NOOP(
            "ciphendo",
            "The fixed letters must be 26 characters: a cipher letter or \".\" for each "
            "letter A to Z.");
        return std::nullopt;
    }
    std::array<int, 26> fixed{};
    std::array<bool, 26> used{};
    for (int p = 0; p < 26; ++p) {
        const char16_t c = text[p];
        if (c == u'.') {
            fixed[p] = -1;
            continue;
        }
        if (!text::isLetter(c)) {
            error =
                CIPHENDO_TR_NOOP("ciphendo", "The fixed letters may hold only letters and \".\".");
            return std::nullopt;
        }
        const int cipher = text::letterIndex(c);
        if (used[cipher]) {
            error = CIPHENDO_TR_NOOP(
                "ciphendo", "The fixed letters give one cipher letter to two plain letters.");
            return std::nullopt;
        }
        used[cipher] = true;
        fixed[p] = cipher;
    }
    return fixed;
}

SolveResult solveSubstitution(std::u16string_view cipherText, const SolveOptions& options,
                              std::stop_token stop, const ProgressFn& progress) {
    std::array<int, 26> fixed;
    fixed.fill(-1);
    if (!options.fixedKey.empty()) {
        std::u16string error;
        const auto parsed = parseFixedKey(options.fixedKey, error);
        if (!parsed)
            return SolveResult::refusal(error);
        fixed = *parsed;
    }
    const language::Letters letters = language::letterIndices(cipherText);
    if (letters.empty())
        return SolveResult::refusal(std::u16string(kNoLetters));
    if (letters.size() < kMinimumLettersForSubstitution)
        return SolveResult::refusal(tooShortMessage(kMinimumLettersForSubstitution));
    // Words whose breaks the cipher text kept say far more than their letters alone.
    if (keepsWordBreaks(cipherText))
        return solveWordPatterns(cipherText, fixed, options, stop, progress);

    // A long text's key is reached by nearly every climb: when the best has not come back
    // after kMaxRestartsLong climbs, no key explains the text.
    const int maxRestarts = std::max(
        1, static_cast<int>(std::lround(
               (letters.size() >= kLongText ? kMaxRestartsLong : kMaxRestarts) * options.effort)));
    const int timesFound = std::max(1, static_cast<int>(std::lround(kTimesFound * options.effort)));
    // Without a language, every language is searched: the languages take turns, one restart
    // each, until the one that reads best on the one scale has reached its best key
    // timesFound times. A language that is not the text's rarely reaches the same best
    // twice, and would otherwise run all its restarts; a short text often reads a little
    // better in another language until its own has found its key.
    std::vector<std::unique_ptr<Search>> searches;
    for (const language::LanguageStats* stats : detail::languagesToTry(options))
        searches.push_back(std::make_unique<Search>(*stats, letters, fixed, options.seed));
    const std::size_t quads = std::min(letters.size(), kScoredLetters) - 3;
    auto leader = [&] {
        return std::max_element(
                   searches.begin(), searches.end(),
                   [&](const auto& x, const auto& y) {
                       return language::languageScoreOfSum(x->language(), x->best(), quads) <
                              language::languageScoreOfSum(y->language(), y->best(), quads);
                   })
            ->get();
    };
    for (;;) {
        const Search* lead = leader();
        if ((lead->hits() >= timesFound && lead->restarts() >= timesFound) ||
            lead->restarts() >= maxRestarts)
            break;
        for (const auto& search : searches)
            if (search->restarts() < maxRestarts && !search->restart(stop))
                return SolveResult::stopped();
        reportProgress(progress, 0.9 * lead->restarts() / maxRestarts);
    }
    // The two languages that read best on quadgrams have their best keys polished, the
    // others their best key only, for the choice of language below.
    std::stable_sort(searches.begin(), searches.end(), [&](const auto& x, const auto& y) {
        return language::languageScoreOfSum(x->language(), x->best(), quads) >
               language::languageScoreOfSum(y->language(), y->best(), quads);
    });
    const auto keysPolished = static_cast<std::size_t>(
        std::max(1L, std::lround(static_cast<double>(kKeysPolished) * options.effort)));
    for (std::size_t i = 0; i < searches.size(); ++i)
        if (!searches[i]->polish(i < kLanguagesPolished ? keysPolished : 1, i < kLanguagesPolished,
                                 stop))
            return SolveResult::stopped();
    reportProgress(progress, 1.0);

    // The language whose best polished key reads best on the one scale of every language,
    // with a bonus for the share of its letters that spell words of the language's list
    // (quadgrams alone can make a short text read a little better in another language than
    // in its own); its keys come first, then those of the other languages.
    const std::size_t scored = std::min(letters.size(), kScoredLetters);
    auto decrypt = [&](const DecryptKey& key) {
        language::Letters plain(letters.size());
        for (std::size_t p = 0; p < letters.size(); ++p)
            plain[p] = key[letters[p]];
        return plain;
    };
    auto reading = [&](const Search& s) {
        const language::Letters plain = decrypt(s.polished().front().second);
        const std::span<const std::uint8_t> letters(plain);
        return language::languageScore(s.language(), letters.first(scored)) +
               kKnownWordsWeight *
                   language::wordsFit(s.language(), letters.first(std::min(scored, kWordLetters)))
                       .known;
    };
    std::vector<std::pair<double, Search*>> ranked;
    ranked.reserve(searches.size());
    for (const auto& search : searches)
        ranked.emplace_back(reading(*search), search.get());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });

    // The chosen language's best key first; then the other keys of every language, each
    // language's polished ones and its best climbs, in the order of the one scale.
    const std::size_t limit = std::max<std::size_t>(1, options.maxCandidates);
    std::vector<std::tuple<double, const Search*, DecryptKey>> others;
    for (const auto& [reads, s] : ranked) {
        std::vector<std::pair<double, DecryptKey>> keys = s->polished();
        std::vector<std::pair<double, DecryptKey>> rest = s->results();
        std::stable_sort(rest.begin(), rest.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        keys.insert(keys.end(), rest.begin(),
                    rest.begin() + static_cast<std::ptrdiff_t>(std::min(rest.size(), limit)));
        for (const auto& [score, key] : keys) {
            const language::Letters plain = decrypt(key);
            others.emplace_back(
                language::languageScore(s->language(),
                                        std::span<const std::uint8_t>(plain).first(scored)),
                s, key);
        }
    }
    std::stable_sort(others.begin() + 1, others.end(),
                     [](const auto& x, const auto& y) { return std::get<0>(x) > std::get<0>(y); });
    std::vector<Candidate> candidates;
    for (const auto& [reads, s, key] : others) {
        Candidate c;
        c.key = encryptionKey(key);
        if (candidates.size() >= limit ||
            std::any_of(candidates.begin(), candidates.end(),
                        [&](const Candidate& k) { return k.key == c.key; }))
            continue;
        c.score = language::fitness(s->language(), decrypt(key));
        c.language = &s->language();
        c.plainText = ciphers::decryptSubstitution(cipherText, c.key, false).text();
        candidates.push_back(std::move(c));
    }
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
