// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language_stats.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ciphendo::language {

// Below this many letters a text says too little to tell its language.
inline constexpr std::size_t kMinimumLettersForLanguageGuess = 20;

struct LanguageGuess {
    const LanguageStats* language;
    double score;
};

// Every known language ranked by languageScore() (language_score.h), best first, with that
// score: 0 for the language's typical text, far below for random letters or another
// language. The letters are read as they stand, so this tells the language of a plain text
// or of a transposition (which keeps the letters, only moving them); empty when the text is
// shorter than kMinimumLettersForLanguageGuess.
std::vector<LanguageGuess> guessLanguage(std::span<const std::uint8_t> letters);

// The language of a text that a simple substitution (Caesar included) may have hidden.
// When some Caesar shift (or none) makes the letters read as a language, the languages are
// ranked by their best languageScore() over the 26 shifts (a plain text and a Caesar cipher
// text are told as surely as guessLanguage() tells a plain text). Otherwise they are ranked
// by the likelihood of what any substitution leaves: the letter frequencies sorted by size
// and where a letter repeats 1, 2 or 3 letters on; the score is then that log10 likelihood
// per letter, which compares between languages for one text only. Never empty: a short
// text still gets every language ranked (the ranking of a few letters means little), and
// a text without letters gets them in the program's order, English first, each scored 0.
std::vector<LanguageGuess> guessLanguageUnderSubstitution(std::span<const std::uint8_t> letters);

// The same from letter counts alone (a frequency chart has no more): the sorted
// frequencies' likelihood per letter. Never empty, as above.
std::vector<LanguageGuess>
guessLanguageFromLetterCounts(const std::array<std::int64_t, 26>& counts);

} // namespace ciphendo::language
