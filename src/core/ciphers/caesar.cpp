// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/caesar.h"

#include "core/text/text.h"

#include <array>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

int caesarShift(std::u16string_view keyBox) {
    const int key = wtoi(keyBox);
    const int r = key % 26;
    return r < 0 ? r + 26 : r;
}

namespace {

// One table lookup per code unit keeps both modes a single pass at memory speed.
struct ShiftTable {
    std::array<char16_t, 128> map{};
    explicit ShiftTable(int shift) {
        for (int c = 0; c < 128; ++c)
            map[c] = static_cast<char16_t>(c);
        for (int i = 0; i < 26; ++i) {
            map[u'A' + i] = upperLetter((i + shift) % 26);
            map[u'a' + i] = lowerLetter((i + shift) % 26);
        }
    }
    char16_t operator()(char16_t c) const { return c < 128 ? map[c] : c; }
};

std::u16string shiftPreserving(std::u16string_view text, int shift) {
    const ShiftTable table(shift);
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = table(text[i]);
    return out;
}

} // namespace

TextResult encryptCaesar(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    const int shift = caesarShift(keyBox);
    if (preserve)
        return TextResult::output(shiftPreserving(plain, shift));
    GroupedOutput out(plain.size());
    for (char16_t c : plain)
        if (isLetter(c))
            out.appendLetter(upperLetter((letterIndex(c) + shift) % 26));
    return TextResult::output(out.take());
}

TextResult decryptCaesar(std::u16string_view cipher, std::u16string_view keyBox, bool) {
    return TextResult::output(shiftPreserving(cipher, (26 - caesarShift(keyBox)) % 26));
}

} // namespace ciphendo::ciphers
