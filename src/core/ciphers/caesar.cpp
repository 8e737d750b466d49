// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/caesar.h"

#include "core/text/text.h"

#include <cstdint>
#include <cstring>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

int caesarShift(std::u16string_view keyBox) {
    const int key = wtoi(keyBox);
    const int r = key % 26;
    return r < 0 ? r + 26 : r;
}

namespace {

// Arithmetic instead of a table lookup, in 16-bit lanes with no branch, so that the compiler
// turns the loops into vector code: clearing bit 5 folds both cases, and a letter is then
// one of the 26 code units from "A".
inline std::uint16_t letterOffset(std::uint16_t c) {
    return static_cast<std::uint16_t>((c & 0xFFDFu) - u'A');
}

std::u16string shiftPreserving(std::u16string_view text, int shift) {
    const auto s = static_cast<std::uint16_t>(shift);
    std::u16string out(text.size(), u'\0');
    const char16_t* in = text.data();
    char16_t* o = out.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint16_t c = in[i];
        const std::uint16_t f = letterOffset(c);
        const std::uint16_t wrapped = f + s >= 26 ? static_cast<std::uint16_t>(s - 26) : s;
        o[i] = static_cast<char16_t>(c + (f < 26 ? wrapped : 0));
    }
    return out;
}

// Letters-only: the shifted capitals are packed first (every code unit is stored, and the
// write position moves on only after a letter), then spread out from the end into groups
// of four with a blank after each complete group, as GroupedOutput writes them.
std::u16string shiftLettersOnly(std::u16string_view text, int shift) {
    const auto s = static_cast<std::uint16_t>(shift);
    std::u16string out(text.size() + text.size() / 4 + 1, u'\0');
    char16_t* o = out.data();
    std::size_t n = 0;
    for (const char16_t c : text) {
        const std::uint16_t f = letterOffset(c);
        std::uint16_t up = f + s;
        up = up >= 26 ? static_cast<std::uint16_t>(up - 26) : up;
        o[n] = static_cast<char16_t>(u'A' + up);
        n += f < 26 ? 1 : 0;
    }
    const std::size_t groups = n / 4;
    const std::size_t rest = n % 4;
    // The tail after the last complete group has no blank.
    for (std::size_t i = rest; i-- > 0;)
        o[groups * 5 + i] = o[groups * 4 + i];
    for (std::size_t g = groups; g-- > 0;) {
        char16_t group[4];
        std::memcpy(group, o + g * 4, sizeof group);
        std::memcpy(o + g * 5, group, sizeof group);
        o[g * 5 + 4] = u' ';
    }
    out.resize(groups * 5 + rest);
    return out;
}

} // namespace

TextResult encryptCaesar(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    const int shift = caesarShift(keyBox);
    if (preserve)
        return TextResult::output(shiftPreserving(plain, shift));
    return TextResult::output(shiftLettersOnly(plain, shift));
}

TextResult decryptCaesar(std::u16string_view cipher, std::u16string_view keyBox, bool) {
    return TextResult::output(shiftPreserving(cipher, (26 - caesarShift(keyBox)) % 26));
}

} // namespace ciphendo::ciphers
