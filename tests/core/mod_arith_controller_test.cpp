// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bigint/random_generator.h"
#include "core/modarith/modular_controls.h"
#include "core/numtheory/prime_search.h"
#include "support/fake_mod_arith_host.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace ciphendo::modarith;

// Types into a modular arithmetic dialog on a fake host and checks what the controller leaves in
// its boxes. Short operands give their result within the type() call; long ones are queued on the
// host and show nothing final until finishOne() or finishAll() runs them. A table covers single
// sums, products, powers and inverses, and the later tests cover changes of modulus, the letter
// limit of the text box, overtaken background work and the question asked before a long exponent
// search.
TEST(ModArithDialog, StartsWithSixtyFourBitsAndTheTextBoxDisabled) {
    ModArithFixture dialog;
    EXPECT_EQ(dialog.text(ModularControl::Bits), u"64");
    EXPECT_FALSE(dialog.form.isEnabled(ModularControl::Text));
    EXPECT_FALSE(dialog.controller.factorsValid());
}

// The modulus and the second operand come first, so each change of the first operand alone must
// give a new result: 1 + 5 is 6, and 12 + 5 is 17, which leaves 3 mod 7.
TEST(ModArithLive, TypingDigitByDigitRecomputesTheSum) {
    ModArithFixture dialog;
    dialog.type(ModularControl::Modulus, u"7");
    dialog.type(ModularControl::AddB, u"5");
    dialog.type(ModularControl::AddA, u"1");
    EXPECT_EQ(dialog.text(ModularControl::AddResult), u"6");
    dialog.type(ModularControl::AddA, u"12");
    EXPECT_EQ(dialog.text(ModularControl::AddResult), u"3");
}

// One row of the table. For a one-operand section the text in b is never typed, so it is left
// empty.
struct LiveCase {
    const char* name;
    ModularControl aId;
    std::optional<ModularControl> bId; // none: one-operand section
    ModularControl resultId;
    // These views do not own their text, so rows must use literals or constants that live as long
    // as the tests.
    std::u16string_view a, b, n, expected;
};

// The case's name is its whole description in CTest's test list; without this gtest prints
// the struct as a hex dump with addresses, different in every build.
void PrintTo(const LiveCase& c, std::ostream* os) {
    *os << c.name;
}

class ModArithLiveCases : public testing::TestWithParam<LiveCase> {};

TEST_P(ModArithLiveCases, ResultBoxShowsTheResidueOrAShortError) {
    const LiveCase& c = GetParam();
    // A new dialog for each row, so no box or message carries over from another row.
    ModArithFixture dialog;
    // The first operand is typed last, when the other boxes already hold their texts, so the
    // result checked is the one for the complete row.
    dialog.type(ModularControl::Modulus, c.n);
    if (c.bId)
        dialog.type(*c.bId, c.b);
    dialog.type(c.aId, c.a);
    EXPECT_EQ(dialog.text(c.resultId), c.expected);
    EXPECT_EQ(dialog.host.messages.size(), 0u) << "a live section never shows a message";
}

// Short names for the table below: the bare letter is the box of the first operand, a B after it
// the second operand and an R the result. The inverse has no second operand.
constexpr ModularControl S = ModularControl::AddA, SB = ModularControl::AddB,
                         SR = ModularControl::AddResult;
constexpr ModularControl P = ModularControl::MulA, PB = ModularControl::MulB,
                         PR = ModularControl::MulResult;
constexpr ModularControl W = ModularControl::PowA, WB = ModularControl::PowB,
                         WR = ModularControl::PowResult;
constexpr ModularControl I = ModularControl::InvA, IR = ModularControl::InvResult;

// Some rows worked out: 007 times 0003 is 21, which leaves 1 mod 010, because leading zeros are
// ignored and 010 is ten. -10 + 1 is -9, and adding 14 gives 5 mod 7. For 3 to the power -2 mod 7,
// the inverse of 3 is 5, and 25 leaves 4. A missing inverse shows 0 in the inverse section but an
// error text for a negative exponent. The row names become test names, so they must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ModArithLiveCases,
    testing::Values(
        LiveCase{"sum_mod_1_is_0", S, SB, SR, u"5", u"9", u"1", u"0"},
        LiveCase{"product_mod_1_is_0", P, PB, PR, u"5", u"9", u"1", u"0"},
        LiveCase{"operands_above_n_are_reduced", S, SB, SR, u"100", u"1", u"7", u"3"},
        LiveCase{"leading_zeros", P, PB, PR, u"007", u"0003", u"010", u"1"},
        LiveCase{"inverse_of_3_mod_7", I, std::nullopt, IR, u"3", u"", u"7", u"5"},
        LiveCase{"no_inverse_shows_0", I, std::nullopt, IR, u"4", u"", u"8", u"0"},
        LiveCase{"power_2_10_mod_1000", W, WB, WR, u"2", u"10", u"1000", u"24"},
        LiveCase{"huge_exponent_small_modulus", W, WB, WR, u"3",
                 u"100000000000000000000000000000000000000000", u"1000000007", u"21365926"},
        // Pasted negative operands give the least non-negative residue.
        LiveCase{"negative_sum", S, SB, SR, u"-10", u"1", u"7", u"5"},
        LiveCase{"negative_product", P, PB, PR, u"-3", u"5", u"7", u"6"},
        LiveCase{"negative_base", W, WB, WR, u"-2", u"3", u"7", u"6"},
        LiveCase{"negative_inverse", I, std::nullopt, IR, u"-3", u"", u"7", u"2"},
        LiveCase{"negative_exponent_uses_the_inverse", W, WB, WR, u"3", u"-2", u"7", u"4"},
        LiveCase{"negative_exponent_without_inverse", W, WB, WR, u"4", u"-1", u"8",
                 kLiveNoInverseForNegativeExponent},
        // A modulus that is not positive is refused the same way in every section.
        LiveCase{"sum_mod_0", S, SB, SR, u"1", u"2", u"0", kLiveModulusNotPositive},
        LiveCase{"product_mod_0", P, PB, PR, u"1", u"2", u"0", kLiveModulusNotPositive},
        LiveCase{"power_mod_0", W, WB, WR, u"1", u"2", u"0", kLiveModulusNotPositive},
        LiveCase{"inverse_mod_0", I, std::nullopt, IR, u"1", u"", u"0", kLiveModulusNotPositive},
        LiveCase{"sum_mod_negative", S, SB, SR, u"1", u"2", u"-7", kLiveModulusNotPositive},
        LiveCase{"product_mod_negative", P, PB, PR, u"1", u"2", u"-7", kLiveModulusNotPositive},
        LiveCase{"power_mod_negative", W, WB, WR, u"1", u"2", u"-7", kLiveModulusNotPositive},
        LiveCase{"inverse_mod_negative", I, std::nullopt, IR, u"3", u"", u"-7",
                 kLiveModulusNotPositive},
        // Pasted junk.
        LiveCase{"junk_operand", S, SB, SR, u"12abc", u"1", u"7", kLiveNotANumber},
        LiveCase{"blank_in_operand", P, PB, PR, u" 5", u"1", u"7", kLiveNotANumber},
        LiveCase{"junk_modulus", W, WB, WR, u"2", u"3", u"7x", kLiveNotANumber},
        LiveCase{"junk_exponent", W, WB, WR, u"2", u"1.5", u"7", kLiveNotANumber},
        LiveCase{"lone_sign", I, std::nullopt, IR, u"-", u"", u"7", kLiveNotANumber},
        // An empty box means no number: the result box is emptied.
        LiveCase{"empty_operand", S, SB, SR, u"", u"1", u"7", u""},
        LiveCase{"empty_second_operand", P, PB, PR, u"3", u"", u"7", u""},
        LiveCase{"empty_modulus", W, WB, WR, u"2", u"3", u"", u""},
        LiveCase{"empty_inverse_modulus", I, std::nullopt, IR, u"3", u"", u"", u""}),
    [](const testing::TestParamInfo<LiveCase>& info) { return info.param.name; });

// Only the modulus is typed again after the operands, so each new result must come from the texts
// still standing in the other boxes.
TEST(ModArithLive, ModulusChangeRecomputesEverySection) {
    ModArithFixture dialog;
    dialog.type(ModularControl::Modulus, u"7");
    dialog.type(ModularControl::AddA, u"5");
    dialog.type(ModularControl::AddB, u"4");
    dialog.type(ModularControl::MulA, u"5");
    dialog.type(ModularControl::MulB, u"4");
    dialog.type(ModularControl::PowA, u"2");
    dialog.type(ModularControl::PowB, u"10");
    dialog.type(ModularControl::InvA, u"3");
    // 5 + 4 is 9, which leaves 2 mod 7, and 3 times 5 is 15, which leaves 1, so 5 is the inverse
    // of 3.
    ASSERT_EQ(dialog.text(ModularControl::AddResult), u"2");
    ASSERT_EQ(dialog.text(ModularControl::InvResult), u"5");

    // No box goes on showing the residue of a modulus that is gone.
    dialog.type(ModularControl::Modulus, u"");
    for (ModularControl box : {ModularControl::AddResult, ModularControl::MulResult,
                               ModularControl::PowResult, ModularControl::InvResult})
        EXPECT_EQ(dialog.text(box), u"") << static_cast<int>(box);
    // Without a modulus there is no capacity to work out, so the text box is disabled along with
    // the emptied results.
    EXPECT_FALSE(dialog.form.isEnabled(ModularControl::Text));

    // Mod 11 the sum 9 stays 9, the product 20 leaves 9, the power 1024 leaves 1, and 3 times 4 is
    // 12, which leaves 1, so the inverse is 4.
    dialog.type(ModularControl::Modulus, u"11");
    EXPECT_EQ(dialog.text(ModularControl::AddResult), u"9");
    EXPECT_EQ(dialog.text(ModularControl::MulResult), u"9");
    EXPECT_EQ(dialog.text(ModularControl::PowResult), u"1");
    EXPECT_EQ(dialog.text(ModularControl::InvResult), u"4");
    EXPECT_TRUE(dialog.host.messages.empty());
}

// The rows sit on both sides of the limits: 675 takes one letter and 676, which is 26 squared,
// takes two. 2^64 takes 13, since 26^13 is below it and 26^14 above. Zero, negative numbers and
// junk disable the box just as a modulus below 26 does.
TEST(ModArithModulus, TextBoxTakesTheLettersThatAlwaysFitBelowN) {
    using ciphendo::bigint::Integer;
    const std::u16string twoTo64 = Integer::powerOfTwo(64).toU16String();
    const std::u16string twoTo1024 = Integer::powerOfTwo(1024).toU16String();
    struct Row {
        std::u16string n;
        int letters; // 0: disabled
    };
    // Every text of k letters is below n exactly when 26^k <= n (Python: the largest k with
    // 26**k <= n). Moduli beyond the range of a double (RSA-1024 and up) take text too.
    for (const Row& row :
         {Row{u"1", 0}, Row{u"25", 0}, Row{u"26", 1}, Row{u"97", 1}, Row{u"675", 1}, Row{u"676", 2},
          Row{u"1000", 2}, Row{u"1000000007", 6}, Row{twoTo64, 13}, Row{twoTo1024, 217},
          Row{std::u16string(600, u'9'), 424}, Row{std::u16string(5000, u'9'), 3533}, Row{u"0", 0},
          Row{u"000", 0}, Row{u"-5", 0}, Row{u"12abc", 0}, Row{u"abc", 0}}) {
        // Only the first 30 characters go into the trace, because some rows have hundreds or
        // thousands of digits.
        SCOPED_TRACE(
            std::string(row.n.begin(), row.n.begin() + std::min<size_t>(row.n.size(), 30)));
        ModArithFixture dialog;
        // Gives the box a known limit of two letters first, since 26^2 = 676 fits in 1000 and 26^3
        // = 17576 does not. The check below expects that 2 when the row disables the box.
        dialog.type(ModularControl::Modulus, u"1000");
        dialog.type(ModularControl::Modulus, row.n);
        EXPECT_EQ(dialog.form.isEnabled(ModularControl::Text), row.letters > 0);
        // A disabled box keeps the limit it had; a new capacity replaces it.
        EXPECT_EQ(dialog.form.textLimit(ModularControl::Text), row.letters > 0 ? row.letters : 2);
        // The word beside the box says how many letters fit, or why none does.
        const std::u16string note = dialog.text(ModularControl::TextCapacity);
        EXPECT_FALSE(note.empty());
        if (row.letters > 0) {
            // Looks for the number followed by the word letters, also when the capacity is one, so
            // a note reading "1 letter" would fail here.
            EXPECT_NE(note.find(Integer(row.letters).toU16String() + u" letters"),
                      std::u16string::npos)
                << std::string(note.begin(), note.end());
        }
    }
}

TEST(ModArithModulus, AFullTextBoxSaysSo) {
    ModArithFixture dialog;
    EXPECT_NE(dialog.text(ModularControl::TextCapacity), u"") << "a disabled box says why";
    // With 97 exactly one letter fits, so the box is enabled and its note states a capacity.
    dialog.type(ModularControl::Modulus, u"97");
    const std::u16string capacity = dialog.text(ModularControl::TextCapacity);
    // Called directly with nothing typed in the text box: the controller changes the note on this
    // call alone, without looking at how long the text is.
    dialog.controller.noteTextBoxFull();
    EXPECT_NE(dialog.text(ModularControl::TextCapacity), capacity);
    EXPECT_NE(dialog.text(ModularControl::TextCapacity).find(u"full"), std::u16string::npos);
}

// The modulus falls from one that takes six letters to one that takes a single letter. The limit
// follows, but the fifteen letters stay, so a limit does not prove that the text in the box fits
// it.
TEST(ModArithModulus, TextAlreadyInTheTextBoxIsNotCut) {
    ModArithFixture dialog;
    dialog.type(ModularControl::Modulus, u"1000000007");
    dialog.type(ModularControl::Text, u"HELLOWORLDAGAIN");
    dialog.type(ModularControl::Modulus, u"26");
    EXPECT_EQ(dialog.text(ModularControl::Text), u"HELLOWORLDAGAIN");
    EXPECT_EQ(dialog.form.textLimit(ModularControl::Text), 1);
}

// Operands this long go to a worker; the host's queue stands in for the thread.
class ModArithLiveBackground : public testing::Test {
protected:
    ModArithFixture dialog;
    // The 1 is appended as a digit, which makes ten times 2^4096 plus 1: an odd number of 1235
    // digits, longer than the 1200 digits of the base.
    const std::u16string n = ciphendo::bigint::Integer::powerOfTwo(4096).toU16String() + u"1";
    const std::u16string a = std::u16string(1200, u'7');

    // Leaves the exponent empty, so no power is computed yet and each test starts the work itself
    // by typing one.
    void SetUp() override {
        dialog.type(ModularControl::Modulus, n);
        dialog.type(ModularControl::PowA, a);
    }
    // Computes the reference value directly, without the queue, from the fixture's own base and
    // modulus. It fits only while the boxes hold those two texts.
    std::u16string expected(std::u16string_view b) const {
        return liveResult(LiveOp::Power, a, b, n)->text();
    }
};

TEST_F(ModArithLiveBackground, NewerChangeSupersedesTheRunningOne) {
    // The first long exponent starts a job, which stays in the queue as if still running until the
    // test finishes it.
    dialog.type(ModularControl::PowB, std::u16string(400, u'3'));
    EXPECT_EQ(dialog.host.backgroundWaiting(), 1u);
    EXPECT_TRUE(dialog.controller.liveWorkPending());
    dialog.type(ModularControl::PowB, std::u16string(401, u'3'));
    dialog.type(ModularControl::PowB, std::u16string(402, u'3'));
    // One computation per section at a time: the newest waits for the running one.
    EXPECT_EQ(dialog.host.backgroundWaiting(), 1u);
    EXPECT_EQ(dialog.text(ModularControl::PowResult), kLiveComputing);
    // Ending the job for 400 digits must show nothing, but it does start a job for the newer text,
    // so the count below is one again.
    dialog.host.finishOne();
    EXPECT_EQ(dialog.text(ModularControl::PowResult), kLiveComputing)
        << "a superseded result is never shown";
    EXPECT_EQ(dialog.host.backgroundWaiting(), 1u);
    dialog.host.finishAll();
    EXPECT_EQ(dialog.text(ModularControl::PowResult), expected(std::u16string(402, u'3')));
    EXPECT_FALSE(dialog.controller.liveWorkPending());
}

// Three ways for a result to come too late: the boxes change and then return to an earlier text, a
// quick result overtakes a queued one, and a box is emptied while work is waiting.
TEST_F(ModArithLiveBackground, ResultEndsForWhatTheBoxesHold) {
    dialog.type(ModularControl::PowB, std::u16string(400, u'3'));
    dialog.host.finishAll();
    dialog.type(ModularControl::PowB, u"2");
    dialog.type(ModularControl::PowA, u"3");
    // The base goes from long to 3 and back, so the final result must be for the long base with
    // exponent 2, whatever was queued on the way.
    dialog.type(ModularControl::PowA, a);
    dialog.host.finishAll();
    EXPECT_EQ(dialog.text(ModularControl::PowResult), expected(u"2"));

    // A quick section result is shown at once, and a late one for older texts is dropped.
    dialog.type(ModularControl::PowB, std::u16string(400, u'3'));
    dialog.type(ModularControl::Modulus, u"1000");
    dialog.type(ModularControl::PowA, u"2");
    dialog.type(ModularControl::PowB, u"10");
    // 2 to the power 10 is 1024, which leaves 24 mod 1000. It appears before the queue is run,
    // although the job for the long texts is still in it.
    EXPECT_EQ(dialog.text(ModularControl::PowResult), u"24");
    dialog.host.finishAll();
    EXPECT_EQ(dialog.text(ModularControl::PowResult), u"24");
    // Puts the long modulus and base back, so that the next exponent needs a job again.
    dialog.type(ModularControl::Modulus, n);
    dialog.type(ModularControl::PowA, a);

    dialog.type(ModularControl::PowB, std::u16string(400, u'3'));
    // Emptying the exponent empties the result at once, and the job started for the old text must
    // not fill the box again when it ends.
    dialog.type(ModularControl::PowB, u"");
    dialog.host.finishAll();
    EXPECT_EQ(dialog.text(ModularControl::PowResult), u"");
}

// The moment that matters: a slow computation is still running for the newest texts, and
// the box must not show the result of the texts before them.
TEST_F(ModArithLiveBackground, BoxNeverShowsTheResultOfOlderInputsWhileComputing) {
    dialog.type(ModularControl::Modulus, u"1000");
    dialog.type(ModularControl::PowA, u"2");
    dialog.type(ModularControl::PowB, u"10");
    ASSERT_EQ(dialog.text(ModularControl::PowResult), u"24");

    dialog.type(ModularControl::Modulus, n); // a long modulus: the power now goes to a worker
    // The operands are still just 2 and 10, so the length of the modulus alone is enough to send
    // the power to a worker. The 24 belonged to the old modulus and must go.
    EXPECT_EQ(dialog.text(ModularControl::PowResult), kLiveComputing);
    dialog.host.finishAll();
    dialog.type(ModularControl::PowA, u"3");
    dialog.host.finishAll();
    // 3 to the power 10 is 59049, far below the long modulus, so the full value is shown.
    ASSERT_EQ(dialog.text(ModularControl::PowResult), u"59049");

    dialog.type(ModularControl::PowB, std::u16string(400, u'3'));
    ASSERT_TRUE(dialog.controller.liveWorkPending());
    EXPECT_EQ(dialog.text(ModularControl::PowResult), kLiveComputing);
    // Another section's quick change, and a new n while the power runs.
    dialog.type(ModularControl::AddA, u"1");
    dialog.type(ModularControl::AddB, u"2");
    EXPECT_EQ(dialog.text(ModularControl::PowResult), kLiveComputing);
    dialog.type(ModularControl::Modulus, u"1000000007");
    dialog.host.finishAll();
    // The job was queued under the long modulus, but what ends up in the box must be the power for
    // the modulus typed since.
    EXPECT_EQ(dialog.text(ModularControl::PowResult),
              liveResult(LiveOp::Power, u"3", std::u16string(400, u'3'), u"1000000007")->text());
    EXPECT_EQ(dialog.text(ModularControl::AddResult), u"3");
}

TEST(ModArithFindExponent, SaysAtOnceWhenASearchCannotFinishAndLetsTheUserDecline) {
    // A factor of 40 bits gives no estimate, so there is nothing to ask the user.
    EXPECT_FALSE(exponentSearchEstimate(40).has_value());
    // The step count is the square root of the factor's size, 2^49 for 98 bits. Spread over 407
    // days, that is about 16 million steps a second.
    EXPECT_EQ(exponentSearchEstimate(98)->english(),
              u"The largest prime factor of n - 1 has 98 bits: about 2^49 steps, some 407 days. "
              u"Start it anyway?");
    // For 160 bits the same rule gives 2^80 steps, and the question then says that the search
    // cannot finish in a lifetime instead of giving days.
    EXPECT_EQ(exponentSearchEstimate(160)->english(),
              u"The largest prime factor of n - 1 has 160 bits: about "
              u"2^80 steps. This search cannot finish in a lifetime. "
              u"Start it anyway?");

    // A 170-bit safe prime, n - 1 = 2q with q of 169 bits: past index calculus and rho alike.
    ciphendo::bigint::RandomGenerator generator(5);
    const auto p = ciphendo::numtheory::makeSafePrime(generator, 170);
    ASSERT_TRUE(p.has_value());
    ModArithFixture dialog;
    dialog.type(ModularControl::Modulus, p->toU16String());
    dialog.type(ModularControl::Generator, u"3");
    dialog.type(ModularControl::LogTarget, u"5");
    // An earlier result is put in the box to show that the click clears it even when the user then
    // declines the search.
    dialog.type(ModularControl::LogResult, u"old");
    // Must be set before the click, because the question is asked and answered within
    // onButtonClicked().
    dialog.host.answerYes = false;
    dialog.controller.onButtonClicked(ModularControl::FindExponent);
    // The only message is the question itself: declining brings no further message.
    ASSERT_EQ(dialog.host.messages.size(), 1u);
    // The estimate goes by q, the largest prime factor of n - 1, so it is for 169 bits although
    // the modulus has 170.
    EXPECT_EQ(dialog.host.messages[0], exponentSearchEstimate(169)->english());
    EXPECT_EQ(dialog.text(ModularControl::LogResult), u"");
    EXPECT_TRUE(dialog.controller.factorsValid()) << "the factors found for the estimate are kept";
}
