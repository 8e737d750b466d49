// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/vigenere.h"

#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {

// One lookup table per possible shift: a code unit below 128 maps through the table of the
// current key letter, and a second table says whether it used up that key letter. That keeps
// the preserve pass free of branches on the text.
struct ShiftTables {
    std::array<std::array<char16_t, 128>, 26> map{};
    std::array<unsigned char, 128> advances{};
    explicit ShiftTables(bool decrypt) {
        for (int shift = 0; shift < 26; ++shift) {
            const int s = decrypt ? (26 - shift) % 26 : shift;
            for (int c = 0; c < 128; ++c)
                map[shift][c] = static_cast<char16_t>(c);
            for (int i = 0; i < 26; ++i) {
                map[shift][u'A' + i] = upperLetter((i + s) % 26);
                map[shift][u'a' + i] = lowerLetter((i + s) % 26);
            }
        }
        for (int c = 0; c < 128; ++c)
            advances[c] = isLetter(static_cast<char16_t>(c)) ? 1 : 0;
    }
};

bool hasLetter(std::u16string_view text) {
    return std::ranges::any_of(text, isLetter);
}

TextResult shift(std::u16string_view text, std::u16string_view keyBox, bool preserve,
                 bool decrypt) {
    const std::u16string key = keyLetters(keyBox);
    if (key.empty()) {
        if (hasLetter(text))
            return TextResult::refusal(
                u"Error, expected a key with at least one letter for a Vigenere cypher.");
        return TextResult::output(preserve ? std::u16string(text) : std::u16string());
    }
    static const ShiftTables kEncrypt(false);
    static const ShiftTables kDecrypt(true);
    const ShiftTables& tables = decrypt ? kDecrypt : kEncrypt;
    std::vector<const std::array<char16_t, 128>*> keyTables(key.size());
    for (std::size_t j = 0; j < key.size(); ++j)
        keyTables[j] = &tables.map[letterIndex(key[j])];
    const std::size_t length = key.size();

    std::size_t j = 0;
    if (preserve) {
        std::u16string out(text.size(), u'\0');
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            if (c < 128) {
                out[i] = (*keyTables[j])[c];
                j += tables.advances[c];
                j = j == length ? 0 : j;
            } else {
                out[i] = c;
            }
        }
        return TextResult::output(std::move(out));
    }
    GroupedOutput out(text.size());
    for (char16_t c : text) {
        if (isLetter(c)) {
            out.appendLetter(toUpperAscii((*keyTables[j])[c]));
            j = j + 1 == length ? 0 : j + 1;
        }
    }
    return TextResult::output(out.take());
}

} // namespace

TextResult encryptVigenere(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    return shift(plain, keyBox, preserve, false);
}

TextResult decryptVigenere(std::u16string_view cipher, std::u16string_view keyBox, bool preserve) {
    return shift(cipher, keyBox, preserve, true);
}

} // namespace ciphendo::ciphers
