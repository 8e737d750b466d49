// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/breaking/solve_result.h"
// The words of a substitution cipher text that keeps its word breaks (preserve mode, or a
// cryptogram as newspapers print it): blanks and punctuation stand where the plain text had
// them, so each run of cipher letters is a plain word in disguise.

#include "core/language/fitness.h"
#include "core/language/language_stats.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ciphendo::breaking {

// The cipher words of a text, in order, as letter indices 0-25. A word is a run of letters;
// an accented letter inside it belongs to the word but drops out, as the word lists spell
// "Männer" as "MNNER". An apostrophe joins its neighbours when `apostropheJoins` (the
// English lists hold "DONT") and splits them otherwise (French and Spanish elisions:
// "l'homme" is two words). Stops at the first word break after `maxLetters` letters.
std::vector<language::Letters> cipherWords(std::u16string_view text, bool apostropheJoins,
                                           std::size_t maxLetters = SIZE_MAX);

// Whether the text shows its word breaks: words of varied length, not letters in fixed
// groups (the letters-only form's fours, a telegram's fives) or one unbroken run.
bool keepsWordBreaks(std::u16string_view text);

// The share of the cipher words' letters (of the first 100,000) that stand in words of the
// language's list once decrypted with `key` (26 letters, the substitution key box's form): most of
// a right answer's, much less of what any key makes of random letters.
double knownWordShare(std::u16string_view cipherText, std::u16string_view key,
                      const language::LanguageStats& language);

// The decryption of the cipher words with `key` (the substitution key box's form), upper
// case, joined by single blanks: the plain text with the words the cipher text showed.
std::u16string decryptedWords(std::u16string_view cipherText, std::u16string_view key,
                              const language::LanguageStats& language);

// The candidate's plain text with its words separated by single blanks, for reading: the
// cipher text's own word breaks where it kept them (Candidate::words), otherwise the
// likeliest split into the language's words (language::spacedWords()).
std::u16string spacedPlainText(const Candidate& candidate);

} // namespace ciphendo::breaking
