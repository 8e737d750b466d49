// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/substitution.h"

#include <gtest/gtest.h>

using namespace ciphendo::ciphers;

namespace {

// Pins both directions of the substitution cipher on fixed rows, so the tests use expected texts
// and not a round trip. Keys place the cipher letter for A first and for Z last; with this one H,
// the eighth letter, becomes I. Encryption follows the preserve flag, while decryption gives bare
// capitals either way. Keys that cannot serve must come back as a refusal with an exact message.
const std::u16string kQwerty = u"QWERTYUIOPASDFGHJKLZXCVBNM";

TEST(Substitution, Encryption) {
    struct Row {
        const char* what;
        std::u16string plain, key;
        bool preserve;
        std::u16string cipher;
    };
    for (const Row& row : {
             Row{"preserve upper-cases letters, keeps the rest", u"Hello, World!\r\né", kQwerty,
                 true, u"ITSSG, VGKSR!\r\né"},
             Row{"letters-only groups in fours", u"Hello, World!\r\né", kQwerty, false,
                 u"ITSS GVGK SR"},
             Row{"lower-case alphabet is the identity", u"Hello, World",
                 u"abcdefghijklmnopqrstuvwxyz", true, u"HELLO, WORLD"},
             Row{"only the key's letters count", u"Hello", u"qwert-yuiop asdfg 1 hjklz xcvbn m",
                 true, u"ITSSG"},
             Row{"letters after the 26th are ignored", u"az", kQwerty + u"AAAA", false, u"QM"},
             Row{"repeats map two letters to one", u"ab", u"AACDEFGHIJKLMNOPQRSTUVWXYZ", true,
                 u"AA"},
             Row{"no letters, preserve", u"12 ,.", kQwerty, true, u"12 ,."},
             Row{"no letters, letters-only", u"12 ,.", kQwerty, false, u""},
         }) {
        // Encryption accepts a key with repeats: under AACDEF... both a and b become A. Decryption
        // refuses such a key, because B then has no plain letter.
        const auto result = encryptSubstitution(row.plain, row.key, row.preserve);
        ASSERT_FALSE(result.refused()) << row.what;
        EXPECT_EQ(result.text(), row.cipher) << row.what;
    }
}

TEST(Substitution, DecryptionIgnoresTheCheckBoxAndDropsNonLetters) {
    for (bool preserve : {false, true}) {
        for (std::u16string_view cipher : {u"ITSS GVGK SR", u"itssg, vgksr!\r\n"}) {
            const auto result = decryptSubstitution(cipher, kQwerty, preserve);
            ASSERT_FALSE(result.refused());
            EXPECT_EQ(result.text(), u"HELLOWORLD");
        }
        // Q and M are the first and last key letters, so they decrypt to A and Z; the extra QQ
        // after the 26th letter must not disturb that.
        EXPECT_EQ(decryptSubstitution(u"QM", kQwerty + u"QQ", preserve).text(), u"AZ");
        EXPECT_EQ(decryptSubstitution(u"1 ,.\n", kQwerty, preserve).text(), u"");
    }
}

TEST(Substitution, Refusals) {
    struct Row {
        bool encrypt;
        std::u16string key;
        std::u16string message;
    };
    // Has 28 characters but 25 letters, so a check of the plain string length would wrongly accept
    // it.
    const std::u16string shortKey = kQwerty.substr(0, 25) + u" -9";
    for (bool preserve : {false, true})
        for (const Row& row : {
                 Row{true, shortKey,
                     u"Error, expected a key with 26 letters for a substitution cipher."},
                 Row{true, u"",
                     u"Error, expected a key with 26 letters for a substitution cipher."},
                 Row{false, shortKey, u"Key length too short"},
                 // The 27th letter would supply the missing B, but only 26 are searched.
                 Row{false, u"AACDEFGHIJKLMNOPQRSTUVWXYZB", u"Some letters did not have inverses"},
             }) {
            // The refusal depends on the key alone: "Hello" holds no B, yet the key lacking B is
            // still refused.
            const auto result = row.encrypt ? encryptSubstitution(u"Hello", row.key, preserve)
                                            : decryptSubstitution(u"Hello", row.key, preserve);
            ASSERT_TRUE(result.refused());
            EXPECT_EQ(result.message(), row.message);
        }
}

} // namespace
