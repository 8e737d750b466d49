// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language_stats.h"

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
    double score; // fitness(): 1 is the language's typical text, 0 random letters
};

// Every known language ranked by how well the letters fit its quadgrams, best first. The
// letters are read as they stand, so this tells the language of a plain text or of a
// transposition (which keeps the letters, only moving them); empty when the text is
// shorter than kMinimumLettersForLanguageGuess.
std::vector<LanguageGuess> guessLanguage(std::span<const std::uint8_t> letters);

// The language of a text that a simple substitution (Caesar included) may have hidden: the
// letter frequencies sorted by size and the index of coincidence do not change under a
// substitution, so the languages are ranked by how close their sorted frequencies are.
// Scores are 1 minus half the L1 distance of the sorted profiles. Empty when too short.
std::vector<LanguageGuess> guessLanguageUnderSubstitution(std::span<const std::uint8_t> letters);

} // namespace ciphendo::language
