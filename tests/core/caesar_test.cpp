// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/caesar.h"

#include <gtest/gtest.h>

#include <random>

using namespace ciphendo::ciphers;

// The leading number is reduced to 0 to 25, so negative keys wrap: -27 becomes -1, then 25. Text
// after the number is ignored. A key that starts with other text gives 0, just like the empty key,
// so this function alone can't tell a bad key from no shift.
TEST(Caesar, ShiftFromKeyBox) {
    struct Row {
        std::u16string key;
        int shift;
    };
    // The extreme int values guard against overflow: -2147483648 leaves -24 after division by 26,
    // which wraps to 2, and its sign can't be flipped within an int.
    for (const Row& row : {Row{u"", 0}, Row{u"3", 3}, Row{u"29", 3}, Row{u"-1", 25}, Row{u"26", 0},
                           Row{u"-27", 25}, Row{u"5 places", 5}, Row{u"x5", 0},
                           Row{u"-2147483648", 2}, Row{u"2147483647", 2147483647 % 26}})
        EXPECT_EQ(caesarShift(row.key), row.shift);
}

TEST(Caesar, EncryptionInBothModes) {
    struct Row {
        std::u16string plain, key;
        bool preserve;
        std::u16string cipher;
    };
    // Without preserve, letters become upper case in groups of four and the rest is dropped, é
    // included. A full last group is followed by a blank (JKLM), an unfinished one is not (LD).
    // With preserve, case and other characters stay.
    for (const Row& row : {
             Row{u"Hello, World", u"", false, u"HELL OWOR LD"},
             Row{u"Hello, World", u"", true, u"Hello, World"},
             Row{u"xyz XYZ\r\n1é", u"3", true, u"abc ABC\r\n1é"},
             Row{u"abcdefghijkl", u"1", false, u"BCDE FGHI JKLM "},
             Row{u"", u"7", false, u""},
             Row{u"12 ,.", u"7", false, u""},
             Row{u"12 ,.", u"7", true, u"12 ,."},
         })
        EXPECT_EQ(encryptCaesar(row.plain, row.key, row.preserve).text(), row.cipher);
}

// A key box with no number in it is refused in both directions; the empty box is shift 0.
TEST(Caesar, KeyWithoutANumberIsRefused) {
    // The byte order mark before the 3 hides the number, whereas the plain blank in " 3" below is
    // skipped.
    for (std::u16string_view key : {u"C", u"abc", u" ", u"-", u"+x3", u"\uFEFF3"})
        for (const auto& result :
             {encryptCaesar(u"abc", key, false), encryptCaesar(u"abc", key, true),
              decryptCaesar(u"abc", key, true)}) {
            ASSERT_TRUE(result.refused());
            EXPECT_TRUE(result.message().starts_with(u"Error, expected a key with a number"));
        }
    for (std::u16string_view key : {u"", u" 3", u"-1", u"5 places", u"3abc"})
        EXPECT_FALSE(encryptCaesar(u"abc", key, true).refused());
}

// Decryption always keeps the layout it is given: grouped text stays in its groups, and mixed case
// and punctuation survive, whichever way the box is set.
TEST(Caesar, DecryptionIgnoresTheCheckBox) {
    for (bool preserve : {false, true}) {
        EXPECT_EQ(decryptCaesar(u"BCDE FGHI JKLM ", u"1", preserve).text(), u"ABCD EFGH IJKL ");
        EXPECT_EQ(decryptCaesar(u"Khoor, zruog!", u"3", preserve).text(), u"Hello, world!");
    }
}

TEST(Caesar, PreserveRoundTripForAnyKey) {
    std::mt19937 rng(7);
    const std::u16string alphabet = u"abcXYZ .,;\r\n09éßΩ";
    for (int trial = 0; trial < 200; ++trial) {
        std::u16string plain;
        for (int i = 0; i < 40; ++i)
            plain.push_back(alphabet[rng() % alphabet.size()]);
        // Odd trials are negative, and the units digit comes before the tens: trial 123 gives -32,
        // a shift of 20.
        const std::u16string key = std::u16string(u"") + (trial % 2 ? u"-" : u"") +
                                   std::u16string(1, char16_t(u'0' + trial % 10)) +
                                   std::u16string(1, char16_t(u'0' + trial / 10 % 10));
        const auto cipher = encryptCaesar(plain, key, true);
        // Passing false still restores the exact text, since decryption ignores the flag.
        // Encryption had to preserve, or case and punctuation would be lost.
        EXPECT_EQ(decryptCaesar(cipher.text(), key, false).text(), plain);
    }
}
