// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace ciphendo::text;

// Pins the text helpers on literal inputs: filtering to ASCII letters, grouping in fours, and
// reading numbers from the start of a string. Filtering keeps the case, so "Ωmega" loses its first
// letter and leaves "mega". The number readers give a value for every row here, with zero when no
// number starts the text.
TEST(Text, StripToLettersKeepsAsciiLettersOnly) {
    EXPECT_EQ(stripToLetters(u"Hi, there! 42"), u"Hithere");
    EXPECT_EQ(stripToLetters(u""), u"");
    EXPECT_EQ(stripToLetters(u"123 ,.;"), u"");
    EXPECT_EQ(stripToLetters(u"é ß Ωmega\r\nZ"), u"megaZ");
}

// keyLetters both filters and upper-cases, while upperAscii keeps the hyphen and leaves é
// unchanged.
TEST(Text, KeyLettersAreUpperCaseLettersOnly) {
    EXPECT_EQ(keyLetters(u"a-b c9Dé"), u"ABCD");
    EXPECT_EQ(upperAscii(u"abz-é"), u"ABZ-é");
}

// The blank comes right after each fourth letter, not before the fifth, so ABCD ends in a blank
// and ABCDEFGHI does not.
TEST(Text, FourLetterGrouping) {
    struct Row {
        std::u16string letters;
        std::u16string grouped;
    };
    for (const Row& row : {Row{u"", u""}, Row{u"ABC", u"ABC"}, Row{u"ABCD", u"ABCD "},
                           Row{u"ABCDEFGH", u"ABCD EFGH "}, Row{u"ABCDEFGHI", u"ABCD EFGH I"}}) {
        GroupedOutput out;
        for (char16_t c : row.letters)
            out.appendLetter(c);
        EXPECT_EQ(out.take(), row.grouped);
    }
}

// Blanks may precede the sign but not follow it, hence "- 5" gives 0. Values outside the range of
// int stop at its nearest limit.
TEST(Text, WtoiReadsLikeTheCRunTime) {
    struct Row {
        std::u16string text;
        int value;
    };
    for (const Row& row : {Row{u"", 0}, Row{u"abc", 0}, Row{u"42", 42}, Row{u"  \t-17x", -17},
                           Row{u"+5", 5}, Row{u"--5", 0}, Row{u"- 5", 0}, Row{u"3 letters", 3},
                           Row{u"2147483647", INT_MAX}, Row{u"2147483648", INT_MAX},
                           Row{u"-2147483648", INT_MIN}, Row{u"-99999999999999999999", INT_MIN},
                           Row{u"99999999999999999999999", INT_MAX}, Row{u"007", 7}})
        EXPECT_EQ(wtoi(row.text), row.value) << std::string(row.text.begin(), row.text.end());
}

TEST(Text, WtofReadsLikeTheCRunTime) {
    EXPECT_EQ(wtof(u""), 0.0);
    EXPECT_EQ(wtof(u"x1"), 0.0);
    EXPECT_EQ(wtof(u" 26"), 26.0);
    EXPECT_EQ(wtof(u"-2.5e2z"), -250.0);
    EXPECT_EQ(wtof(u"1000000007"), 1000000007.0);
    // 400 nines exceed the largest double and become infinity, whereas 1e-999 is too small and
    // becomes zero.
    EXPECT_TRUE(std::isinf(wtof(std::u16string(400, u'9'))));
    EXPECT_EQ(wtof(u"1e-999"), 0.0);
}
