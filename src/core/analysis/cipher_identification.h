// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Which cipher is this?": what a student checks before choosing a solver, from the letters
// alone. A monoalphabetic text (plain, Caesar, substitution, a transposition) keeps the
// language's index of coincidence; a transposition also keeps its letter shares, a Caesar
// shift keeps them shifted, and plain text reads as the language as it stands. A Vigenère
// key flattens the index, but the letters a key length apart coincide as the language's do;
// an autokey key flattens it with no period, and its primer's chains decrypt to language.

#include "core/ciphers/cipher.h"
#include "core/common/message.h"
#include "core/language/language_stats.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::analysis {

enum class CipherKind { Plain, Caesar, Substitution, Vigenere, Autokey, Columnar };
inline constexpr std::size_t kCipherKinds = 6;

// "plain", "caesar", "substitution", "vigenere", "autokey", "columnar": the command line's
// names of the ciphers.
std::string_view cipherKindName(CipherKind kind);
// The cipher a kind names, from the cipher table; null for plain text.
const ciphers::CipherInfo* cipherOfKind(CipherKind kind);
// The kind as the user reads it: the cipher's title, or "plain text".
Message cipherKindTitle(CipherKind kind);

// Below this many letters the statistics say too little to tell.
inline constexpr std::size_t kMinimumLettersForIdentification = 30;

// What the ranking is drawn from.
struct IdentificationEvidence {
    std::size_t letters = 0;
    // The language whose statistics the text is compared with: the one whose sorted letter
    // shares the text's match best (any monoalphabetic cipher keeps them).
    const language::LanguageStats* language = nullptr;
    double indexOfCoincidence = 0;
    double languageIndex = 0;
    double randomIndex = 1.0 / 26;
    // How well the letters read as the language as they stand (1 its typical text, 0 random
    // letters), in the language they read best as.
    double reading = 0;
    const language::LanguageStats* readingLanguage = nullptr;
    // The share of the letters that a text of the language would hold as they are: 1 minus
    // half the distance of the letter shares from the language's (1 the same shares).
    double ownShares = 0;
    // The same after the best Caesar shift back (1 to 25), and how well that reads.
    int shift = 0;
    double shiftedShares = 0;
    double shiftedReading = 0;
    // The same with both shares sorted by size (what any substitution keeps).
    double sortedShares = 0;
    // The key length (2 or more) whose columns coincide most above the whole text, their
    // mean index of coincidence, and by how many standard errors of that mean it stands
    // above the whole text's.
    std::size_t period = 0;
    double periodIndex = 0;
    double periodStandardErrors = 0;
    // The autokey signature: the primer length whose chains decrypt best, and how well the
    // decryption reads.
    std::size_t primer = 0;
    double autokeyReading = 0;
};

struct CipherGuess {
    CipherKind kind;
    double score; // 0 to 1: how fully the evidence for this cipher holds
};

struct Identification {
    IdentificationEvidence evidence;
    std::vector<CipherGuess> ranking; // all six, best first; empty when too short or stopped
};

// Letters as language::letterIndices() gives them; a long text is judged on its first
// letters. `language` null: the best-matching language (see IdentificationEvidence).
Identification identifyCipher(std::span<const std::uint8_t> letters,
                              const language::LanguageStats* language = nullptr,
                              std::stop_token stop = {});

// The evidence for and against one cipher, in words (English, as every report).
std::u16string identificationEvidenceText(CipherKind kind, const IdentificationEvidence& evidence);

// A guess's score as the report writes it: two decimals.
std::string guessScoreText(double score);

// One line for each cipher, best first: "NAME SCORE: EVIDENCE", each line ending with the
// line break.
std::u16string identificationReport(const Identification& identification,
                                    std::u16string_view lineBreak);

} // namespace ciphendo::analysis
