// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language_stats.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::language {

// Where the words of a run of letters begin (every start but the first, ascending): the
// split that makes the letters the likeliest sequence of the language's words. A word its
// word list lacks is scored by its letters' trigrams less a penalty, so names and rare words
// still come out whole. Linear in the length of the text.
std::vector<std::size_t> wordStarts(const LanguageStats& language,
                                    std::span<const std::uint8_t> letters);

// How well that split reads: `log10` is its likelihood, the sum over its words of their
// log10 frequencies (an unknown word scored as above), which compares decryptions of one
// cipher text in one language and rewards the one that spells more of its words; `known`
// is the share of the letters that stand in words of the list, which compares across
// languages too. Both 0 for no letters.
struct WordsFit {
    double log10 = 0;
    double known = 0;
};
WordsFit wordsFit(const LanguageStats& language, std::span<const std::uint8_t> letters);

// The readable form of a letters-only text (letters, blanks and line breaks only, as a
// letters-only decryption is written: one run, or groups of four): its letters, each in
// the case it had, split into words joined by single blanks. Any other text (one that keeps
// its own spaces and punctuation) already shows its words and comes back as it is.
std::u16string spacedWords(std::u16string_view text, const LanguageStats& language);

} // namespace ciphendo::language
