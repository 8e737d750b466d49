// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ciphers and counts that have fast paths, written the plain way, letter by letter from
// the text rules. The tests hold the fast paths to these over long tricky texts, and
// bench/fast_paths_bench.cpp times the two side by side, so a fast path that stops paying
// for itself shows.

#include "core/text/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ciphendo::plain {

inline char16_t shiftedLetter(char16_t c, int shift, bool keepCase) {
    const int index = (text::letterIndex(c) + shift) % 26;
    return keepCase && !text::isUpper(c) ? text::lowerLetter(index) : text::upperLetter(index);
}

inline std::u16string caesar(std::u16string_view text, int shift, bool preserve) {
    if (preserve) {
        std::u16string out(text);
        for (char16_t& c : out)
            if (text::isLetter(c))
                c = shiftedLetter(c, shift, true);
        return out;
    }
    text::GroupedOutput out(text.size());
    for (char16_t c : text)
        if (text::isLetter(c))
            out.appendLetter(shiftedLetter(c, shift, false));
    return out.take();
}

// The key's letters as the key box gives them; an empty key is the caller's case.
inline std::u16string vigenere(std::u16string_view text, std::u16string_view keyBox, bool preserve,
                               bool decrypt) {
    const std::u16string key = text::keyLetters(keyBox);
    std::size_t j = 0;
    const auto nextShift = [&] {
        const int k = text::letterIndex(key[j]);
        j = (j + 1) % key.size();
        return decrypt ? (26 - k) % 26 : k;
    };
    if (preserve) {
        std::u16string out(text);
        for (char16_t& c : out)
            if (text::isLetter(c))
                c = shiftedLetter(c, nextShift(), true);
        return out;
    }
    text::GroupedOutput out(text.size());
    for (char16_t c : text)
        if (text::isLetter(c))
            out.appendLetter(shiftedLetter(c, nextShift(), false));
    return out.take();
}

inline std::array<std::int64_t, 26> letterCounts(std::u16string_view text) {
    std::array<std::int64_t, 26> counts{};
    for (char16_t c : text)
        if (text::isLetter(c))
            ++counts[static_cast<std::size_t>(text::letterIndex(c))];
    return counts;
}

} // namespace ciphendo::plain
