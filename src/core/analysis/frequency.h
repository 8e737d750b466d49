// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ciphendo::analysis {

// The text every letter analysis works on: the cipher box upper-cased and reduced to A-Z.
std::u16string analysisText(std::u16string_view cipherText);

// How often each letter A-Z occurs in the cipher text, either case counting as one letter;
// every other code unit is ignored.
std::array<std::int64_t, 26> letterCounts(std::u16string_view cipherText);

// "A: 2", "B: 0", ... one line for every letter A to Z, each ending with the line break.
std::u16string frequencyReport(std::u16string_view cipherText,
                               std::u16string_view lineBreak = text::kBoxLineBreak);

} // namespace ciphendo::analysis
