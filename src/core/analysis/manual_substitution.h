// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ciphendo::analysis {

// The texts of the 26 mapping boxes of the manual-substitution board, A first.
using MappingBoxes = std::array<std::u16string_view, 26>;

// The plain pane of the board: the cipher text with every upper-case A-Z whose box is not
// empty replaced by the first character of that box, lower-cased (only A-Z lower-case; any
// other character goes in as it is). Lower-case letters and every other code unit pass
// through in place, and a character put in is never replaced again. When a box starts with
// a surrogate pair, the whole pair goes in.
std::u16string manualSubstitution(std::u16string_view cipherText, const MappingBoxes& boxes);

} // namespace ciphendo::analysis
