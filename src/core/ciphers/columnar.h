// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/padding_generator.h"
#include "core/common/text_result.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::ciphers {

// The key positions by rising rank: alphabetical order of the key letters, equal letters
// left to right.
std::vector<std::size_t> columnOrder(std::u16string_view keyLetters);

// Writes the text row by row into one column per key letter and reads the columns in key
// order. Preserve mode moves every code unit unchanged; letters-only mode upper-cases and
// strips the text first. The last row is padded with random upper-case letters drawn from
// the process's padding sequence (or from `padding`). Never grouped.
TextResult encryptColumnar(std::u16string_view plain, std::u16string_view keyBox, bool preserve);
TextResult encryptColumnar(std::u16string_view plain, std::u16string_view keyBox, bool preserve,
                           PaddingGenerator& padding);
// Letters-only encryption of letters already upper-cased and packed one byte each (the
// command line reads them so from UTF-8, with no text of code units in between): the grid
// and the padding of encryptColumnar, a byte a cell. nullopt when the key has no letters
// (encryptColumnar says why).
struct ColumnarBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};
std::optional<ColumnarBytes> encryptColumnarLetterBytes(std::string_view upperLetters,
                                                        std::u16string_view keyBox);

// The unpadded form that other tools and textbooks write: the same grid, its last row left
// short, each column read as long as the text makes it, so the cipher text is exactly as long
// as the text. Letters-only mode upper-cases and strips the text first, as encryptColumnar().
TextResult encryptColumnarUnpadded(std::u16string_view plain, std::u16string_view keyBox,
                                   bool preserve);

// The inverse: blanks stand in for missing cells. Letters-only mode strips the text but
// keeps its case.
TextResult decryptColumnar(std::u16string_view cipher, std::u16string_view keyBox, bool preserve);
// The decryption of the unpadded form that other tools and textbooks write: the last row is
// short, so the columns under its first n mod w key positions are one longer than the rest.
// The text comes back as long as it was, with no blanks added; a length that is a multiple of
// the key's gives what decryptColumnar() gives.
TextResult decryptColumnarUnpadded(std::u16string_view cipher, std::u16string_view keyBox,
                                   bool preserve);

} // namespace ciphendo::ciphers
