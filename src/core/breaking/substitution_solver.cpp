// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/substitution_solver.h"

#include "core/breaking/solver_support.h"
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

namespace ciphendo::breaking {

namespace {

// Anneals on quadgrams from at most this many random keys in each language at effort 1,
// each for kIterations swaps, and stops once the best key has been reached kTimesFound
// times.
constexpr int kMaxRestarts = 48;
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
// A word's log10 frequency weighs this many quadgram log10s, and the words are read from
// this many letters at most (beyond that the quadgrams alone rarely mislead, and the
// split's cost grows with the text).
constexpr double kWordWeight = 4.0;
constexpr std::size_t kWordLetters = 400;
// What the whole text standing in listed words adds to the one scale in the choice of
// language.
constexpr double kKnownWordsWeight = 2.0;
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
        indexPairStarts();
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
            const double change = trySwap(key, a, b);
            if (change >= 0 || (change > kHopeless * temperature &&
                                unit(random) < std::exp(change / temperature))) {
                keepSwap(a, b);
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
        if (m_cipher.size() < 4)
            return best;
        for (bool improved = true; improved;) {
            improved = false;
            for (std::size_t i = 0; i < m_presentFree; ++i) {
                if (stop.stop_requested())
                    return best;
                for (std::size_t j = i + 1; j < m; ++j) {
                    const std::uint8_t a = m_freeCipher[i];
                    const std::uint8_t b = m_freeCipher[j];
                    const double change = trySwap(key, a, b);
                    if (change > 1e-9) {
                        keepSwap(a, b);
                        best += change;
                        improved = true;
                    } else {
                        swapLetters(key, a, b);
                    }
                }
            }
        }
        return best;
    }

    // The quadgram log sum of the decryption under `key`, which becomes the current one
    // that the swaps below change.
    double score(const DecryptKey& key) {
        for (std::size_t i = 0; i < m_cipher.size(); ++i)
            m_plain[i] = key[m_cipher[i]];
        double sum = 0;
        for (std::size_t s = 0; s < m_quadgrams.size(); ++s) {
            m_quadgrams[s] = quadgramAt(s);
            sum += m_quadgrams[s];
        }
        return sum;
    }

    // Climbs from `key` over every swap on the quadgrams and the words of the decryption
    // together (see kWordWeight) until no swap helps, and with `cycles` then over every
    // rotation of three letters' plain letters as well (a near solution often has three
    // letters each in the next one's place, which no single swap improves); returns that
    // score. Only a move that costs the quadgrams less than a few words can make up for has
    // its words read.
    double polish(DecryptKey& key, bool cycles, std::stop_token stop) {
        m_quadgramSum = score(key);
        m_polishScore = m_quadgramSum + kWordWeight * words();
        if (m_freeCipher.size() < 2 || m_presentFree == 0 || m_cipher.size() < 4)
            return m_polishScore;
        while (!stop.stop_requested())
            if (!swapPass(key) && !(cycles && cyclePass(key, stop)))
                break;
        return m_polishScore;
    }

    // Simulated annealing on the quadgrams and words together from `key` (a polished key):
    // it leaves the best key met in `key` and returns its score.
    double annealWithWords(DecryptKey& key, std::mt19937_64& random, int iterations,
                           std::stop_token stop) {
        m_quadgramSum = score(key);
        double current = m_quadgramSum + kWordWeight * words();
        double best = current;
        DecryptKey bestKey = key;
        const std::size_t m = m_freeCipher.size();
        if (m < 2 || m_presentFree == 0 || m_cipher.size() < 4)
            return best;
        const double cooling =
            std::pow(kWordsEndTemperature / kWordsStartTemperature, 1.0 / iterations);
        double temperature = kWordsStartTemperature;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int it = 0; it < iterations; ++it, temperature *= cooling) {
            if ((it & 255) == 0 && stop.stop_requested())
                break;
            const std::uint8_t a = m_freeCipher[random() % m_presentFree];
            const std::uint8_t b = m_freeCipher[random() % m];
            if (a == b)
                continue;
            const double change = trySwap(key, a, b);
            if (change > -kWordWeight * kWordsWorthQuadgrams + kHopeless * temperature) {
                const double s = m_quadgramSum + change + kWordWeight * words();
                if (s >= current || unit(random) < std::exp((s - current) / temperature)) {
                    keepSwap(a, b);
                    m_quadgramSum += change;
                    current = s;
                    if (current > best + 1e-9) {
                        best = current;
                        bestKey = key;
                    }
                    continue;
                }
            }
            swapLetters(key, a, b);
        }
        key = bestKey;
        return best;
    }

private:
    static constexpr double kStartTemperature = 4.0;
    static constexpr double kWordsStartTemperature = 4.0;
    static constexpr double kWordsEndTemperature = 0.5;
    static constexpr double kWordsWorthQuadgrams = 7.5;

    // Whether the decryption as it stands, `change` away from m_quadgramSum on the
    // quadgrams, beats m_polishScore; if so it becomes the current one.
    bool betterWithWords(double change) {
        if (change <= -kWordWeight * kWordsWorthQuadgrams)
            return false;
        const double s = m_quadgramSum + change + kWordWeight * words();
        if (s <= m_polishScore + 1e-9)
            return false;
        m_polishScore = s;
        m_quadgramSum += change;
        return true;
    }
    // One pass of polish() over the swaps; true when one helped.
    bool swapPass(DecryptKey& key) {
        bool improved = false;
        for (std::size_t i = 0; i < m_presentFree; ++i)
            for (std::size_t j = i + 1; j < m_freeCipher.size(); ++j) {
                const std::uint8_t a = m_freeCipher[i];
                const std::uint8_t b = m_freeCipher[j];
                if (betterWithWords(trySwap(key, a, b))) {
                    keepSwap(a, b);
                    improved = true;
                } else {
                    swapLetters(key, a, b);
                }
            }
        return improved;
    }
    // Looks for a rotation of three letters (two of them in the text) that helps and takes
    // the first one found; false when none does.
    bool cyclePass(DecryptKey& key, std::stop_token stop) {
        const std::size_t m = m_freeCipher.size();
        for (std::size_t i = 0; i < m_presentFree; ++i) {
            if (stop.stop_requested())
                return false;
            for (std::size_t j = i + 1; j < m_presentFree; ++j) {
                const std::uint8_t a = m_freeCipher[i];
                const std::uint8_t b = m_freeCipher[j];
                const double first = trySwap(key, a, b);
                keepSwap(a, b);
                for (std::size_t k = 0; k < m; ++k) {
                    const std::uint8_t c = m_freeCipher[k];
                    if (c == a || c == b)
                        continue;
                    // After a<->b, b<->c turns one way round and a<->c the other.
                    for (const std::uint8_t d : {b, a}) {
                        const double second = trySwap(key, d, c);
                        if (betterWithWords(first + second)) {
                            keepSwap(d, c);
                            return true;
                        }
                        swapLetters(key, d, c);
                    }
                }
                static_cast<void>(trySwap(key, a, b)); // back as it was
                keepSwap(a, b);
            }
        }
        return false;
    }

    // The log10 likelihood of the words of the current decryption's first kWordLetters.
    double words() const {
        const std::span<const std::uint8_t> plain(m_plain);
        return language::wordsFit(m_language, plain.first(std::min(plain.size(), kWordLetters)))
            .log10;
    }
    static constexpr double kEndTemperature = 0.05;

    // A worse swap whose change is below this many temperatures has a chance of e^-30 and
    // is refused without computing it.
    static constexpr double kHopeless = -30.0;

    // For every pair of cipher letters, the quadgrams that a swap of the two touches, each
    // once: a swap rescores only those.
    void indexPairStarts() {
        const std::size_t n = m_cipher.size();
        m_quadgrams.assign(n >= 4 ? n - 3 : 0, 0.0f);
        m_pairOffsets.assign(26 * 26 + 1, 0);
        if (n < 4)
            return;
        std::vector<std::uint32_t> marks(n, 0);
        std::uint32_t stamp = 0;
        for (int a = 0; a < 26; ++a)
            for (int b = 0; b < 26; ++b) {
                m_pairOffsets[a * 26 + b] = static_cast<std::uint32_t>(m_pairStarts.size());
                if (a >= b)
                    continue;
                ++stamp;
                for (int c : {a, b})
                    for (std::size_t p : m_positions[c])
                        for (std::size_t s = p >= 3 ? p - 3 : 0; s <= p && s < n - 3; ++s)
                            if (marks[s] != stamp) {
                                marks[s] = stamp;
                                m_pairStarts.push_back(static_cast<std::uint32_t>(s));
                            }
            }
        m_pairOffsets[26 * 26] = static_cast<std::uint32_t>(m_pairStarts.size());
        m_fresh.resize(m_quadgrams.size());
    }
    std::span<const std::uint32_t> pairStarts(std::uint8_t a, std::uint8_t b) const {
        const std::size_t i = std::min(a, b) * 26u + std::max(a, b);
        return std::span<const std::uint32_t>(m_pairStarts)
            .subspan(m_pairOffsets[i], m_pairOffsets[i + 1] - m_pairOffsets[i]);
    }
    float quadgramAt(std::size_t s) const {
        const std::size_t code =
            ((m_plain[s] * 26u + m_plain[s + 1]) * 26u + m_plain[s + 2]) * 26u + m_plain[s + 3];
        return m_language.quadgramLog10(code);
    }
    // Swaps the plain letters of a and b in the key and the decryption and returns the
    // change of the quadgram log sum; keepSwap() then makes it the current score, or a
    // second swapLetters() undoes it.
    double trySwap(DecryptKey& key, std::uint8_t a, std::uint8_t b) {
        swapLetters(key, a, b);
        double change = 0;
        std::size_t i = 0;
        for (std::uint32_t s : pairStarts(a, b)) {
            m_fresh[i] = quadgramAt(s);
            change += m_fresh[i++] - m_quadgrams[s];
        }
        return change;
    }
    void keepSwap(std::uint8_t a, std::uint8_t b) {
        std::size_t i = 0;
        for (std::uint32_t s : pairStarts(a, b))
            m_quadgrams[s] = m_fresh[i++];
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
    std::vector<std::uint32_t> m_pairStarts; // the quadgrams each pair touches, see pairStarts()
    std::vector<std::uint32_t> m_pairOffsets;
    std::vector<float> m_quadgrams; // of the current decryption, by start
    std::vector<float> m_fresh;     // of the swap being tried, in pairStarts() order
    double m_quadgramSum = 0;       // polish(): of the current decryption
    double m_polishScore = 0;       // polish(): quadgrams and words of the current decryption
};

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
        if (s > m_best + 1e-6) {
            m_best = s;
            m_hits = 1;
        } else if (s > m_best - 1e-6) {
            ++m_hits;
        }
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
    double best() const { return m_best; }
    // How many climbs have reached best().
    int hits() const { return m_hits; }
    int restarts() const { return static_cast<int>(m_results.size()); }
    // Every climb's key with its quadgram log sum, in the order found.
    const std::vector<std::pair<double, DecryptKey>>& results() const { return m_results; }
    // After polish(): the polished keys, best first.
    const std::vector<std::pair<double, DecryptKey>>& polished() const { return m_polished; }

private:
    const language::LanguageStats& m_language;
    Climber m_climber;
    std::mt19937_64 m_random;
    double m_best = -1e300;
    int m_hits = 0;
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

    const int maxRestarts =
        std::max(1, static_cast<int>(std::lround(kMaxRestarts * options.effort)));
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

    std::vector<Candidate> candidates;
    const std::size_t limit = std::max<std::size_t>(1, options.maxCandidates);
    auto add = [&](const Search& s, const DecryptKey& key) {
        Candidate c;
        c.key = encryptionKey(key);
        if (candidates.size() >= limit ||
            std::any_of(candidates.begin(), candidates.end(),
                        [&](const Candidate& k) { return k.key == c.key; }))
            return;
        c.score = language::fitness(s.language(), decrypt(key));
        c.language = &s.language();
        c.plainText = ciphers::decryptSubstitution(cipherText, c.key, false).text();
        candidates.push_back(std::move(c));
    };
    for (const auto& [reads, s] : ranked) {
        for (const auto& [score, key] : s->polished())
            add(*s, key);
        std::vector<std::pair<double, DecryptKey>> rest = s->results();
        std::stable_sort(rest.begin(), rest.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        for (const auto& [score, key] : rest)
            add(*s, key);
    }
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
