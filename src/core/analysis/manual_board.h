// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/manual_substitution.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ciphendo::analysis {

// What the manual-substitution board reads from its boxes beyond the plain pane. A box
// "guesses" the plain letter of its cipher letter when its first character is a letter.

// The plain letter (0-25) each cipher letter's box guesses, or nullopt.
std::array<std::optional<int>, 26> boardGuesses(const MappingBoxes& boxes);

// The cipher letters whose guess another cipher letter's box guesses too.
std::array<bool, 26> duplicateGuesses(const MappingBoxes& boxes);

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
