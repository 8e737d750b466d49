// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/vigenere.h"

#include <gtest/gtest.h>

using namespace ciphendo::ciphers;

namespace {

// Rows shared by the encryption and decryption tests, each with a text, a key, the preserve flag
// and the exact result. Together they fix when the key advances: on letters alone, in both
// directions. Preserve keeps case and other characters, and letters-only mode gives capitals in
// groups of four, with a blank after each full group. A key without letters matters only once the
// text has a letter to shift.
struct Row {
    const char* what;
    std::u16string text, key;
    bool preserve;
    std::u16string expected;
};

// In "a\r\néßΩb" under BC, b takes the second key letter and becomes d. If the five characters
// between used key letters too, b would meet B again and become c.
TEST(Vigenere, Encryption) {
    for (const Row& row : {
             Row{"letters-only", u"ATTACKATDAWN", u"LEMON", false, u"LXFO PVEF RNHR "},
             Row{"blanks and commas use no key letter", u"Attack at dawn!", u"LEMON", true,
                 u"Lxfopv ef rnhr!"},
             Row{"line breaks and non-ASCII kept, no key letter used", u"a\r\néßΩb", u"BC", true,
                 u"b\r\néßΩd"},
             Row{"letters-only drops them", u"a\r\néßΩb", u"BC", false, u"BD"},
             Row{"key of A only, preserve", u"Hi, there", u"aaa", true, u"Hi, there"},
             Row{"key of A only, letters-only", u"Hi, there", u"A", false, u"HITH ERE"},
             Row{"key cleaned like every key", u"attack", u"le 2 mon!", false, u"LXFO PV"},
             Row{"a longer key uses its first letters", u"at", u"LEMONADE", false, u"LX"},
             Row{"an empty key is fine without letters", u"12, .", u"", true, u"12, ."},
             Row{"and gives nothing in letters-only mode", u"12, .", u"", false, u""},
             Row{"empty text", u"", u"KEY", true, u""},
         }) {
        const auto result = encryptVigenere(row.text, row.key, row.preserve);
        ASSERT_FALSE(result.refused()) << row.what;
        EXPECT_EQ(result.text(), row.expected) << row.what;
    }
}

// Shifts wrap below A: F under M is 5 - 12 = -7, plus 26 is 19, the letter T. Unlike substitution,
// letters-only decryption groups its output as well, so the twelve letters of the last row end in
// a blank.
TEST(Vigenere, Decryption) {
    for (const Row& row : {
             Row{"grouped, letters-only", u"LXFO PVEF RN", u"LEMON", false, u"ATTA CKAT DA"},
             Row{"grouped, preserve keeps the group blanks", u"LXFO PVEF RN", u"LEMON", true,
                 u"ATTA CKAT DA"},
             Row{"preserve keeps case", u"Lxfopv ef rnhr!", u"LEMON", true, u"Attack at dawn!"},
             Row{"letters-only upper-cases", u"Lxfopv ef rnhr!", u"LEMON", false,
                 u"ATTA CKAT DAWN "},
         }) {
        const auto result = decryptVigenere(row.text, row.key, row.preserve);
        ASSERT_FALSE(result.refused()) << row.what;
        EXPECT_EQ(result.text(), row.expected) << row.what;
    }
}

// The single letter in "1 a" is what triggers the refusal; the encryption rows accept an empty key
// for "12, .". The key " 12-!" is not empty but has no letter left after cleaning.
TEST(Vigenere, NoKeyLetterIsRefusedWhenTheTextHasALetter) {
    for (bool preserve : {false, true})
        for (std::u16string_view key : {u"", u" 12-!"}) {
            for (const auto& result :
                 {encryptVigenere(u"1 a", key, preserve), decryptVigenere(u"1 a", key, preserve)}) {
                ASSERT_TRUE(result.refused());
                EXPECT_EQ(result.message(),
                          u"Error, expected a key with at least one letter for a Vigenere cipher.");
            }
        }
}

} // namespace
