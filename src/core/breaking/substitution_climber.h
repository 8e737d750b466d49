// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The substitution solver's search in one language; not part of the solvers' interface.

#include "core/language/fitness.h"
#include "core/language/language_stats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace ciphendo::breaking::detail {

// decrypt[c] is the plain letter of cipher letter c.
using DecryptKey = std::array<std::uint8_t, 26>;

// Keys of a substitution cipher text in one language, searched by swapping two cipher
// letters' plain letters: on quadgrams alone (anneal(), climb()), then on quadgrams and the
// language's words together (polish(), annealWithWords()). The letters fixed from the start
// never move. Every move rescores only the quadgrams it touches.
class SubstitutionClimber {
public:
    // A climb scores at most this many letters: longer texts say no more about the key and
    // would only slow each step down.
    static constexpr std::size_t kScoredLetters = 2000;
    // The words are read from this many letters at most: beyond that the quadgrams alone
    // rarely mislead, and the split's cost grows with the text.
    static constexpr std::size_t kWordLetters = 400;

    SubstitutionClimber(const language::LanguageStats& language, const language::Letters& cipher,
                        const std::array<int, 26>& fixed);

    // A random key that honours the fixed letters.
    DecryptKey randomKey(std::mt19937_64& random) const;

    // Simulated annealing from `key`: random swaps of two free cipher letters' plain letters,
    // a worse key taken with the chance exp(change / temperature) while the temperature
    // falls geometrically. Leaves the best key met in `key`; returns its quadgram log sum.
    double anneal(DecryptKey& key, std::mt19937_64& random, int iterations, std::stop_token stop);

    // Climbs from `key` until no swap helps; returns the score (quadgram log sum).
    double climb(DecryptKey& key, std::stop_token stop);

    // The quadgram log sum of the decryption under `key`, which becomes the current one
    // that the swaps below change.
    double score(const DecryptKey& key);

    // Climbs from `key` over every swap on the quadgrams and the words of the decryption
    // together (see kWordWeight) until no swap helps, and with `cycles` then over every
    // rotation of three letters' plain letters as well (a near solution often has three
    // letters each in the next one's place, which no single swap improves); returns that
    // score. Only a move that costs the quadgrams less than a few words can make up for has
    // its words read.
    double polish(DecryptKey& key, bool cycles, std::stop_token stop);

    // Simulated annealing on the quadgrams and words together from `key` (a polished key):
    // it leaves the best key met in `key` and returns its score.
    double annealWithWords(DecryptKey& key, std::mt19937_64& random, int iterations,
                           std::stop_token stop);

private:
    // The anneal on quadgrams cools from kStartTemperature to kEndTemperature, the one on
    // quadgrams and words from kWordsStartTemperature to kWordsEndTemperature.
    static constexpr double kStartTemperature = 4.0;
    static constexpr double kEndTemperature = 0.05;
    static constexpr double kWordsStartTemperature = 4.0;
    static constexpr double kWordsEndTemperature = 0.5;
    // A word's log10 frequency weighs this many quadgram log10s; a move that costs the
    // quadgrams more than kWordsWorthQuadgrams words' worth is not read for words (their
    // split is the dear part).
    static constexpr double kWordWeight = 4.0;
    static constexpr double kWordsWorthQuadgrams = 7.5;

    // Whether the decryption as it stands, `change` away from m_quadgramSum on the
    // quadgrams, beats m_polishScore; if so it becomes the current one.
    bool betterWithWords(double change);
    // One pass of polish() over the swaps; true when one helped.
    bool swapPass(DecryptKey& key);
    // Looks for a rotation of three letters (two of them in the text) that helps and takes
    // the first one found; false when none does.
    bool cyclePass(DecryptKey& key, std::stop_token stop);

    // The log10 likelihood of the words of the current decryption's first kWordLetters.
    double words() const;

    // A worse swap whose change is below this many temperatures has a chance of e^-30 and
    // is refused without computing it.
    static constexpr double kHopeless = -30.0;

    // For every pair of cipher letters, the quadgrams that a swap of the two touches, each
    // once: a swap rescores only those.
    void indexPairStarts();
    std::span<const std::uint32_t> pairStarts(std::uint8_t a, std::uint8_t b) const;
    float quadgramAt(std::size_t s) const;
    // Swaps the plain letters of a and b in the key and the decryption and returns the
    // change of the quadgram log sum; keepSwap() then makes it the current score, or a
    // second swapLetters() undoes it.
    double trySwap(DecryptKey& key, std::uint8_t a, std::uint8_t b);
    void keepSwap(std::uint8_t a, std::uint8_t b);
    // Exchanges the plain letters of cipher letters a and b in the key and in the text.
    void swapLetters(DecryptKey& key, std::uint8_t a, std::uint8_t b);

    DecryptKey assemble(const std::vector<std::uint8_t>& freePlain) const;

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

// The steps of every move, inline: they run millions of times a solve.

inline std::span<const std::uint32_t> SubstitutionClimber::pairStarts(std::uint8_t a,
                                                                      std::uint8_t b) const {
    const std::size_t i = std::min(a, b) * 26u + std::max(a, b);
    return std::span<const std::uint32_t>(m_pairStarts)
        .subspan(m_pairOffsets[i], m_pairOffsets[i + 1] - m_pairOffsets[i]);
}

inline float SubstitutionClimber::quadgramAt(std::size_t s) const {
    const std::size_t code =
        ((m_plain[s] * 26u + m_plain[s + 1]) * 26u + m_plain[s + 2]) * 26u + m_plain[s + 3];
    return m_language.quadgramLog10(code);
}

inline double SubstitutionClimber::trySwap(DecryptKey& key, std::uint8_t a, std::uint8_t b) {
    swapLetters(key, a, b);
    double change = 0;
    std::size_t i = 0;
    for (std::uint32_t s : pairStarts(a, b)) {
        m_fresh[i] = quadgramAt(s);
        change += m_fresh[i++] - m_quadgrams[s];
    }
    return change;
}

inline void SubstitutionClimber::keepSwap(std::uint8_t a, std::uint8_t b) {
    std::size_t i = 0;
    for (std::uint32_t s : pairStarts(a, b))
        m_quadgrams[s] = m_fresh[i++];
}

inline void SubstitutionClimber::swapLetters(DecryptKey& key, std::uint8_t a, std::uint8_t b) {
    std::swap(key[a], key[b]);
    for (std::size_t p : m_positions[a])
        m_plain[p] = key[a];
    for (std::size_t p : m_positions[b])
        m_plain[p] = key[b];
}

} // namespace ciphendo::breaking::detail
