// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/manual_substitution.h"

#include "core/text/text.h"

#include <algorithm>

namespace ciphendo::analysis {

namespace {

constexpr bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// What one cipher letter becomes: nothing (length 0, the letter stays), one code unit, or
// a surrogate pair, so that a guess outside the BMP never leaves half a character behind.
struct Replacement {
    char16_t units[2] = {};
    std::size_t length = 0;
};

Replacement replacementFor(std::u16string_view box) {
    Replacement r;
    if (box.empty())
        return r;
    r.units[0] = text::toLowerAscii(box[0]);
    r.length = 1;
    if (isHighSurrogate(box[0]) && box.size() > 1 && isLowSurrogate(box[1])) {
        r.units[1] = box[1];
        r.length = 2;
    }
    return r;
}

} // namespace

std::u16string manualSubstitution(std::u16string_view cipherText, const MappingBoxes& boxes) {
    std::array<Replacement, 26> table;
    bool anyPair = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = replacementFor(boxes[i]);
        anyPair = anyPair || table[i].length == 2;
    }

    // One pass over the text, reading each code unit once: a unit written into the output
    // is never looked at again, which is what keeps a guess from being replaced later.
    std::u16string plain;
    if (!anyPair) {
        // Every letter maps to one code unit, so the text is rewritten in place. Each unit
        // gets a difference added, zero for non-letters and unguessed letters: the loop has
        // no branch to mispredict on the letters and blanks of a real text.
        std::array<char16_t, 27> delta{};
        for (std::size_t i = 0; i < 26; ++i)
            if (table[i].length != 0)
                delta[i] = char16_t(table[i].units[0] - text::upperLetter(int(i)));
        plain.assign(cipherText);
        for (char16_t& c : plain)
            c = char16_t(c + delta[std::min(unsigned(c) - u'A', 26u)]);
        return plain;
    }

    plain.reserve(cipherText.size() + cipherText.size() / 4);
    for (char16_t c : cipherText) {
        if (text::isUpper(c)) {
            const Replacement& r = table[static_cast<std::size_t>(text::letterIndex(c))];
            if (r.length != 0) {
                plain.append(r.units, r.length);
                continue;
            }
        }
        plain.push_back(c);
    }
    return plain;
}

} // namespace ciphendo::analysis
