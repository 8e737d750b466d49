// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language_stats.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ciphendo::analysis {

// Letters as language::letterIndices() gives them (0 to 25).
using LetterSpan = std::span<const std::uint8_t>;

// The chance that two letters drawn without replacement are equal:
// sum n_i (n_i - 1) / (n (n - 1)). 0 for fewer than two letters.
double indexOfCoincidence(LetterSpan letters);

// The index of coincidence of each column when the letters are dealt to `keyLength`
// columns in turn (letter k to column k mod keyLength); keyLength >= 1.
std::vector<double> columnIndexOfCoincidence(LetterSpan letters, std::size_t keyLength);
// Their mean, each column weighted by its letters; the mark of a Vigenère key length is a
// mean near the language's own index rather than near 1/26.
double meanColumnIndexOfCoincidence(LetterSpan letters, std::size_t keyLength);

// Friedman's estimate of a polyalphabetic key length from the text's index:
// (kappa_language - 1/26) / (kappa_text - 1/26), the text index kept above 1/26 so that the
// estimate stays finite (a random-looking text gives a long key).
double friedmanKeyLength(double textIndex, const language::LanguageStats& language);

} // namespace ciphendo::analysis
