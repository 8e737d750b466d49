// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/manual_substitution.h"
#include "core/breaking/solve_result.h"
#include "core/common/job.h"
#include "core/common/message.h"
#include "core/language/language_stats.h"

#include <array>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace ciphendo::analysis {

// What the manual-substitution board reads from its boxes beyond the plain pane. A box
// "guesses" the plain letter of its cipher letter when its first character is a letter.

// The plain letter (0-25) each cipher letter's box guesses, or nullopt.
std::array<std::optional<int>, 26> boardGuesses(const MappingBoxes& boxes);

// The cipher letters whose guess another cipher letter's box guesses too.
std::array<bool, 26> duplicateGuesses(const MappingBoxes& boxes);

// A plain letter guessed in two boxes: both cannot be right, since a substitution gives each
// plain letter one cipher letter.
struct SameGuess {
    int plainLetter;       // 0-25
    int firstCipherLetter; // the boxes holding it, the first two in A-Z order
    int secondCipherLetter;
};
// The first such clash, found at its second box in A-Z order; nullopt when there is none.
std::optional<SameGuess> firstSameGuess(const MappingBoxes& boxes);

// Why the board cannot make a key ("Use as key") as its boxes stand, or nullopt: a plain
// letter guessed twice, which a key cannot hold.
std::optional<Message> keyRefusal(const MappingBoxes& boxes);
// Why "Solve the rest" cannot start, or nullopt: a plain letter guessed twice (the solver
// could keep only one of the two, and would build the rest of the key around a clash), or
// a guess in every box, which leaves nothing to solve.
std::optional<Message> solveRestRefusal(const MappingBoxes& boxes);

// The language the board compares the cipher letters with and "Solve the rest" reads the
// text as: `chosen`, or when the user chose none, the language a substitution of the cipher
// text most likely hides (judged on its first letters, which are enough to tell).
const language::LanguageStats& boardReferenceLanguage(std::u16string_view cipherText,
                                                      const language::LanguageStats* chosen);

// "Solve the rest": the substitution solver finds the letters not guessed, keeping every
// guess. Refused (solveRestRefusal()) before any search when the board is inconsistent, and
// after it, saying so (breaking::notReadingMessage()), when the best key found does not make
// the text read as language. Without a chosen language the solver tries each; the answer's
// candidate names the language it reads as.
breaking::SolveResult solveRestOfBoard(std::u16string_view cipherText, const MappingBoxes& boxes,
                                       const language::LanguageStats* chosen,
                                       std::stop_token stop = {}, const ProgressFn& progress = {});

// What the solver's key puts in the boxes: for each cipher letter whose box is not a guess
// (empty, or starting with something other than a letter), its plain letter from the key;
// nullopt where the box stays as it is.
std::array<std::optional<std::u16string>, 26> boxesFromSolution(const MappingBoxes& boxes,
                                                                std::u16string_view key);

// The guesses as the substitution solver's partial key: for each plain letter A-Z its cipher
// letter, "." where none is guessed. A plain letter guessed twice keeps its first cipher
// letter here; duplicateGuesses() shows the student the clash.
std::u16string partialKeyFromBoard(const MappingBoxes& boxes);

// A whole substitution key for the key box: the guessed cipher letter of each plain letter,
// and the cipher letters nobody guessed, in alphabetical order, for the plain letters not
// guessed yet. Decrypting with it puts in every guess of the board.
std::u16string keyFromBoard(const MappingBoxes& boxes);

// The board's boxes for a whole substitution key (the cipher letter of each plain letter):
// for each cipher letter A-Z its plain letter in lower case, empty where the key gives none.
std::array<std::u16string, 26> boardFromKey(std::u16string_view key);

} // namespace ciphendo::analysis
