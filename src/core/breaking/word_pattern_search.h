// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search of a substitution key for a cipher text that keeps its word breaks, in one
// language. A key scores the sum, over the cipher words, of the log10 frequency of the plain
// word it gives when the word list holds it, or else of the word's letters by the language's
// n-grams less a penalty (so a name the list lacks costs, but does not sink, the right key),
// plus the quadgram fitness of the letters run together. Simulated annealing moves either
// swap the plain letters of two cipher letters or set one cipher word to a word of its
// pattern from the list at once.

#include "core/breaking/word_pattern_dictionary.h"
#include "core/breaking/word_shape_model.h"
#include "core/language/fitness.h"
#include "core/language/word_list.h"

#include <array>
#include <cstdint>
#include <random>
#include <stop_token>
#include <vector>

namespace ciphendo::breaking {

// decrypt[c] is the plain letter of cipher letter c.
using DecryptionKey = std::array<std::uint8_t, 26>;

class WordPatternSearch {
public:
    // fixed[p]: the cipher letter of plain letter p, or -1; those never move.
    WordPatternSearch(const language::LanguageStats& language,
                      const std::vector<language::Letters>& words,
                      const std::array<int, 26>& fixed);

    // A random key that honours the fixed letters.
    DecryptionKey randomKey(std::mt19937_64& random) const;

    // Anneals from `key` for `iterations` moves and leaves the best key met in it; then
    // climbs over every swap until none helps. Returns the key's score.
    double anneal(DecryptionKey& key, std::mt19937_64& random, int iterations,
                  std::stop_token stop);

    double score(const DecryptionKey& key);
    // How many of the text's letters stand in words the list holds, under `key`.
    std::size_t knownLetters(const DecryptionKey& key);

private:
    double wordScore(std::size_t word);
    // log10 of the letters as a stretch of the language's running text.
    double runningTextLog10(std::span<const std::uint8_t> letters) const;
    void load(const DecryptionKey& key);
    // Applies key changes for the cipher letters in m_changed and returns the change of score.
    double rescoreChanged(const DecryptionKey& before);
    void climb(DecryptionKey& key, std::stop_token stop);
    bool wordMove(DecryptionKey& key, std::mt19937_64& random);

    const language::LanguageStats& m_language;
    const language::WordList& m_list;
    const WordPatternDictionary& m_patterns;
    const WordShapeModel& m_shapes;
    std::array<bool, 26> m_fixedCipher{};
    std::array<int, 26> m_fixed{};
    language::Letters m_cipher; // the words' letters run together
    language::Letters m_plain;
    std::vector<std::size_t> m_wordStart, m_wordLength;
    std::vector<std::span<const std::uint32_t>> m_wordCandidates; // of each word's pattern
    std::vector<std::size_t> m_movableWords;                      // words with candidates
    std::array<std::vector<std::size_t>, 26> m_positions;         // of each cipher letter
    std::array<std::vector<std::size_t>, 26> m_wordsOf; // the words holding each cipher letter
    std::vector<std::uint8_t> m_freeCipher;             // the letters that may move
    std::size_t m_presentFree = 0;                      // of them, those the text holds
    std::vector<double> m_wordScores;
    double m_quadgramSum = 0;
    double m_total = 0;
    // Scratch for one move.
    std::vector<std::uint8_t> m_changed;
    std::vector<std::size_t> m_touchedWords, m_touchedStarts;
    std::vector<double> m_newWordScores;
    std::vector<std::uint32_t> m_wordMarks, m_startMarks;
    std::uint32_t m_stamp = 0;
    std::string m_spelling;
};

} // namespace ciphendo::breaking
