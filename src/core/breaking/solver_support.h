// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the solvers share; not part of the solvers' interface.

#include "core/breaking/solve_result.h"
#include "core/language/fitness.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace ciphendo::breaking::detail {

// The start the periodic-key solvers (Vigenère, autokey) share: the cipher text's letters,
// or the refusal of a text without letters, shorter than `minimumLetters`, or shorter than
// the key length asked for.
struct PeriodicStart {
    language::Letters letters;
    std::optional<SolveResult> refusal;
};
PeriodicStart startPeriodicSolve(std::u16string_view cipherText, std::size_t minimumLetters,
                                 const SolveOptions& options);

// Ranks a periodic-key solver's candidates best first, keeps options.maxCandidates (at least
// one) and charges each key letter half a point of quadgram log10 per letter of text: a
// longer key always fits a short text a little better, by the freedom its extra letters give.
void rankPeriodicCandidates(std::vector<Candidate>& candidates, const SolveOptions& options,
                            std::size_t letterCount);
// That charge for a key of keyLength letters, in fitness units as the ranking takes it.
double periodicCharge(std::size_t keyLength, std::size_t letterCount);

// The languages a solver tries: the one asked for, or every known language.
std::vector<const language::LanguageStats*> languagesToTry(const SolveOptions& options);

// Sorts best first, drops later candidates with the same key and keeps at most `limit`.
// With a charge, each key letter costs that much score in the ranking (not in the score
// reported): a longer key always fits a short text a little better, and the charge keeps
// the solver from taking that for the key.
void rankCandidates(std::vector<Candidate>& candidates, std::size_t limit,
                    double chargePerKeyLetter = 0);

// Shifts letters back: out[i] = (letters[i] - key[i mod key.size()]) mod 26.
language::Letters vigenereDecrypt(std::span<const std::uint8_t> letters,
                                  std::span<const std::uint8_t> key);

// The shortest key that repeats to the given one ("ABAB" -> "AB").
std::vector<std::uint8_t> shortestPeriod(std::vector<std::uint8_t> key);

// Letters 0..25 as "A".."Z".
std::u16string keyText(std::span<const std::uint8_t> key);

} // namespace ciphendo::breaking::detail

namespace ciphendo::breaking::detail {

// Coordinate ascent on a periodic key by quadgram fitness: each key position in turn takes
// the letter (of 26) that makes the decryption fit the language best, until a whole round
// changes nothing. `decryptColumn` rewrites the plain letters of one key position for a
// key letter; only the quadgrams touching those positions are rescored. Returns false when
// stopped.
class ColumnPolisher {
public:
    // plain: the current decryption, rewritten in place; keyLength columns, letter p in
    // column p mod keyLength.
    ColumnPolisher(const language::LanguageStats& language, language::Letters& plain,
                   std::size_t keyLength);
    // Sets column j's plain letters for key letter k (the caller's rule).
    using ColumnRule = void (*)(const void* context, language::Letters& plain, std::size_t column,
                                std::uint8_t keyLetter);
    bool polish(std::vector<std::uint8_t>& key, ColumnRule rule, const void* context,
                std::stop_token stop, int maxRounds = 20);
    // Then each pair of neighbouring key letters tries all 26 x 26 letters at once, and the
    // polish runs again after any change: two neighbouring wrong letters share quadgrams, so
    // neither improves the fit alone. Returns false when stopped.
    bool polishPairs(std::vector<std::uint8_t>& key, ColumnRule rule, const void* context,
                     std::stop_token stop, int maxRounds = 4);

private:
    double columnScore(std::size_t column) const;
    double pairScore(std::size_t a, std::size_t b) const;

    const language::LanguageStats& m_language;
    language::Letters& m_plain;
    std::size_t m_keyLength;
    std::vector<std::vector<std::size_t>> m_starts; // quadgram starts touching each column
};

} // namespace ciphendo::breaking::detail
