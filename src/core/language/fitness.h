// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language_stats.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::language {

// A text reduced to its letters as indices 0 to 25 (either case), the form every statistic
// and solver works on.
using Letters = std::vector<std::uint8_t>;
Letters letterIndices(std::u16string_view text);
std::u16string lettersToText(std::span<const std::uint8_t> letters); // upper case

std::array<std::int64_t, 26> countLetters(std::span<const std::uint8_t> letters);

// The sum of the quadgram log10 probabilities of the letters (0 for fewer than four).
double quadgramLogSum(const LanguageStats& language, std::span<const std::uint8_t> letters);

// How much the letters look like the language: 1 for the language's typical text, 0 for
// random letters, scaled from the mean quadgram log10 probability, so that scores of
// different languages and lengths compare. Texts of fewer than four letters score 0.
double fitness(const LanguageStats& language, std::span<const std::uint8_t> letters);

// Pearson's chi-squared of the letter counts against the language's letter frequencies:
// small when the letters are distributed as the language's are. 0 for no letters.
double chiSquared(const LanguageStats& language, const std::array<std::int64_t, 26>& counts);

} // namespace ciphendo::language
