// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/autokey.h"

#include <gtest/gtest.h>

using namespace ciphendo::ciphers;

namespace {

// One case of an encryption or decryption table. The rows share one loop, so what is printed on
// failure to tell which row broke.
struct Row {
    const char* what;
    std::u16string text, key, expected;
};

// The key letters run first and the plain letters follow as key: with QUEENLY, the eighth letter T
// is shifted by the text's first letter A and stays T, then D shifted by T gives W. Output is
// upper case with a blank after each full group of four, hence the trailing blank.
TEST(Autokey, Encryption) {
    for (const Row& row : {
             Row{"plain letters continue the key", u"attack at dawn", u"QUEENLY",
                 u"QNXE PVYT WTWP "},
             Row{"key cleaned like every key", u"ATTACK AT DAWN", u"que en-ly 7",
                 u"QNXE PVYT WTWP "},
             Row{"no letters needs no key", u"12, .", u"", u""},
             Row{"no letters", u"12, .\r\né", u"KEY", u""},
         })
        EXPECT_EQ(encryptAutokey(row.text, row.key, false).text(), row.expected) << row.what;
}

// Each recovered letter becomes key for a later one, so the letters must be solved in order. For
// BBB under B: B-B=A, then B-A=B, then B-B=A, giving ABA.
TEST(Autokey, Decryption) {
    for (const Row& row : {
             Row{"grouped text back to grouped plain letters", u"QNXE PVYT WTWP ", u"QUEENLY",
                 u"ATTA CKAT DAWN "},
             Row{"lower case and punctuation ignored", u"qnxe-pvyt, wtwp", u"queenly",
                 u"ATTA CKAT DAWN "},
             Row{"key longer than the text", u"QN", u"QUEENLY", u"AT"},
             Row{"one-letter key", u"BBB", u"B", u"ABA"},
             Row{"no letters needs no key", u"12, .", u"", u""},
         }) {
        const auto result = decryptAutokey(row.text, row.key, false);
        // A refusal ends the test here, before text() is compared.
        ASSERT_FALSE(result.refused()) << row.what;
        EXPECT_EQ(result.text(), row.expected) << row.what;
    }
}

TEST(Autokey, Refusals) {
    const std::u16string preserveMessage =
        u"Autokey currently does not support preservation of punctuation.";
    // The empty key gets the same message, as does the empty text below, so the preserve check
    // comes ahead of both the key check and the shortcut for texts without letters.
    for (std::u16string_view key : {u"QUEENLY", u""}) {
        for (const auto& result :
             {encryptAutokey(u"attack", key, true), decryptAutokey(u"QNXE", key, true),
              decryptAutokey(u"", key, true)}) {
            ASSERT_TRUE(result.refused());
            EXPECT_EQ(result.message(), preserveMessage);
        }
    }
    // Without key letters the running key would be the text itself, in either direction.
    for (const auto& noKey :
         {decryptAutokey(u"1 QNXE", u" 42 ", false), encryptAutokey(u"ABC Nop", u"123!!", false),
          encryptAutokey(u"ABC Nop", u"", false)}) {
        // The text has letters in all three calls. The same empty key is accepted in the tables
        // above where the text has none.
        ASSERT_TRUE(noKey.refused());
        EXPECT_EQ(noKey.message(),
                  u"Error, expected a key with at least one letter for an autokey cipher.");
    }
}

} // namespace
