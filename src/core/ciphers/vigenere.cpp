// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/vigenere.h"

#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {

// Both loops are free of branches on the text: a letter is recognised by arithmetic, every
// code unit is stored, and the key position moves on only after a letter, so texts that mix
// letters and punctuation at random run as fast as plain words.
std::u16string shiftPreserving(std::u16string_view text, const std::vector<std::uint16_t>& shifts) {
    std::u16string out(text.size(), u'\0');
    const std::size_t length = shifts.size();
    std::size_t j = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const std::uint16_t f = foldedOffset(c);
        // The new index, then the step from the old one: a form the compiler keeps free of
        // branches (a test of f + k against 26 alone it turns into a jump).
        std::uint16_t up = static_cast<std::uint16_t>(f + shifts[j]);
        up = up >= 26 ? static_cast<std::uint16_t>(up - 26) : up;
        const auto letterMask = static_cast<std::uint16_t>(-(f < 26 ? 1 : 0));
        out[i] = static_cast<char16_t>(c + (static_cast<std::uint16_t>(up - f) & letterMask));
        j += letterMask & 1u;
        if (j == length) [[unlikely]]
            j = 0;
    }
    return out;
}

std::u16string shiftLettersOnly(std::u16string_view text,
                                const std::vector<std::uint16_t>& shifts) {
    std::u16string out = groupingBuffer(text.size());
    const std::size_t length = shifts.size();
    std::size_t n = 0;
    std::size_t j = 0;
    for (const char16_t c : text) {
        const std::uint16_t f = foldedOffset(c);
        std::uint16_t up = static_cast<std::uint16_t>(f + shifts[j]);
        up = up >= 26 ? static_cast<std::uint16_t>(up - 26) : up;
        out[n] = static_cast<char16_t>(u'A' + up);
        const std::size_t letter = f < 26 ? 1 : 0;
        n += letter;
        j += letter;
        if (j == length) [[unlikely]]
            j = 0;
    }
    spreadIntoGroups(out, n);
    return out;
}

TextResult shift(std::u16string_view text, std::u16string_view keyBox, bool preserve,
                 bool decrypt) {
    const std::u16string key = keyLetters(keyBox);
    if (key.empty()) {
        if (std::ranges::any_of(text, isLetter))
            return TextResult::refusal(
                u"Error, expected a key with at least one letter for a Vigenere cypher.");
        return TextResult::output(preserve ? std::u16string(text) : std::u16string());
    }
    // The key repeated to a few thousand letters: the key position then wraps so rarely that
    // the test for it is always predicted, and it stays off the loop's critical path.
    const std::size_t repeats = std::max<std::size_t>(1, 4096 / key.size());
    std::vector<std::uint16_t> shifts(key.size() * repeats);
    for (std::size_t j = 0; j < shifts.size(); ++j) {
        const int k = letterIndex(key[j % key.size()]);
        shifts[j] = static_cast<std::uint16_t>(decrypt ? (26 - k) % 26 : k);
    }
    return TextResult::output(preserve ? shiftPreserving(text, shifts)
                                       : shiftLettersOnly(text, shifts));
}

} // namespace

TextResult encryptVigenere(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    return shift(plain, keyBox, preserve, false);
}

TextResult decryptVigenere(std::u16string_view cipher, std::u16string_view keyBox, bool preserve) {
    return shift(cipher, keyBox, preserve, true);
}

} // namespace ciphendo::ciphers
