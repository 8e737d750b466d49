// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/index_of_coincidence.h"
#include "core/language/language_stats.h"

#include <cstddef>
#include <vector>

namespace ciphendo::analysis {

// The longest key length the rankings consider: past it, even long texts leave too few
// letters per column for any statistic.
inline constexpr std::size_t kMaxRankedKeyLength = 60;
// Below this many letters no key length can be told.
inline constexpr std::size_t kMinimumLettersForKeyLengths = 12;

// The key lengths worth trying for a text: at least 10 letters per column, at most
// kMaxRankedKeyLength.
std::size_t maxKeyLengthFor(std::size_t letters);

// The letters' coincidences with themselves shifted by s places (not wrapped round):
// rate[s] = the share of positions k < n - s with letter k equal to letter k + s, for
// s = 1 .. maxShift (rate[0] is unused). A periodic key shows as peaks at its multiples.
std::vector<double> letterAutocorrelation(LetterSpan letters, std::size_t maxShift);
// The shifts whose rate stands out: above the mean rate by more than one standard
// deviation, highest first.
std::vector<std::size_t> autocorrelationPeaks(const std::vector<double>& rates);

// One candidate key length with the evidence for it.
struct KeyLengthCandidate {
    std::size_t keyLength;
    double score;           // the ranking's own figure, higher is better
    double columnIndex;     // mean column index of coincidence
    double kasiskiShare;    // share of the Kasiski distances this length divides
    double autocorrelation; // mean coincidence rate at the length's multiples
};

// Key lengths 1 .. maxKeyLength ranked best first. The score is the mean column index of
// coincidence scaled from random (0) to the language (1), with a small weight for the
// Kasiski share and the autocorrelation, less a charge that grows with the length over the
// text's letters; a multiple of a length that already explains the
// columns as well is ranked below that length, so the key itself comes before its repeats.
// Empty for fewer than kMinimumLettersForKeyLengths letters.
std::vector<KeyLengthCandidate> rankKeyLengths(LetterSpan letters,
                                               const language::LanguageStats& language,
                                               std::size_t maxKeyLength);

// The best-ranked key length of a cipher text, the one the key-length question offers first;
// 0 when the text has too few letters to rank any.
std::size_t suggestedKeyLength(std::u16string_view cipherText,
                               const language::LanguageStats& language);

} // namespace ciphendo::analysis
