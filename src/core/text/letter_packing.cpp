// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/letter_packing.h"

#include <algorithm>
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

std::size_t GroupSpreader::spread(char16_t* o, std::size_t letters) {
    // The first letters finish the group an earlier run left open; they stay where they are.
    const std::size_t head = std::min(letters, (4 - m_inGroup) % 4);
    const bool headCloses = head > 0 && m_inGroup + head == 4;
    const std::size_t from = head;                      // where the whole groups are read
    const std::size_t to = head + (headCloses ? 1 : 0); // and where they are written
    const std::size_t groups = (letters - head) / 4;
    const std::size_t rest = (letters - head) % 4;
    // From the end backwards, so that no letter is overwritten before it has moved; the tail
    // after the last complete group has no blank.
    for (std::size_t i = rest; i-- > 0;)
        o[to + groups * 5 + i] = o[from + groups * 4 + i];
    for (std::size_t g = groups; g-- > 0;) {
        char16_t group[4];
        std::memcpy(group, o + from + g * 4, sizeof group);
        std::memcpy(o + to + g * 5, group, sizeof group);
        o[to + g * 5 + 4] = u' ';
    }
    if (headCloses)
        o[head] = u' ';
    m_inGroup = (m_inGroup + letters) % 4;
    return to + groups * 5 + rest;
}

void spreadIntoGroups(std::u16string& buffer, std::size_t letters) {
    buffer.resize(GroupSpreader().spread(buffer.data(), letters));
}

} // namespace ciphendo::text
