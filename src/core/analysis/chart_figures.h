// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/cipher_identification.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/key_lengths.h"
#include "core/language/fitness.h"
#include "core/language/language_stats.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ciphendo::analysis {

// The figures the charts beside the analysis report draw. The report stays as it is; these
// add what a student compares it with: shares in percent, a reference language, the best
// shifts and key lengths.

// Letter counts of the cipher text against a language's letter shares.
struct FrequencyFigures {
    std::array<std::int64_t, 26> counts{};
    std::int64_t letters = 0;
    std::array<double, 26> sharePercent{};
    std::array<double, 26> referencePercent{};
    double indexOfCoincidence = 0;
    double languageIndex = 0;
    double randomIndex = 1.0 / 26;
    const language::LanguageStats* language = nullptr;
};

// language null: the language the letter shares suggest (a substitution keeps them, only
// moving them between letters), English when the text is too short to tell.
FrequencyFigures frequencyFigures(const std::array<std::int64_t, 26>& counts,
                                  const language::LanguageStats* language);

// The most frequent digraphs (as digraphCounts() ranks them) and the whole table.
struct DigraphFigures {
    std::vector<DigraphCount> top;
    std::array<std::int64_t, 26 * 26> table{};
    std::int64_t pairs = 0;
};
inline constexpr std::size_t kChartedDigraphs = 20;
DigraphFigures digraphFigures(std::u16string_view cipherText);

// Coincidences of the cipher text with its cyclic shifts for the first shifts, as the report
// counts them, and the shifts and key lengths that stand out among its letters alone.
struct AutocorrelationFigures {
    std::vector<std::int64_t> coincidences;     // [s - 1] for shift s = 1 ... coincidences.size()
    std::size_t textLength = 0;                 // the characters compared (spaces removed)
    std::vector<std::size_t> peaks;             // shifts among the letters, highest first
    std::vector<KeyLengthCandidate> keyLengths; // best first, at most kListedKeyLengths
};
inline constexpr std::size_t kChartedShifts = 2 * kMaxRankedKeyLength;
inline constexpr std::size_t kListedKeyLengths = 5;
inline constexpr std::size_t kMarkedPeaks = 8;
// The letters key lengths are ranked on: the cipher text's first ones, enough to rank well;
// the ranking of a text of millions would take seconds and say nothing more.
language::Letters keyLengthLetters(std::u16string_view cipherText);
// counts as autocorrelationCounts() gives them for the cipher text, letters as
// keyLengthLetters() gives them.
AutocorrelationFigures autocorrelationFigures(const std::vector<std::int64_t>& counts,
                                              std::span<const std::uint8_t> letters,
                                              const language::LanguageStats* language);

// One key position of a Vigenère cipher text: its letter counts and, for every shift k
// (key letter 'A' + k), the chi-squared of the letters shifted back by k against the language.
struct VigenereColumnFigures {
    std::array<std::int64_t, 26> counts{};
    std::array<double, 26> chiSquared{};
    int bestShift = 0;
    char16_t keyLetter = u'A';
};

struct VigenereFigures {
    std::size_t keyLength = 0;
    std::vector<VigenereColumnFigures> columns; // empty past kChartedKeyLength
    std::u16string key;                         // the best key letters, one per column
    std::array<double, 26> referencePercent{};
    const language::LanguageStats* language = nullptr;
};
inline constexpr std::size_t kChartedKeyLength = 100;

// The letter counts of each key position (letters of analysisText() dealt in turn).
std::vector<std::array<std::int64_t, 26>> columnCounts(std::u16string_view cipherText,
                                                       std::size_t keyLength);
// language null: the language whose letter shares the best shifts fit most closely.
VigenereFigures vigenereFigures(const std::vector<std::array<std::int64_t, 26>>& columns,
                                const language::LanguageStats* language);

// "Which cipher?": the kinds ranked by their scores, and the evidence they were drawn from
// (identifyCipher()).
using ChartFigures = std::variant<std::monostate, FrequencyFigures, DigraphFigures,
                                  AutocorrelationFigures, VigenereFigures, Identification>;

// The figures as comma-separated values with a header line, for a spreadsheet.
std::string figuresCsv(const ChartFigures& figures);

} // namespace ciphendo::analysis
