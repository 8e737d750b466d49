// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language_stats.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ciphendo::language {

// One scale for every language and length: how many standard deviations the mean quadgram
// log10 probability of the letters lies from that of the language's own text of the same
// length (measured on text kept out of the tables, see LanguageStats::typicalQuadgramMean()).
//
//   0       the language's typical text (half of its own texts score above, half below)
//   -1, -2  prose of another genre or a slightly wrong decryption still lands here
//   below   random letters fall far below and fall further as the text grows (about -30
//           at 100 letters, -60 at 400), so do texts in another language
//
// Because every language is measured against its own typical text, scores of different
// languages compare directly: the best-scoring language is the text's most likely one, and
// a threshold on the score ("reads as the language") means the same in every language and
// at every length. Texts of fewer than four letters score -infinity.
double languageScore(const LanguageStats& language, std::span<const std::uint8_t> letters);

// languageScore() from a quadgram log10 sum already at hand (a solver keeps one up to
// date): `quadgrams` is the number of quadgrams summed, the letters less three.
double languageScoreOfSum(const LanguageStats& language, double quadgramLog10Sum,
                          std::size_t quadgrams);

struct LanguageScore {
    const LanguageStats* language;
    double score; // languageScore()
};

// Every known language scored on the letters as they stand, best first.
std::vector<LanguageScore> scoreLanguages(std::span<const std::uint8_t> letters);

} // namespace ciphendo::language
