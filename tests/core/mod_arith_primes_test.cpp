// SPDX-License-Identifier: GPL-3.0-or-later
// The on-demand buttons of the helper: what each shows and which boxes it writes.
#include "support/fake_mod_arith_host.h"

#include "core/modarith/modular_controls.h"
#include "core/modarith/prime_messages.h"
#include "core/modarith/text_numbers.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/prime_search.h"
#include "support/gmp_primes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ciphendo::modarith;
using namespace ciphendo::numtheory;
using ciphendo::bigint::Integer;

namespace {

using Messages = std::vector<std::u16string>;

// Owned strings are built from the views because the host keeps its messages as strings. Tests
// compare the whole list, so a missing, extra or misplaced message fails as well as a wrong one.
Messages msgs(std::initializer_list<std::u16string_view> list) {
    return Messages(list.begin(), list.end());
}

} // namespace

// The cases separate text that does not parse as a number ("12a", a leading space) from numbers
// that parse but are below 1 and from an empty box. 561 = 3 * 11 * 17 is a composite that a plain
// Fermat test would pass for many bases, and "007" shows that leading zeros are accepted.
TEST(IsPrimeButtonTest, AnswersAndRefusals) {
    struct Case {
        std::u16string_view modulus;
        std::u16string_view message;
    };
    const Case cases[] = {
        {u"", kMsgNotPositiveInteger},
        {u"0", kMsgNotPositiveInteger},
        {u"1", kMsgNotPositiveInteger},
        {u"-7", kMsgNotPositiveInteger},
        {u"2", kMsgIsPrime},
        {u"561", kMsgNotPrime},
        {u"9", kMsgNotPrime},
        {u"1000000007", kMsgIsPrime},
        {u"007", kMsgIsPrime},
        {u"12a", kMsgModulusNotANumber},
        {u" 7", kMsgModulusNotANumber},
    };
    // Each case gets a new dialog, so its message list holds only what this one click produced.
    for (const Case& c : cases) {
        ModArithFixture dialog;
        dialog.type(ModularControl::Modulus, c.modulus);
        // The count is taken after typing, which may itself count as a write. Comparing counts
        // instead of text also catches a rewrite that leaves the same characters in the box.
        const int writes = dialog.form.writes(ModularControl::Modulus);
        dialog.controller.checkPrime();
        EXPECT_EQ(dialog.host.messages, msgs({c.message}))
            << std::string(c.modulus.begin(), c.modulus.end());
        EXPECT_EQ(dialog.form.writes(ModularControl::Modulus), writes);
    }
}

TEST(MakeBigPrimeButtonTest, WritesAPrimeOfTheBitsAndResetsTheModulusState) {
    ModArithFixture dialog;
    dialog.type(ModularControl::Modulus, u"7");
    dialog.controller.checkGenerator(); // fills the factor cache for 7
    // Without a filled cache at this point, the later check that the factors are dropped would
    // pass without proving anything.
    ASSERT_TRUE(dialog.controller.factorsValid());
    // Drops the verdict on 7, so that the next check sees only messages from the prime search.
    dialog.host.messages.clear();

    dialog.controller.makeBigPrime(); // the bits box starts at "64"
    EXPECT_TRUE(dialog.host.messages.empty());
    const Integer p(dialog.text(ModularControl::Modulus));
    EXPECT_EQ(p.bitLength(), 64u);
    EXPECT_TRUE(ciphendo::oracle::isPrime(p));
    // The write counts as a change of the modulus.
    EXPECT_FALSE(dialog.controller.factorsValid());
    EXPECT_TRUE(dialog.controller.factors().empty());
    EXPECT_TRUE(dialog.form.isEnabled(ModularControl::Text));
    // The limit does not depend on which prime was drawn. A 64-bit p is at least 2^63, about 9.2 *
    // 10^18, while 26^13 is about 2.5 * 10^18, so each 13-letter text gives a number below p. With
    // 14 letters this no longer holds, since 26^14 is about 6.5 * 10^19, above 2^64.
    EXPECT_EQ(dialog.form.textLimit(ModularControl::Text), 13);

    // A length other than the starting 64 shows that the box is read again at each click.
    dialog.type(ModularControl::Bits, u"100");
    dialog.controller.makeBigPrime();
    EXPECT_EQ(Integer(dialog.text(ModularControl::Modulus)).bitLength(), 100u);
}

TEST(MakeBigPrimeButtonTest, RefusesMissingAndUnusableBitCountsWithoutWork) {
    struct Case {
        std::u16string_view bits;
        std::u16string_view message;
    };
    // The smallest length that can work is 2 bits, which holds the primes 2 and 3; the only 1-bit
    // number is 1. The last two rows pass the upper bound, once just barely and once far beyond
    // the range of an int.
    const Case cases[] = {
        {u"", kMsgNoBits},
        {u"0", kMsgBitsOutOfRange},
        {u"1", kMsgBitsOutOfRange},
        {u"-64", kMsgBitsOutOfRange},
        {u"abc", kMsgBitsOutOfRange}, // reads as 0
        {u"16385", kMsgBitsOutOfRange},
        {u"99999999999999", kMsgBitsOutOfRange}, // saturates to the largest int
    };
    // The message names the bound the search enforces.
    const std::string bound = std::to_string(kMaxPrimeBits);
    // The bound is plain decimal digits, so widening each char to a 16-bit unit gives the same
    // text. If the constant changes and the message does not, this fails.
    EXPECT_NE(std::u16string(kMsgBitsOutOfRange).find(std::u16string(bound.begin(), bound.end())),
              std::u16string::npos);
    for (const Case& c : cases) {
        ModArithFixture dialog;
        // A known modulus makes an unwanted write visible: a refusal must leave "1234" in place.
        dialog.type(ModularControl::Modulus, u"1234");
        dialog.type(ModularControl::Bits, c.bits);
        dialog.controller.makeBigPrime();
        EXPECT_EQ(dialog.host.messages, msgs({c.message}));
        EXPECT_EQ(dialog.text(ModularControl::Modulus), u"1234");
        // The bit count must be judged before a job is handed to the host, not inside the job.
        EXPECT_EQ(dialog.host.jobsRun, 0);
    }
}

TEST(MakeBigPrimeButtonTest, CancelLeavesTheModulusAndItsFactors) {
    ModArithFixture dialog;
    dialog.type(ModularControl::Modulus, u"11");
    dialog.controller.checkGenerator();
    dialog.host.messages.clear();
    // Set only after checkGenerator() has run, because that click needs its own job to finish in
    // order to fill the cache.
    dialog.host.cancelJobs = true;
    dialog.controller.makeBigPrime();
    EXPECT_EQ(dialog.text(ModularControl::Modulus), u"11");
    // The cache belongs to the modulus 11, which is still in the box, so a cancelled search has no
    // reason to drop it.
    EXPECT_TRUE(dialog.controller.factorsValid());
    EXPECT_TRUE(dialog.host.messages.empty());
}

TEST(IsGeneratorButtonTest, VerdictsAndRefusals) {
    struct Case {
        std::u16string_view modulus, x;
        Messages messages;
    };
    // For a prime n, x is a generator when x^((n-1)/q) is not 1 for each prime q dividing n - 1.
    // With n = 7 the exponents are 3 and 2: 3^3 = 6 and 3^2 = 2, so 3 passes, while 2^3 = 8 = 1
    // rules out 2. An empty x is tested as 2, after a message saying so. An empty modulus has a
    // message of its own, apart from the one for a number that is not prime.
    const Case cases[] = {
        {u"7", u"3", msgs({kMsgGenerator})},
        {u"7", u"2", msgs({kMsgNotGenerator})},
        {u"11", u"", msgs({kMsgUsingTwo, kMsgGenerator})},
        {u"3", u"2", msgs({kMsgGenerator})},
        {u"3", u"1", msgs({kMsgNotGenerator})},
        {u"7", u"10", msgs({kMsgGenerator})}, // like 3
        // 0 and multiples of n: every power is 0, so they generate nothing.
        {u"7", u"0", msgs({kMsgNotGenerator})},
        {u"7", u"21", msgs({kMsgNotGenerator})},
        // n = 2: no prime divides n - 1 = 1.
        {u"2", u"1", msgs({kMsgGenerator})},
        {u"2", u"", msgs({kMsgUsingTwo, kMsgNotGenerator})},
        {u"9", u"2", msgs({kMsgModulusNotPrime})},
        {u"1", u"2", msgs({kMsgModulusNotPrime})},
        {u"0", u"2", msgs({kMsgModulusNotPrime})},
        {u"-7", u"2", msgs({kMsgModulusNotPrime})},
        {u"", u"2", msgs({kMsgNoNumberSelected})},
        {u"7x", u"2", msgs({kMsgModulusNotANumber})},
        {u"7", u"3.0", msgs({kMsgGeneratorNotANumber})},
    };
    for (const Case& c : cases) {
        ModArithFixture dialog;
        dialog.type(ModularControl::Modulus, c.modulus);
        dialog.type(ModularControl::Generator, c.x);
        dialog.controller.checkGenerator();
        EXPECT_EQ(dialog.host.messages, c.messages)
            << "n = " << std::string(c.modulus.begin(), c.modulus.end());
        EXPECT_EQ(dialog.text(ModularControl::Generator), c.x); // an empty x stays empty
    }
}

TEST(IsGeneratorButtonTest, FactorsAreKeptPerModulus) {
    ModArithFixture dialog;
    dialog.type(ModularControl::Modulus, u"43");
    EXPECT_FALSE(dialog.controller.factorsValid());
    dialog.type(ModularControl::Generator, u"3");
    dialog.controller.checkGenerator();
    ASSERT_TRUE(dialog.controller.factorsValid());
    // 43 - 1 = 42 = 2 * 3 * 7. The vector comparison also fixes the order, smallest prime first.
    EXPECT_EQ(dialog.controller.factors(), (std::vector<Integer>{2, 3, 7}));

    // A refused test leaves the list alone; a change of the modulus drops it.
    dialog.type(ModularControl::Generator, u"x");
    dialog.controller.checkGenerator();
    EXPECT_TRUE(dialog.controller.factorsValid());
    // Typing alone must drop the old list, before a button is pressed; otherwise the factors of 42
    // could be used to judge a different modulus.
    dialog.type(ModularControl::Modulus, u"4");
    EXPECT_FALSE(dialog.controller.factorsValid());
    dialog.controller.checkGenerator(); // not prime: nothing built
    EXPECT_FALSE(dialog.controller.factorsValid());
    EXPECT_TRUE(dialog.controller.factors().empty());
    // The earlier list for 43 was dropped, so returning to 43 has to build it again.
    dialog.type(ModularControl::Modulus, u"43");
    dialog.type(ModularControl::Generator, u"2");
    dialog.controller.checkGenerator();
    EXPECT_EQ(dialog.controller.factors(), (std::vector<Integer>{2, 3, 7}));
    // Only the last message is compared, since the list still holds those of the earlier clicks in
    // this dialog. The deciding exponent is 42 / 3 = 14: 2^7 = 128 = -1 (mod 43), and squaring
    // that gives 1.
    EXPECT_EQ(dialog.host.messages.back(), kMsgNotGenerator); // 2^14 = 1 (mod 43)
}

TEST(IsGeneratorButtonTest, CancelKeepsTheCacheEmptyAndSaysNothing) {
    ModArithFixture dialog;
    dialog.type(ModularControl::Modulus, u"1000000007");
    dialog.type(ModularControl::Generator, u"5");
    // Both inputs are valid, so the cancelled job is the only reason for the missing verdict.
    dialog.host.cancelJobs = true;
    dialog.controller.checkGenerator();
    EXPECT_TRUE(dialog.host.messages.empty());
    EXPECT_FALSE(dialog.controller.factorsValid());
    EXPECT_TRUE(dialog.controller.factors().empty());
}

TEST(FindExponentButtonTest, ResultsMessagesAndTheResultBox) {
    struct Case {
        std::u16string_view n, x, y;
        std::u16string_view result; // the result box afterwards; it starts as "old"
        Messages messages;
    };
    // The powers of 3 modulo 7 are 3, 2, 6, 4, 5, 1, so target 6 gives 3. The exponent n - 1 is
    // not reported: 3^6 = 1, yet target 1 has no solution there, whereas 2^3 = 1 gives 3. The
    // target is not reduced either, so 10 has no solution although 10 = 3 (mod 7). With several
    // boxes empty only the first is named, in the order modulus, generator, target.
    const Case cases[] = {
        {u"7", u"3", u"6", u"3", {}},
        {u"7", u"3", u"3", u"1", {}},
        {u"7", u"3", u"2", u"2", {}},
        {u"7", u"2", u"1", u"3", {}},
        {u"7", u"3", u"1", u"", msgs({kMsgNoSolution})},
        {u"7", u"3", u"10", u"", msgs({kMsgNoSolution})},
        {u"7", u"1", u"5", u"", msgs({kMsgNoSolution})},
        {u"2", u"1", u"1", u"", msgs({kMsgNoSolution})},
        {u"0", u"1", u"1", u"", msgs({kMsgNoSolution})},
        {u"", u"", u"", u"", msgs({kMsgNoModulus})},
        {u"7", u"", u"", u"", msgs({kMsgNoGenerator})},
        {u"7", u"3", u"", u"", msgs({kMsgNoTarget})},
        {u"7!", u"3", u"6", u"", msgs({kMsgModulusNotANumber})},
        {u"7", u"3+", u"6", u"", msgs({kMsgGeneratorNotANumber})},
        {u"7", u"3", u"6 ", u"", msgs({kMsgTargetNotANumber})},
    };
    for (const Case& c : cases) {
        ModArithFixture dialog;
        dialog.type(ModularControl::Modulus, c.n);
        dialog.type(ModularControl::Generator, c.x);
        dialog.type(ModularControl::LogTarget, c.y);
        // The old text shows whether the box was cleared. Here even a refusal empties it, unlike
        // the text and number conversions, which keep the old contents when they refuse.
        dialog.type(ModularControl::LogResult, u"old");
        dialog.controller.findExponent();
        EXPECT_EQ(dialog.text(ModularControl::LogResult), c.result)
            << std::string(c.x.begin(), c.x.end())
            << "^? = " << std::string(c.y.begin(), c.y.end());
        EXPECT_EQ(dialog.host.messages, c.messages);
    }
}

TEST(FindExponentButtonTest, SharesTheFactorCacheAndCancelWritesNothing) {
    ModArithFixture dialog;
    dialog.type(ModularControl::Modulus, u"1000000007");
    dialog.type(ModularControl::Generator, u"5");
    dialog.type(ModularControl::LogTarget, u"123456789");
    dialog.type(ModularControl::LogResult, u"old");
    dialog.host.cancelJobs = true;
    dialog.controller.findExponent();
    EXPECT_EQ(dialog.text(ModularControl::LogResult), u"");
    EXPECT_FALSE(dialog.controller.factorsValid());

    // The boxes are not typed again, so the second click also shows that a cancelled search leaves
    // nothing behind that blocks a new one.
    dialog.host.cancelJobs = false;
    dialog.controller.findExponent();
    const Integer e(dialog.text(ModularControl::LogResult));
    // The exponent is checked by raising 5 to it rather than against a fixed number, because
    // exponents that differ by a multiple of the order of 5 give the same power.
    EXPECT_EQ(ciphendo::numtheory::powMod(Integer(5), e, Integer(1000000007)), 123456789);
    EXPECT_TRUE(dialog.controller.factorsValid());
    // 1000000006 = 2 * 500000003. The list was filled by findExponent() alone, as checkGenerator()
    // is not called in this test.
    EXPECT_EQ(dialog.controller.factors(), (std::vector<Integer>{2, 500000003}));
}

TEST(FindExponentButtonTest, NeverShowsAnExponentForValuesNoLongerInTheBoxes) {
    ModArithFixture dialog;
    // All three boxes are filled before the search, because an edit clears the result. Each call
    // thus restores a known state whichever box was changed before. For 23, 5 and 8 it finds 6:
    // 5^2 = 2 (mod 23), so 5^6 = 2^3 = 8.
    const auto solve = [&](std::u16string_view n, std::u16string_view x, std::u16string_view y) {
        dialog.type(ModularControl::Modulus, n);
        dialog.type(ModularControl::Generator, x);
        dialog.type(ModularControl::LogTarget, y);
        dialog.controller.findExponent();
        return dialog.text(ModularControl::LogResult);
    };
    ASSERT_EQ(solve(u"23", u"5", u"8"), u"6");
    dialog.type(ModularControl::Modulus, u"29"); // 5^6 mod 29 = 23, not 8
    EXPECT_EQ(dialog.text(ModularControl::LogResult), u"");
    for (const auto& [id, text] :
         {std::pair{ModularControl::Generator, u"7"}, std::pair{ModularControl::LogTarget, u"9"}}) {
        // The result must be on show again before each edit; with an empty box the check after it
        // would hold for no reason.
        ASSERT_EQ(solve(u"23", u"5", u"8"), u"6");
        dialog.type(id, text);
        EXPECT_EQ(dialog.text(ModularControl::LogResult), u"") << static_cast<int>(id);
    }

    // While a new search runs, nothing of the last one is shown.
    ASSERT_EQ(solve(u"23", u"5", u"8"), u"6");
    // A start value other than the empty string makes the check fail if the hook below is not run
    // at all.
    std::u16string shownDuringSearch = u"unset";
    dialog.host.duringJob = [&] { shownDuringSearch = dialog.text(ModularControl::LogResult); };
    // With the job cancelled no new exponent is written, so what the box holds afterwards is what
    // the start of the search left there.
    dialog.host.cancelJobs = true;
    dialog.controller.findExponent();
    EXPECT_EQ(shownDuringSearch, u"");
    EXPECT_EQ(dialog.text(ModularControl::LogResult), u"")
        << "cancelled: the old exponent does not return";
}

TEST(TextNumberButtonsTest, TextToNumber) {
    struct Case {
        std::u16string_view text, modulus, number; // number: the box afterwards, from "old"
        Messages messages;
    };
    // Letters count as digits in base 26, A = 0 to Z = 25, with the first letter the lowest digit:
    // ABC = 0 + 1 * 26 + 2 * 676 = 1378. Case is ignored and other characters are skipped, so a
    // text without letters counts as no text. The number must be below the modulus: 1378 is too
    // large for 1378 but fits 1379. The warning does not stop the write, while a refusal leaves
    // "old".
    const Case cases[] = {
        {u"ABC", u"", u"1378", {}},
        {u"abc", u"", u"1378", {}},
        {u"A-B C!", u"", u"1378", {}},
        {u"AAA", u"", u"0", {}},
        {u"BAA", u"", u"1", {}},
        {u"Hello", u"1000000007", u"6598547", {}},
        {u"ABC", u"1000", u"1378", msgs({kMsgOutputTooLarge})},
        {u"ABC", u"1378", u"1378", msgs({kMsgOutputTooLarge})},
        {u"ABC", u"1379", u"1378", {}},
        {u"", u"", u"old", msgs({kMsgNoText})},
        {u"12 + 3 = ?", u"", u"old", msgs({kMsgNoText})},
        {u"ABC", u"10x", u"old", msgs({kMsgModulusNotANumber})},
    };
    for (const Case& c : cases) {
        ModArithFixture dialog;
        dialog.type(ModularControl::Modulus, c.modulus);
        dialog.type(ModularControl::Text, c.text);
        dialog.type(ModularControl::Number, u"old");
        dialog.controller.convertTextToNumber();
        EXPECT_EQ(dialog.text(ModularControl::Number), c.number)
            << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(dialog.host.messages, c.messages);
    }
}

TEST(TextNumberButtonsTest, NumberToText) {
    struct Case {
        std::u16string_view number, modulus, text; // text: the box afterwards, from "old"
        Messages messages;
    };
    // With a modulus the text is padded with A, a zero in the highest places, so its value stays
    // the same: 5 is F, and the ten digits of 1000000007 call for 8 letters, giving FAAAAAAA. 26 =
    // 0 + 1 * 26 becomes AB, written even though it is not below the modulus. A sign or an
    // exponent is refused as not a number.
    const Case cases[] = {
        {u"1378", u"", u"ABC", {}},
        {u"1378", u"100", u"ABC", msgs({kMsgInputTooLarge})},
        {u"5", u"1000000007", u"FAAAAAAA", {}},
        {u"6598547", u"1000000007", u"HELLOAAA", {}},
        {u"0", u"26", u"AA", {}},
        {u"25", u"26", u"ZA", {}},
        {u"26", u"26", u"AB", msgs({kMsgInputTooLarge})},
        // Counted from the number itself where the logarithm cannot be formed.
        {u"0", u"", u"A", {}},
        {u"0", u"0", u"A", msgs({kMsgInputTooLarge})},
        {u"676", u"", u"AAB", {}},
        {u"", u"", u"old", msgs({kMsgNoNumber})},
        {u"-5", u"", u"old", msgs({kMsgNumberNotANumber})},
        {u"5e3", u"", u"old", msgs({kMsgNumberNotANumber})},
        {u"5", u"x", u"old", msgs({kMsgModulusNotANumber})},
    };
    for (const Case& c : cases) {
        ModArithFixture dialog;
        dialog.type(ModularControl::Modulus, c.modulus);
        dialog.type(ModularControl::Text, u"old");
        dialog.type(ModularControl::Number, c.number);
        dialog.controller.convertNumberToText();
        EXPECT_EQ(dialog.text(ModularControl::Text), c.text)
            << std::string(c.number.begin(), c.number.end());
        EXPECT_EQ(dialog.host.messages, c.messages);
    }
}

TEST(TextNumberButtonsTest, WritesPastTheTypingLimitAndWhileDisabled) {
    ModArithFixture dialog; // no modulus: the text box is disabled
    dialog.type(ModularControl::Number, u"123456789012345678901234567890");
    dialog.controller.convertNumberToText();
    EXPECT_FALSE(dialog.form.isEnabled(ModularControl::Text));
    const std::u16string text = dialog.text(ModularControl::Text);
    // The number is about 1.2 * 10^29 and needs 21 letters. An exact size means that nothing was
    // cut off and no padding was added.
    EXPECT_EQ(text.size(),
              base26Digits(Integer(std::u16string_view(u"123456789012345678901234567890"))));
    dialog.type(ModularControl::Text, text);
    dialog.controller.convertTextToNumber();
    // Converting the text back must give the same digits, which would fail if a letter had been
    // lost on the way.
    EXPECT_EQ(dialog.text(ModularControl::Number), u"123456789012345678901234567890");

    dialog.type(ModularControl::Modulus, u"1000"); // capacity 3
    dialog.type(ModularControl::Text, u"ABCDEFGH");
    dialog.controller.convertTextToNumber(); // a longer text already in the box is taken whole
    EXPECT_EQ(*textToNumber(u"ABCDEFGH"), Integer(dialog.text(ModularControl::Number)));
}

TEST(TextNumbersTest, LetterCountsNeverDropADigit) {
    // Powers of 26 and their neighbours, where ln x / ln 26 sits on an integer, and numbers
    // beyond the double range, where it cannot be formed.
    for (unsigned long k = 1; k < 400; ++k) {
        // A double ends near 1.8 * 10^308, which is close to 26^217.8. From k = 218 on the powers
        // lie beyond it, so the loop covers both ways of counting.
        Integer power;
        mpz_ui_pow_ui(power.get(), 26, k);
        // power - 1 has k digits, all Z, while power has k + 1, so a logarithm rounded the wrong
        // way shows up right here.
        for (const Integer& q : {power - 1, power, power + 1}) {
            const std::u16string text = q.toU16String();
            const std::size_t letters = lettersForNumber(q, text);
            EXPECT_GE(letters, base26Digits(q)) << q;
            // One letter too many is allowed, as it only adds a closing A. One too few would lose
            // the highest digit, which the round trip below would also show.
            EXPECT_LE(letters, base26Digits(q) + 1) << q;
            EXPECT_EQ(*textToNumber(numberToLetters(q, letters)), q);
        }
    }
    // Zero still takes one letter, A, so a conversion does not end in an empty text.
    EXPECT_EQ(base26Digits(Integer(0)), 1u);
    EXPECT_EQ(base26Digits(Integer(25)), 1u);
    EXPECT_EQ(base26Digits(Integer(26)), 2u);
    // Enough letters for any number of the modulus's decimal length.
    EXPECT_EQ(lettersForModulus(10), 8u);
    // 14 letters reach only 26^14, about 6.5 * 10^19, which is short of 10^20; the fifteenth
    // covers all 20-digit numbers.
    EXPECT_EQ(lettersForModulus(20), 15u);
    EXPECT_EQ(lettersForModulus(39), 28u);
}
