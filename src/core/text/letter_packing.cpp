// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/letter_packing.h"

#include <cstring>

namespace ciphendo::text {

std::size_t packLetters(std::u16string_view text, char16_t* out, bool upper) {
    std::size_t n = 0;
    if (upper) {
        for (const char16_t c : text) {
            const std::uint16_t f = foldedOffset(c);
            out[n] = static_cast<char16_t>(u'A' + f);
            n += f < 26 ? 1 : 0;
        }
    } else {
        for (const char16_t c : text) {
            out[n] = c;
            n += foldedOffset(c) < 26 ? 1 : 0;
        }
    }
    return n;
}

void spreadIntoGroups(std::u16string& buffer, std::size_t letters) {
    const std::size_t groups = letters / 4;
    const std::size_t rest = letters % 4;
    char16_t* o = buffer.data();
    // From the end backwards, so that no letter is overwritten before it has moved; the tail
    // after the last complete group has no blank.
    for (std::size_t i = rest; i-- > 0;)
        o[groups * 5 + i] = o[groups * 4 + i];
    for (std::size_t g = groups; g-- > 0;) {
        char16_t group[4];
        std::memcpy(group, o + g * 4, sizeof group);
        std::memcpy(o + g * 5, group, sizeof group);
        o[g * 5 + 4] = u' ';
    }
    buffer.resize(groups * 5 + rest);
}

} // namespace ciphendo::text
