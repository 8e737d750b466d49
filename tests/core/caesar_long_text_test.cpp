// SPDX-License-Identifier: GPL-3.0-or-later
// The fast paths of the Caesar cipher (vector lanes, packing eight code units at a time)
// against the cipher written the plain way, letter by letter, over long texts full of the
// code units next to the letters and of non-ASCII units that look like letters once a bit is
// cleared.
#include "core/ciphers/caesar.h"
#include "core/text/text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace ciphendo;

namespace {

std::u16string plainCaesar(std::u16string_view text, int shift, bool preserve) {
    if (preserve) {
        std::u16string out(text);
        for (char16_t& c : out)
            if (text::isLetter(c))
                c = text::isUpper(c) ? text::upperLetter((text::letterIndex(c) + shift) % 26)
                                     : text::lowerLetter((text::letterIndex(c) + shift) % 26);
        return out;
    }
    text::GroupedOutput out(text.size());
    for (char16_t c : text)
        if (text::isLetter(c))
            out.appendLetter(text::upperLetter((text::letterIndex(c) + shift) % 26));
    return out.take();
}

std::u16string trickyText(std::size_t size, unsigned seed) {
    static const char16_t kUnits[] = {
        u'@',   u'A',   u'Z',   u'[',   u'`',   u'a',   u'z',   u'{',   u' ',   u'\n',  u'\r',
        0x00C1, 0x0141, 0x0161, 0x8041, 0xFF41, 0xFF5A, 0xD83D, 0xDD11, 0x0000, 0xFFFF, 0x7FDA};
    std::mt19937 rng(seed);
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned r = rng() % 3;
        text.push_back(r == 0 ? kUnits[rng() % std::size(kUnits)]
                              : static_cast<char16_t>((r == 1 ? u'a' : u'A') + rng() % 26));
    }
    return text;
}

} // namespace

TEST(CaesarLongText, FastPathsMatchTheLetterByLetterCipher) {
    // Lengths around the eight-unit steps, and one long text.
    for (std::size_t size : {0, 1, 7, 8, 9, 15, 16, 17, 63, 1000, 100003})
        for (int shift : {0, 1, 13, 25})
            for (bool preserve : {false, true}) {
                const std::u16string text = trickyText(size, static_cast<unsigned>(size) + 1);
                const std::string digits = std::to_string(shift);
                const std::u16string key(digits.begin(), digits.end());
                EXPECT_EQ(ciphers::encryptCaesar(text, key, preserve).text(),
                          plainCaesar(text, shift, preserve))
                    << "size " << size << " shift " << shift << " preserve " << preserve;
            }
}
