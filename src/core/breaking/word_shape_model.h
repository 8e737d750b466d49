// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much a string of letters looks like a word of the language, for the words its word
// list lacks (inflections the list leaves out, names): letter trigrams counted over the
// list's words, each word once, with its start and end marked. Unlike the language's
// running-text n-grams, these know which letters begin and end words, so "WALKING" looks
// far more English than "NGWALKI".

#include "core/language/language_stats.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ciphendo::breaking {

class WordShapeModel {
public:
    explicit WordShapeModel(const language::LanguageStats& language);

    // log10 of the chance of the whole word, end mark included; `word` holds letters 0-25.
    double log10Word(std::span<const std::uint8_t> word) const;

private:
    // Symbols 0-25 are the letters, 26 the mark before a word's start and after its end.
    static constexpr std::size_t kSymbols = 27;
    std::vector<float> m_next; // log10 P(c | a b), indexed (a * 27 + b) * 27 + c
};

// The model of a language, built on its first use and kept for the program's life.
const WordShapeModel& wordShapes(const language::LanguageStats& language);

} // namespace ciphendo::breaking
