// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/substitution_solver.h"

#include "core/breaking/solver_support.h"
#include "core/ciphers/substitution.h"
#include "core/common/message.h"
#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace ciphendo::breaking {

namespace {

// Anneals from at most this many random keys at effort 1, each for kIterations swaps, and
// stops once the best key has been reached kTimesFound times.
constexpr int kMaxRestarts = 48;
constexpr int kTimesFound = 3;
constexpr int kIterations = 30000;
// Without a language, how many of the likeliest languages get the full search.
constexpr std::size_t kLanguagesSearched = 1;
// A climb scores at most this many letters: longer texts say no more about the key and
// would only slow each step down.
constexpr std::size_t kScoredLetters = 2000;

// decrypt[c] is the plain letter of cipher letter c.
using DecryptKey = std::array<std::uint8_t, 26>;

class Climber {
public:
    Climber(const language::LanguageStats& language, const language::Letters& cipher,
            const std::array<int, 26>& fixed)
        : m_language(language),
          m_cipher(cipher.begin(), cipher.begin() + static_cast<std::ptrdiff_t>(
                                                        std::min(cipher.size(), kScoredLetters))),
          m_plain(m_cipher.size()) {
        std::array<bool, 26> present{};
        for (std::uint8_t c : m_cipher)
            present[c] = true;
        std::array<bool, 26> plainTaken{};
        std::array<bool, 26> cipherTaken{};
        for (int p = 0; p < 26; ++p)
            if (fixed[p] >= 0) {
                plainTaken[p] = true;
                cipherTaken[fixed[p]] = true;
            }
        // The free cipher letters the text holds come first; those it does not hold still
        // take part in swaps, since their plain letters are the ones the text may lack.
        for (int c = 0; c < 26; ++c)
            if (!cipherTaken[c] && present[c])
                m_freeCipher.push_back(static_cast<std::uint8_t>(c));
        m_presentFree = m_freeCipher.size();
        for (int c = 0; c < 26; ++c)
            if (!cipherTaken[c] && !present[c])
                m_freeCipher.push_back(static_cast<std::uint8_t>(c));
        for (int p = 0; p < 26; ++p)
            if (!plainTaken[p])
                m_freePlain.push_back(static_cast<std::uint8_t>(p));
        m_fixed = fixed;
        for (std::size_t i = 0; i < m_cipher.size(); ++i)
            m_positions[m_cipher[i]].push_back(i);
        m_marks.assign(m_cipher.size(), 0);
    }

    // A random key that honours the fixed letters.
    DecryptKey randomKey(std::mt19937_64& random) const {
        std::vector<std::uint8_t> plain = m_freePlain;
        std::shuffle(plain.begin(), plain.end(), random);
        return assemble(plain);
    }

    // Simulated annealing from `key`: random swaps of two free cipher letters' plain letters,
    // a worse key taken with the chance exp(change / temperature) while the temperature
    // falls geometrically. Leaves the best key met in `key`; returns its quadgram log sum.
    double anneal(DecryptKey& key, std::mt19937_64& random, int iterations, std::stop_token stop) {
        double current = score(key);
        double best = current;
        DecryptKey bestKey = key;
        const std::size_t m = m_freeCipher.size();
        if (m < 2 || m_presentFree == 0 || m_cipher.size() < 4)
            return best;
        const double cooling = std::pow(kEndTemperature / kStartTemperature, 1.0 / iterations);
        double temperature = kStartTemperature;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int it = 0; it < iterations; ++it, temperature *= cooling) {
            if ((it & 1023) == 0 && stop.stop_requested())
                break;
            const std::uint8_t a = m_freeCipher[random() % m_presentFree];
            const std::uint8_t b = m_freeCipher[random() % m];
            if (a == b)
                continue;
            collectStarts(a, b);
            const double before = startsSum();
            swapLetters(key, a, b);
            const double change = startsSum() - before;
            if (change >= 0 || unit(random) < std::exp(change / temperature)) {
                current += change;
                if (current > best + 1e-9) {
                    best = current;
                    bestKey = key;
                }
            } else {
                swapLetters(key, a, b);
            }
        }
        key = bestKey;
        return best;
    }

    // Climbs from `key` until no swap helps; returns the score (quadgram log sum).
    double climb(DecryptKey& key, std::stop_token stop) {
        double best = score(key);
        const std::size_t m = m_freeCipher.size();
        bool improved = true;
        while (improved) {
            improved = false;
            for (std::size_t i = 0; i < m_presentFree; ++i) {
                if (stop.stop_requested())
                    return best;
                for (std::size_t j = i + 1; j < m; ++j) {
                    const std::uint8_t a = m_freeCipher[i];
                    const std::uint8_t b = m_freeCipher[j];
                    std::swap(key[a], key[b]);
                    const double s = score(key);
                    if (s > best + 1e-9) {
                        best = s;
                        improved = true;
                    } else {
                        std::swap(key[a], key[b]);
                    }
                }
            }
        }
        return best;
    }

    double score(const DecryptKey& key) {
        for (std::size_t i = 0; i < m_cipher.size(); ++i)
            m_plain[i] = key[m_cipher[i]];
        return language::quadgramLogSum(m_language, m_plain);
    }

private:
    static constexpr double kStartTemperature = 4.0;
    static constexpr double kEndTemperature = 0.05;

    // The quadgrams that a swap of cipher letters a and b touches, each once.
    void collectStarts(std::uint8_t a, std::uint8_t b) {
        m_starts.clear();
        ++m_stamp;
        const std::size_t lastStart = m_cipher.size() - 4;
        for (std::uint8_t c : {a, b})
            for (std::size_t p : m_positions[c])
                for (std::size_t s = p >= 3 ? p - 3 : 0; s <= p && s <= lastStart; ++s)
                    if (m_marks[s] != m_stamp) {
                        m_marks[s] = m_stamp;
                        m_starts.push_back(s);
                    }
    }
    double startsSum() const {
        double sum = 0;
        for (std::size_t s : m_starts) {
            const std::size_t code =
                ((m_plain[s] * 26u + m_plain[s + 1]) * 26u + m_plain[s + 2]) * 26u + m_plain[s + 3];
            sum += m_language.quadgramLog10(code);
        }
        return sum;
    }
    // Exchanges the plain letters of cipher letters a and b in the key and in the text.
    void swapLetters(DecryptKey& key, std::uint8_t a, std::uint8_t b) {
        std::swap(key[a], key[b]);
        for (std::size_t p : m_positions[a])
            m_plain[p] = key[a];
        for (std::size_t p : m_positions[b])
            m_plain[p] = key[b];
    }

    DecryptKey assemble(const std::vector<std::uint8_t>& freePlain) const {
        DecryptKey key{};
        for (int p = 0; p < 26; ++p)
            if (m_fixed[p] >= 0)
                key[m_fixed[p]] = static_cast<std::uint8_t>(p);
        std::size_t next = 0;
        for (std::uint8_t c : m_freeCipher)
            key[c] = freePlain[next++];
        return key;
    }

    const language::LanguageStats& m_language;
    language::Letters m_cipher;
    language::Letters m_plain;
    std::array<int, 26> m_fixed{};
    std::vector<std::uint8_t> m_freeCipher; // the letters the text holds first
    std::size_t m_presentFree = 0;          // how many of them the text holds
    std::vector<std::uint8_t> m_freePlain;
    std::array<std::vector<std::size_t>, 26> m_positions; // of each cipher letter
    std::vector<std::uint32_t> m_marks;
    std::uint32_t m_stamp = 0;
    std::vector<std::size_t> m_starts;
};

std::u16string encryptionKey(const DecryptKey& decrypt) {
    std::u16string key(26, u'A');
    for (int c = 0; c < 26; ++c)
        key[decrypt[c]] = text::upperLetter(c);
    return key;
}

struct Search {
    double best = -1e300;
    std::vector<std::pair<double, DecryptKey>> results;
    bool stopped = false;
};

// Restarts the anneal and climb from random keys until the best key has been reached
// kTimesFound times (at effort 1) or maxRestarts have run: one climb that reaches the best
// score may be luck, the same best reached from several random starts rarely is.
Search search(const language::LanguageStats& language, const language::Letters& letters,
              const std::array<int, 26>& fixed, int minRestarts, int maxRestarts, int timesFound,
              std::uint64_t seed, std::stop_token stop, const ProgressFn& progress,
              double progressFrom, double progressSpan) {
    Search out;
    Climber climber(language, letters, fixed);
    std::mt19937_64 random(seed);
    int hits = 0;
    for (int r = 0; r < maxRestarts; ++r) {
        DecryptKey key = climber.randomKey(random);
        climber.anneal(key, random, kIterations, stop);
        const double s = climber.climb(key, stop);
        if (stop.stop_requested()) {
            out.stopped = true;
            return out;
        }
        if (s > out.best + 1e-6) {
            out.best = s;
            hits = 1;
        } else if (s > out.best - 1e-6) {
            ++hits;
        }
        out.results.emplace_back(s, key);
        reportProgress(progress, progressFrom + progressSpan * (r + 1) / maxRestarts);
        if (hits >= timesFound && r + 1 >= minRestarts)
            break;
    }
    return out;
}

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

    const int maxRestarts =
        std::max(1, static_cast<int>(std::lround(kMaxRestarts * options.effort)));
    const int timesFound = std::max(1, static_cast<int>(std::lround(kTimesFound * options.effort)));
    // Without a language, a few climbs in each tell which are worth the full search; the
    // best few get it, and their keys compete on fitness, the one scale across languages.
    std::vector<const language::LanguageStats*> searched = detail::languagesToTry(options);
    double searchFrom = 0;
    if (searched.size() > 1) {
        std::vector<std::pair<double, const language::LanguageStats*>> ranked;
        const double span = 0.2 / static_cast<double>(searched.size());
        for (std::size_t i = 0; i < searched.size(); ++i) {
            const Search s = search(*searched[i], letters, fixed, 3, 3, 3, options.seed, stop,
                                    progress, span * static_cast<double>(i), span);
            if (s.stopped)
                return SolveResult::stopped();
            const std::size_t quads = std::min(letters.size(), kScoredLetters) - 3;
            const double mean = s.best / static_cast<double>(quads);
            ranked.emplace_back(
                (mean - searched[i]->randomQuadgramMean()) /
                    (searched[i]->ownQuadgramMean() - searched[i]->randomQuadgramMean()),
                searched[i]);
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        searched.clear();
        for (std::size_t i = 0; i < ranked.size() && i < kLanguagesSearched; ++i)
            searched.push_back(ranked[i].second);
        searchFrom = 0.2;
    }

    std::vector<Candidate> candidates;
    const double span = (1 - searchFrom) / static_cast<double>(searched.size());
    for (std::size_t i = 0; i < searched.size(); ++i) {
        const language::LanguageStats& stats = *searched[i];
        const Search s =
            search(stats, letters, fixed, timesFound, maxRestarts, timesFound, options.seed, stop,
                   progress, searchFrom + span * static_cast<double>(i), span);
        if (s.stopped)
            return SolveResult::stopped();
        for (const auto& [score, key] : s.results) {
            Candidate c;
            c.key = encryptionKey(key);
            language::Letters plain(letters.size());
            for (std::size_t p = 0; p < letters.size(); ++p)
                plain[p] = key[letters[p]];
            c.score = language::fitness(stats, plain);
            c.language = &stats;
            candidates.push_back(std::move(c));
        }
    }
    detail::rankCandidates(candidates, std::max<std::size_t>(1, options.maxCandidates));
    for (Candidate& c : candidates)
        c.plainText = ciphers::decryptSubstitution(cipherText, c.key, false).text();
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
