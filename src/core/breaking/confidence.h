// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Does a solver's answer read as language? A solver always returns its best key, and on a
// text that no key of its cipher explains (random letters, another cipher's text) the search
// still bends the letters some way towards the language: the more freedom the key gives
// over the letters (a substitution alphabet on a short text, a long Vigenère key), the
// further. So a candidate reads as language only when its score clears what the same solver
// makes of such texts of the same length, a threshold measured for each cipher
// (bench/solver_confidence_bench.cpp prints the table below from held-out prose and random
// letters).

#include "core/breaking/solve_result.h"
#include "core/ciphers/cipher.h"
#include "core/common/message.h"
#include "core/language/language_stats.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ciphendo::breaking {

// How well letters read as the language: 0 for the language's typical text of that length,
// about -1 to -3 for prose of another genre, far below for random letters; one scale for
// every language and length. The confidence takes its scale from here alone.
double languageScore(const language::LanguageStats& language,
                     std::span<const std::uint8_t> letters);

// How well the answer to a substitution text that keeps its word breaks reads: the language
// score of its letters, less kKnownWordWeight for the share of its letters that stand in no
// word of the language's list (knownWordShare()). 0 for typical text whose words the list all
// holds; random letters, which hold almost none, score kKnownWordWeight lower still.
inline constexpr double kKnownWordWeight = 6.0;
double wordBreakScore(const language::LanguageStats& language,
                      std::span<const std::uint8_t> letters, double knownShare);

// The score from which the answer of the solver of `cipher` to a cipher text of `letters`
// letters reads as language; a Vigenère key of `keyLength` letters that leaves fewer than ten
// letters to each of its letters has a higher threshold of its own, and so has a
// substitution search held to a language the user gave (`languageGiven`).
double readingThreshold(ciphers::Cipher cipher, std::size_t letters, std::size_t keyLength = 0,
                        bool languageGiven = false);

// One row of the measured thresholds: from `letters` letters on (to the next row's, linear in
// the logarithm of the length between them), a candidate reads as language from `score`.
struct ReadingThresholdPoint {
    std::size_t letters;
    double score;
};
std::span<const ReadingThresholdPoint> readingThresholds(ciphers::Cipher cipher);
// The rows of a substitution cipher text that keeps its word breaks (keepsWordBreaks()),
// which the word patterns solve.
std::span<const ReadingThresholdPoint> wordBreakReadingThresholds();
// The threshold of `letters` letters by the given rows.
double readingThreshold(std::span<const ReadingThresholdPoint> rows, std::size_t letters);

// The share of the letters that stand in words of the language's list in their likeliest
// split into words (language::wordsFit()), over the text's first few thousand letters: about
// 0.8 to 1 for the language's prose, lower for letters that a search has fitted to the
// language's n-grams without spelling its words (another language's text forced through a
// substitution solver given this language).
double readingWordShare(const language::LanguageStats& language,
                        std::span<const std::uint8_t> letters);

// The word share from which letters of `letters` letters read as `language`, measured on
// held-out prose (bench/wrong_language_bench.cpp).
double wordShareThreshold(const language::LanguageStats& language, std::size_t letters);

// With a language given, letters that score this much better as another language read as
// that one, not as the language given. Held-out prose in the language given scores this much
// better as another in about one window in a thousand at 60-200 letters and never from 400
// on, while a right key of another language's text almost always does
// (bench/wrong_language_bench.cpp --shares, its margin table).
inline constexpr double kOtherLanguageMargin = 1.0;

// Scores every candidate of a solved result with languageScore() in the language its plain
// letters read best as (options.language alone when one is given), and marks those that
// read as language: the score clears the threshold, the language's words make up enough of
// the letters, and, with a language given, no other language reads clearly better. The
// ranking stays the solver's. A substitution text that keeps its word breaks is scored with
// wordBreakScore(), which counts its words already, against its own rows; the other
// languages are compared on its letters all the same.
void assessReading(ciphers::Cipher cipher, std::u16string_view cipherText,
                   const SolveOptions& options, SolveResult& result);

// What the front ends say when a solved result does not read as language: no key makes the
// text read as the language, the best key found and its score against the language's and
// random letters'.
Message notReadingMessage(const SolveResult& result, const SolveOptions& options);

} // namespace ciphendo::breaking
