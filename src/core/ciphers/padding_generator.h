// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ciphendo::ciphers {

// The classic C library linear congruential generator, never seeded from the clock, so that
// every run pads columnar cipher texts with the same letters and exercises prepared elsewhere
// with the same generator match ours.
class PaddingGenerator {
public:
    explicit PaddingGenerator(std::uint32_t state = 1) : m_state(state) {}

    // One draw: 'A' plus the 15-bit value modulo 26.
    char16_t nextLetter() {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<char16_t>(u'A' + ((m_state >> 16) & 0x7FFFu) % 26u);
    }
    std::u16string letters(std::size_t count) {
        std::u16string out(count, u'\0');
        for (char16_t& c : out)
            c = nextLetter();
        return out;
    }

private:
    std::uint32_t m_state;
};

// The one sequence of the process: it continues from press to press and window to window.
// Safe to call from any thread; each call takes its letters as one unbroken run.
std::u16string drawProcessPadding(std::size_t count);

// A copy of the process's sequence where it stands: what the next press will draw, without
// drawing it (the working view shows the very padding letters of the next encryption).
PaddingGenerator peekProcessPadding();

} // namespace ciphendo::ciphers
