// SPDX-License-Identifier: GPL-3.0-or-later
// The helper's integer operations against Python's big integers, and their refusals.
#include "core/bigint/integer.h"
#include "core/bigint/random_generator.h"
#include "core/modarith/integer_operations.h"
#include "core/modarith/live_sections.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/prime_search.h"

#include <gtest/gtest.h>

#include <string>

using namespace ciphendo::modarith;
using ciphendo::bigint::Integer;

namespace {

// Feeds decimal strings to the integer operations and compares the strings that come back, so
// parsing, arithmetic, formatting and refusals are tested together. Each table row goes through
// one helper that folds a result or a refusal into a single string. Where several answers are
// valid, as with Bezout coefficients, the test checks the defining equation instead of fixed
// values. The last tests cover a stop requested before the work starts and the generation of safe
// primes.
struct Case {
    IntegerOp op;
    std::u16string_view a, b, n, expected;
};

// The included file supplies the rows as initializers, so its field order has to follow Case:
// operation, a, b, n, expected.
const Case kOracle[] = {
#include "integer_operations_cases.inc"
};

// Cuts to at most 60 units to keep failure messages readable for huge operands; shorter strings
// pass whole. Each unit is narrowed to a char, which keeps ASCII digits and signs intact.
std::string narrow(std::u16string_view s) {
    return {s.begin(),
            s.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(s.size(), 60))};
}

// The "refused: " prefix keeps a refusal from being mistaken for a result, so one string
// comparison covers both outcomes. Operands left out are passed as empty boxes.
std::u16string run(IntegerOp op, std::u16string_view a, std::u16string_view b = u"",
                   std::u16string_view n = u"") {
    const auto r = integerOperation(op, a, b, n);
    EXPECT_TRUE(r.has_value());
    return r->refused() ? u"refused: " + r->message() : r->text();
}

} // namespace

TEST(IntegerOperations, AgreeWithPythonOnZeroOneNegativesAndHugeValues) {
    for (const Case& c : kOracle) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.op)) + " " + narrow(c.a) + " " +
                     narrow(c.b) + " n=" + narrow(c.n));
        EXPECT_EQ(run(c.op, c.a, c.b, c.n), c.expected);
    }
}

TEST(IntegerOperations, ExtendedGcdGivesBezoutCoefficients) {
    // A 3 followed by 120 sevens: 121 digits, far beyond any machine word.
    const std::u16string big = Integer(3).toU16String() + std::u16string(120, u'7');
    for (const auto& [a, b] : std::initializer_list<std::pair<std::u16string, std::u16string>>{
             {u"240", u"46"},
             {u"0", u"0"},
             {u"0", u"5"},
             {u"-7", u"0"},
             {u"-240", u"46"},
             {u"1", u"1"},
             {big, u"-18446744073709551617"},
             {big, big}}) {
        SCOPED_TRACE(narrow(a) + " " + narrow(b));
        const std::u16string line = run(IntegerOp::ExtendedGcd, a, b);
        // The line reads "g x y". The first and the last space split it, and they coincide when a
        // field is missing, or are both npos when there is no space.
        const auto first = line.find(u' '), second = line.rfind(u' ');
        ASSERT_NE(first, second) << narrow(line);
        const Integer g(line.substr(0, first)), x(line.substr(first + 1, second - first - 1)),
            y(line.substr(second + 1));
        EXPECT_EQ(g, Integer(run(IntegerOp::Gcd, a, b)));
        // Coefficients are not unique, so the identity is checked: for 240 and 46, x = -9 and y =
        // 47 would give -2160 + 2162 = 2.
        EXPECT_EQ(Integer(a) * x + Integer(b) * y, g);
    }
}

TEST(IntegerOperations, RefuseWhatHasNoAnswerAndLeaveEmptyBoxesEmpty) {
    // The refused cases include 4 to the power -1 modulo 8, where 4 and 8 share a factor, and "7
    // ", where a trailing space already makes the text no number.
    const struct {
        IntegerOp op;
        std::u16string_view a, b, n, expected;
    } rows[] = {
        {IntegerOp::Power, u"2", u"-1", u"", kOpNegativeExponent},
        {IntegerOp::Power, u"2", u"100000000000", u"", kOpPowerTooLarge},
        {IntegerOp::Power, u"2", u"99999999999999999999999", u"", kOpPowerTooLarge},
        {IntegerOp::Power, u"4", u"-1", u"8", kLiveNoInverseForNegativeExponent},
        {IntegerOp::Order, u"2", u"", u"8", kOpNoOrder},
        {IntegerOp::Order, u"0", u"", u"7", kOpNoOrder},
        {IntegerOp::Order, u"2", u"", u"0", kLiveModulusNotPositive},
        {IntegerOp::Difference, u"2", u"1", u"-5", kLiveModulusNotPositive},
        {IntegerOp::Factor, u"0", u"", u"", kOpNothingToFactor},
        {IntegerOp::Factor, u"-12", u"", u"", kOpNothingToFactor},
        {IntegerOp::Gcd, u"12x", u"3", u"", kLiveNotANumber},
        {IntegerOp::Difference, u"1", u"2", u"7 ", kLiveNotANumber},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(narrow(r.a) + " " + narrow(r.b) + " n=" + narrow(r.n));
        EXPECT_EQ(run(r.op, r.a, r.b, r.n), u"refused: " + std::u16string(r.expected));
    }
    // An empty operand that the operation needs gives an empty result, not a refusal.
    EXPECT_EQ(run(IntegerOp::Difference, u"", u"1"), u"");
    EXPECT_EQ(run(IntegerOp::Gcd, u"3", u""), u"");
    EXPECT_EQ(run(IntegerOp::Order, u"3", u"", u""), u"");
}

TEST(IntegerOperations, LongWorkStopsWhenAsked) {
    std::stop_source stop;
    // The stop is requested before either call, so the outcome does not depend on timing.
    stop.request_stop();
    // A 1,000-bit semiprime with two 500-bit factors: no method here splits it before a stop.
    const Integer p = *ciphendo::numtheory::nextPrime(Integer::powerOfTwo(499) + 12345);
    const Integer q = *ciphendo::numtheory::nextPrime(Integer::powerOfTwo(500) + 999);
    // No value means stopped, which is distinct from a refusal: that would arrive as a value.
    EXPECT_FALSE(
        integerOperation(IntegerOp::Factor, (p * q).toU16String(), u"", u"", stop.get_token())
            .has_value());
    EXPECT_FALSE(integerOperation(IntegerOp::NextPrime, Integer::powerOfTwo(20000).toU16String(),
                                  u"", u"", stop.get_token())
                     .has_value());
}

TEST(SafePrime, IsTwiceAPrimePlusOneWithExactlyTheBitsAskedFor) {
    // The sizes start at 3 bits, where 5 = 2 * 2 + 1 and 7 = 2 * 3 + 1 are the only safe primes,
    // and straddle the 32-bit and 64-bit word boundaries.
    for (long bits : {3L, 4L, 5L, 6L, 8L, 16L, 31L, 32L, 33L, 64L, 65L, 128L, 256L}) {
        for (std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(std::to_string(bits) + " bits, seed " + std::to_string(seed));
            ciphendo::bigint::RandomGenerator generator(seed);
            const auto p = ciphendo::numtheory::makeSafePrime(generator, bits);
            ASSERT_TRUE(p.has_value());
            EXPECT_EQ(p->bitLength(), static_cast<unsigned long>(bits));
            EXPECT_TRUE(*ciphendo::numtheory::isProbablePrime(*p));
            // The half must be prime as well: 7 passes with 3, while 13 would fail with 6.
            EXPECT_TRUE(*ciphendo::numtheory::isProbablePrime((*p - 1) / 2));
        }
    }
}
