// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher.h"
#include "core/ciphers/padding_generator.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The working of one encryption or decryption, step by step, for the "Show working" view.
// Each step's output letter is what the cipher itself gives for that one letter with that
// key letter (the cipher's own function is called on it), and the steps follow the same
// rules as the whole-text cipher for which key letter comes next and where the output goes,
// so joining the steps' output gives the cipher's result.
namespace ciphendo::ciphers {

inline constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

struct TraceStep {
    std::size_t inputIndex = kNoPosition;  // code unit in the input box; kNoPosition: padding
    std::size_t outputIndex = kNoPosition; // code unit in the output text
    char16_t input = 0;                    // the code unit read (a padding letter or blank too)
    char16_t keyLetter = 0;                // the key letter that shifted it; 0 where none
    int shift = -1;                        // 0..25 for the shift ciphers, -1 otherwise
    char16_t output = 0;                   // the code unit written
};

// The columnar cipher's grid, row by row: width columns under the key letters, `height` rows.
struct TraceGrid {
    std::u16string keyLetters;
    std::vector<std::size_t> order; // order[r]: the key position whose column is read r-th
    std::size_t height = 0;
    std::u16string cells;         // width * height code units, row by row
    std::size_t textCells = 0;    // cells from here on are padding
    std::vector<std::size_t> box; // per text cell, its code unit in the input box
    // The cell of each unit of the column-by-column text (the cipher text), in its order.
    std::vector<std::size_t> columnCells;
};

struct CipherTrace {
    Cipher cipher = Cipher::Caesar;
    bool decrypt = false;
    bool preserve = false;
    // The refusal the cipher itself gives for these boxes; no steps then.
    std::optional<std::u16string> refusal;
    std::vector<TraceStep> steps;  // the first maxSteps steps
    std::size_t totalSteps = 0;    // all the steps of the text
    std::u16string keyStream;      // the key letter of each step shown, in order
    std::u16string substitution;   // the 26 cipher letters of A..Z (substitution only)
    std::optional<TraceGrid> grid; // columnar only
    std::u16string output;         // the cipher's result for the whole text

    bool truncated() const { return steps.size() < totalSteps; }
};

// Traces the cipher on these boxes. Columnar encryption draws its padding letters from
// `padding` when given (a copy of the sequence the next press will use shows the very
// letters); without it the padding cells hold '?' and the output is the cipher's result with
// the same placeholders. `unpadded` traces the unpadded form of a cipher that has one
// (columnar: no padding, the last row short, its empty cells blank).
CipherTrace traceCipher(Cipher cipher, bool decrypt, std::u16string_view text,
                        std::u16string_view keyBox, bool preserve, std::size_t maxSteps,
                        PaddingGenerator* padding = nullptr, bool unpadded = false);

} // namespace ciphendo::ciphers
