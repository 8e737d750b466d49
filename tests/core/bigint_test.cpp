// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bigint/arithmetic.h"
#include "core/bigint/random_generator.h"
#include "core/numtheory/modular.h"
#include "support/gmp_primes.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>

using namespace ciphendo::bigint;
using namespace ciphendo::numtheory;
using namespace ciphendo::oracle;

namespace {

// Builds values too large for a long from their decimal digits. Text that isn't a plain decimal
// number throws InvalidDigit.
Integer big(const char* decimal) {
    return Integer(std::string_view(decimal));
}

} // namespace

// Comparing the printed form, not the number, also pins the normal form: leading zeros and a plus
// sign vanish, and -0 prints as 0.
TEST(BigIntParse, AcceptsAnOptionalSignThenDigits) {
    struct Row {
        std::u16string_view text;
        const char* value;
    };
    for (const Row& row : {Row{u"0", "0"}, Row{u"007", "7"}, Row{u"+5", "5"}, Row{u"-12", "-12"},
                           Row{u"-0", "0"}, Row{u"+000", "0"},
                           Row{u"123456789012345678901234567890", "123456789012345678901234567890"},
                           Row{u"-00098765432109876543210", "-98765432109876543210"}}) {
        SCOPED_TRACE(std::string(row.value));
        EXPECT_EQ(Integer(row.text).toDecimalString(), row.value);
    }
}

// The whole text must be a number: blanks and line ends are not trimmed, a sign alone is not
// enough, and digits outside ASCII, such as U+0663 and U+FF11, are refused although Unicode counts
// them as decimal digits.
TEST(BigIntParse, RefusesEverythingElse) {
    for (std::u16string_view text :
         {u"", u"+", u"-", u" 1", u"1 ", u"1 2", u"\t7", u"12a", u"abc", u"1.5", u"1e5", u"--1",
          u"+-1", u"0x10", u"1,000", u"\u0663", u"\uFF11", u"7\n"}) {
        // Narrowing each unit to a char garbles the non-ASCII rows, which is acceptable because
        // the string is only a failure label.
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        // The braces matter: as a statement, Integer(text); would declare a new
        // default-constructed variable named text, and nothing would be parsed.
        EXPECT_THROW(Integer{text}, InvalidDigit);
    }
    // The constructor from 8-bit text follows the same rule about trailing blanks.
    EXPECT_THROW(Integer(std::string_view("12 ")), InvalidDigit);
}

// The built-in operators supply the expected values, so quotient and remainder must agree in sign
// too: -7 / 2 is -3 with remainder -1, not -4 with remainder 1. Use mod() where a result from 0 up
// is needed.
TEST(BigIntArithmetic, TruncatesTowardZeroLikeBuiltInIntegers) {
    struct Row {
        long a, d;
    };
    for (const Row& row : {Row{7, 2}, Row{-7, 2}, Row{7, -2}, Row{-7, -2}, Row{0, 5}, Row{6, 3}}) {
        SCOPED_TRACE(std::to_string(row.a) + " / " + std::to_string(row.d));
        EXPECT_EQ(Integer(row.a) / Integer(row.d), row.a / row.d);
        EXPECT_EQ(Integer(row.a) % Integer(row.d), row.a % row.d);
        // The divisor passed as a plain long selects separate overloads, which must give the same
        // answers.
        EXPECT_EQ(Integer(row.a) / row.d, row.a / row.d);
        EXPECT_EQ(Integer(row.a) % row.d, row.a % row.d);
    }
    // The magnitude of LONG_MIN is one more than LONG_MAX, so the built-in division would
    // overflow. The expected value is therefore worked out in Integer. The subtraction below has
    // the same edge: its right operand can't be negated as a long first.
    EXPECT_EQ(Integer(LONG_MIN) / -1L, -Integer(LONG_MIN));
    EXPECT_EQ(Integer(5) - LONG_MIN, Integer(5) + abs(Integer(LONG_MIN)));
}

TEST(BigIntArithmetic, ExactResultsBeyondMachineWords) {
    const Integer a = big("123456789012345678901234567890");
    // The square has 59 digits, beyond the built-in integer types, so it is compared as decimal
    // text.
    EXPECT_EQ((a * a).toDecimalString(),
              "15241578753238836750495351562536198787501905199875019052100");
    EXPECT_EQ(a + 1 - a, 1);
    EXPECT_EQ((a * a) / a, a);
    Integer counter = a;
    ++counter;
    EXPECT_EQ(counter - a, 1);
    EXPECT_TRUE(a > 2 && Integer(1) < a && a >= a && -a < 0);
    EXPECT_EQ(pow(Integer(26), 3), 17576);
    EXPECT_EQ(pow(Integer(-2), 3), -8);
    // Zero to the power zero is defined as 1 here, as in most integer libraries.
    EXPECT_EQ(pow(Integer(0), 0), 1);
    // A huge exponent is not refused for its own sake: the result here is just 1. The power of 2
    // with exponent kMaxBits + 1 in the error table is refused.
    EXPECT_EQ(pow(Integer(1), ULONG_MAX), 1);
    EXPECT_EQ(Integer(25).toInt(), 25);
    EXPECT_EQ(Integer().toDecimalString(), "0");
}

// Results lie in 0 to m-1 even for a negative base: (-2)^3 is -8, which is 6 mod 7. Modulus 1
// leaves only 0. A negative exponent uses the inverse: 3 * 5 = 15 is 1 mod 7, so 3^-1 is 5 and
// 3^-2 is 25 mod 7, which is 4.
TEST(BigIntNumberTheory, ModularPowerKnownValues) {
    struct Row {
        const char *a, *e, *m, *expected;
    };
    for (const Row& row :
         {Row{"2", "10", "1000", "24"}, Row{"3", "200", "1000007", "959082"},
          Row{"123456789", "987654321", "1000000007", "652541198"}, Row{"-2", "3", "7", "6"},
          Row{"5", "0", "7", "1"}, Row{"5", "3", "1", "0"}, Row{"3", "-1", "7", "5"},
          Row{"3", "-2", "7", "4"}, Row{"100", "1", "7", "2"}}) {
        SCOPED_TRACE(std::string(row.a) + "^" + row.e + " mod " + row.m);
        EXPECT_EQ(powMod(big(row.a), big(row.e), big(row.m)), big(row.expected));
        // The overload with a stop token returns an optional, empty when stopped. A default-made
        // token can never signal a stop, so dereferencing the result is fine here.
        EXPECT_EQ(*powMod(big(row.a), big(row.e), big(row.m), std::stop_token()),
                  big(row.expected));
    }
    // Fermat's little theorem on the Mersenne prime 2^127 - 1.
    const Integer p = Integer::powerOfTwo(127) - 1;
    EXPECT_EQ(powMod(Integer(3), p - 1, p), 1);
}

TEST(BigIntNumberTheory, SteppedModularPowerAgreesWithOneGmpCall) {
    // The fixed seed makes the operands the same on each run, so a failure can be reproduced.
    RandomGenerator generator(7);
    const Integer m = generator.randomBits(2048) * 2 + 1; // odd, so 2 has an inverse
    const Integer a = generator.randomBits(2048);
    const Integer e = generator.randomBits(70000); // a few interruptible steps
    EXPECT_EQ(*powMod(a, e, m, std::stop_token()), powMod(a, e, m));
    // Checks the negative exponent without a known answer: 2^-e times 2^e must be 1 mod m,
    // whatever e was drawn.
    EXPECT_EQ(mulMod(*powMod(Integer(2), -e, m, std::stop_token()), powMod(Integer(2), e, m), m),
              1);

    std::stop_source stopped;
    // The stop is requested before the call, so the outcome doesn't depend on timing. A stopped
    // power gives no value, never a partial one.
    stopped.request_stop();
    EXPECT_FALSE(powMod(a, e, m, stopped.get_token()).has_value());
}

// Where no inverse exists the result is 0 and nothing is thrown, as for 4 mod 8, so callers must
// test for 0. powMod differs: it throws for a negative exponent in that case. Negative input is
// reduced first: -3 is 4 mod 7, and 4 * 2 = 8 is 1.
TEST(BigIntNumberTheory, ModularInverseAndProduct) {
    struct Row {
        const char *a, *m, *expected;
    };
    for (const Row& row : {Row{"3", "7", "5"}, Row{"4", "8", "0"}, Row{"10", "7", "5"},
                           Row{"-3", "7", "2"}, Row{"0", "7", "0"}, Row{"5", "1", "0"},
                           Row{"65537", "170141183460469231731687303715884105727",
                               "5192217631581220737344928932233215"}}) {
        SCOPED_TRACE(std::string(row.a) + " mod " + row.m);
        EXPECT_EQ(invMod(big(row.a), big(row.m)), big(row.expected));
    }
    // The product is -15, and -15 + 21 = 6. The % operator would give -1 instead.
    EXPECT_EQ(mulMod(Integer(-3), Integer(5), Integer(7)), 6);
    EXPECT_EQ(mod(Integer(-1), Integer(7)), 6);
    // The residue is carried from step to step: 1, 3, then 9 mod 7 = 2, then 6.
    Integer q = 1;
    for (int i = 0; i < 3; ++i)
        mulModInPlace(q, Integer(3), Integer(7));
    EXPECT_EQ(q, 6);
}

TEST(BigIntNumberTheory, RootsAndPrimality) {
    EXPECT_EQ(squareRoot(Integer(0)), 0);
    // The root is rounded down when the number is not a perfect square.
    EXPECT_EQ(squareRoot(Integer(15)), 3);
    EXPECT_EQ(squareRoot(Integer(16)), 4);
    EXPECT_EQ(squareRoot(big("1000000000000000000000000000000")), big("1000000000000000"));
    for (const char* prime : {"2", "3", "1000000007", "170141183460469231731687303715884105727"})
        EXPECT_TRUE(isPrime(big(prime))) << prime;
    // 561 and 41041 are Carmichael numbers: they pass the plain Fermat test for every base coprime
    // to them, so a test built on that alone would call them prime. The last value is the Fermat
    // number 2^128 + 1.
    for (const char* composite :
         {"4", "561", "41041", "1000000008", "340282366920938463463374607431768211457"})
        EXPECT_FALSE(isPrime(big(composite))) << composite;
}

TEST(BigIntRandom, PrimesHaveExactlyTheBitsAsked) {
    RandomGenerator generator(12345);
    // With 2 bits only 2 and 3 qualify. The pairs 64 and 65 straddle a common machine word size.
    for (long bits : {2L, 3L, 8L, 31L, 64L, 65L, 256L, 1024L}) {
        const Integer p = randomPrime(generator, bits);
        EXPECT_EQ(p.bitLength(), static_cast<unsigned long>(bits)) << bits;
        EXPECT_TRUE(isPrime(p)) << bits;
    }
    // Equal seeds must give equal sequences, and a different seed a different prime. Each
    // generator keeps its own state, so the second draw from same leaves again untouched.
    RandomGenerator same(99), again(99), other(100);
    EXPECT_EQ(randomPrime(same, 128), randomPrime(again, 128));
    EXPECT_NE(randomPrime(same, 128), randomPrime(other, 128));

    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(randomPrime(generator, 64, stopped.get_token()).has_value());
}

// Each of these would make GMP end the process if it reached GMP; each must come back as the
// facility's own exception, with a message that names the operation.
TEST(BigIntErrors, EveryBadArgumentIsAnExceptionNotAnAbort) {
    // The call is stored, not its result, so that it runs inside the try block. checkType hides
    // the expected exception class behind one signature, which lets rows with different classes
    // share the table.
    struct Row {
        const char* name;
        std::function<void()> call;
        const char* messageStart;
        std::function<void(const Error&)> checkType;
    };
    // Builds a checker for exception class E. The pointer argument only lets the compiler deduce E
    // and is never read, so null will do. The cast also accepts classes derived from E.
    auto is = []<typename E>(E*) {
        return std::function<void(const Error&)>(
            [](const Error& e) { EXPECT_NE(dynamic_cast<const E*>(&e), nullptr); });
    };
    const auto divideByZero = is(static_cast<DivideByZero*>(nullptr));
    const auto invalidModulus = is(static_cast<InvalidModulus*>(nullptr));
    const auto invalidArgument = is(static_cast<InvalidArgument*>(nullptr));
    const auto invalidDigit = is(static_cast<InvalidDigit*>(nullptr));
    // The rows below capture this generator by reference, so it must be declared before them and
    // outlive their calls.
    RandomGenerator generator(1);
    // A zero modulus is reported in two ways: mod() treats it as DivideByZero, while powMod,
    // mulMod and invMod throw InvalidModulus. Primality of numbers below 2 is an InvalidArgument,
    // not a false answer. Sizes are refused up front, so the huge bit counts never lead to an
    // attempt at the computation.
    const Row rows[] = {
        {"parse", [] { Integer(u"12x"); }, "parse: ", invalidDigit},
        {"a / 0", [] { (void)(Integer(5) / Integer(0)); }, "division: ", divideByZero},
        {"a % 0", [] { (void)(Integer(5) % Integer(0)); }, "remainder: ", divideByZero},
        {"a / 0L", [] { (void)(Integer(5) / 0L); }, "division: ", divideByZero},
        {"a % 0L", [] { (void)(Integer(5) % 0L); }, "remainder: ", divideByZero},
        {"mod 0", [] { mod(Integer(5), Integer(0)); }, "modular reduction: ", divideByZero},
        {"mod -3", [] { mod(Integer(5), Integer(-3)); }, "modular reduction: ", invalidModulus},
        {"powMod m=0", [] { powMod(Integer(2), Integer(3), Integer(0)); },
         "modular power: ", invalidModulus},
        {"powMod m<0", [] { powMod(Integer(2), Integer(3), Integer(-7)); },
         "modular power: ", invalidModulus},
        {"powMod stepped m=0",
         [] { (void)powMod(Integer(2), Integer(3), Integer(0), std::stop_token()); },
         "modular power: ", invalidModulus},
        {"powMod e<0 no inverse", [] { powMod(Integer(4), Integer(-1), Integer(8)); },
         "modular power: ", invalidArgument},
        {"mulMod m=0", [] { mulMod(Integer(2), Integer(3), Integer(0)); },
         "modular product: ", invalidModulus},
        {"mulModInPlace m<0",
         [] {
             // mulModInPlace writes to its first argument, so it needs a named variable and can't
             // take a temporary.
             Integer r = 2;
             mulModInPlace(r, Integer(3), Integer(-1));
         },
         "modular product: ", invalidModulus},
        {"invMod m=0", [] { invMod(Integer(3), Integer(0)); },
         "modular inverse: modulus must be positive", invalidModulus},
        {"invMod m<0", [] { invMod(Integer(3), Integer(-7)); },
         "modular inverse: ", invalidModulus},
        {"sqrt -1", [] { squareRoot(Integer(-1)); }, "square root: ", invalidArgument},
        {"isPrime 1", [] { isPrime(Integer(1)); }, "primality test: ", invalidArgument},
        {"isPrime -7", [] { isPrime(Integer(-7)); }, "primality test: ", invalidArgument},
        {"prime of 1 bit", [&] { randomPrime(generator, 1); }, "random prime: ", invalidArgument},
        {"prime of -5 bits", [&] { randomPrime(generator, -5); },
         "random prime: ", invalidArgument},
        {"prime of INT_MAX bits", [&] { randomPrime(generator, INT_MAX); },
         "random prime: ", invalidArgument},
        {"huge power", [] { pow(Integer(2), kMaxBits + 1); }, "power: ", invalidArgument},
        {"huge power of two", [] { Integer::powerOfTwo(ULONG_MAX); },
         "power of two: ", invalidArgument},
        {"toInt", [] { (void)Integer::powerOfTwo(40).toInt(); },
         "conversion to int: ", invalidArgument},
        {"random bits", [&] { generator.randomBits(ULONG_MAX); },
         "random number: ", invalidArgument},
        {"random below 0", [&] { generator.randomBelow(Integer(0)); },
         "random number: ", invalidArgument},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.call();
            // Reached only when the call returned normally, which is the failure this table looks
            // for.
            ADD_FAILURE() << "no exception";
        } catch (const Error& e) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: 0 means the message begins with the text.
            EXPECT_EQ(std::string(e.what()).rfind(row.messageStart, 0), 0u) << e.what();
            row.checkType(e);
        }
    }
}

TEST(BigIntRandom, GeneratorsMadeAtOnceDrawDifferentNumbers) {
    // Made within the same clock tick: a seed from the clock would give them all one
    // sequence; the system's random source gives each its own.
    std::set<std::string> draws;
    // Each draw comes from a new generator that lives for one call, so the draws differ only
    // through their seeds.
    for (int i = 0; i < 64; ++i)
        draws.insert(RandomGenerator().randomBits(128).toDecimalString());
    // The set drops duplicates, so any repeated draw makes it smaller than 64. A chance repeat
    // among 64 numbers of 128 bits is negligible.
    EXPECT_EQ(draws.size(), 64u);
}
