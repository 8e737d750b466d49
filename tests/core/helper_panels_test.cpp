// SPDX-License-Identifier: GPL-3.0-or-later
// The helper's side panels: more operations, the working, and the two lessons end to end.
#include "core/bigint/arithmetic.h"
#include "core/breaking/solve_result.h"
#include "core/modarith/integer_operations.h"
#include "core/modarith/modular_controls.h"
#include "core/modarith/panels_controller.h"
#include "core/modarith/working.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/prime_search.h"
#include "support/fake_mod_arith_host.h"

#include <gtest/gtest.h>

using namespace ciphendo::modarith;
using ciphendo::bigint::Integer;

namespace {

struct Panels {
    ciphendo::MapForm<ciphendo::modarith::ModularControl> form;
    FakeModArithHost host;
    HelperPanelsController panels{form, host};
    Panels() { panels.initializePanels(); }
    std::u16string text(ModularControl id) const { return form.text(id); }
    Integer number(ModularControl id) const { return Integer(form.text(id)); }
};

bool contains(const std::u16string& text, std::u16string_view part) {
    return text.find(part) != std::u16string::npos;
}

} // namespace

TEST(HelperPanels, RsaRoundTripGivesTheMessageBackWithoutPaddingLetters) {
    for (const char16_t* bits : {u"16", u"64", u"256"}) {
        Panels p;
        p.form.setText(ModularControl::RsaBits, bits);
        // The whole lesson: four presses and the message typed.
        p.panels.onButtonClicked(ModularControl::RsaPrimes);
        p.panels.onButtonClicked(ModularControl::RsaKeys);
        p.form.setText(ModularControl::RsaMessage, u"Meet at noon");
        p.panels.onButtonClicked(ModularControl::RsaEncrypt); // the question, answered Yes
        p.panels.onButtonClicked(ModularControl::RsaDecrypt);
        ASSERT_EQ(p.host.messages.size(), 1u);
        EXPECT_TRUE(contains(p.host.messages[0], u"sent as MEETATNOON."));

        const Integer P = p.number(ModularControl::RsaP), Q = p.number(ModularControl::RsaQ),
                      e = p.number(ModularControl::RsaE), d = p.number(ModularControl::RsaD),
                      phi = p.number(ModularControl::RsaPhi);
        EXPECT_TRUE(*ciphendo::numtheory::isProbablePrime(P));
        EXPECT_TRUE(*ciphendo::numtheory::isProbablePrime(Q));
        EXPECT_EQ(p.number(ModularControl::RsaN), P * Q);
        EXPECT_EQ(phi, (P - 1) * (Q - 1));
        EXPECT_EQ(ciphendo::numtheory::mulMod(e, d, phi), 1);
        EXPECT_EQ(p.text(ModularControl::RsaDecrypted), u"MEETATNOON");
        EXPECT_NE(p.text(ModularControl::RsaCipher), u"");
    }
}

TEST(HelperPanels, RsaRefusesAnEThatSharesAFactorWithPhi) {
    Panels p;
    p.form.setText(ModularControl::RsaP, u"11");
    p.form.setText(ModularControl::RsaQ, u"13");
    p.form.setText(ModularControl::RsaE, u"3"); // phi = 120
    p.panels.onButtonClicked(ModularControl::RsaKeys);
    EXPECT_EQ(p.text(ModularControl::RsaD), u"");
    EXPECT_TRUE(contains(p.text(ModularControl::Working), u"gcd(e, phi) = 3"));
    p.form.setText(ModularControl::RsaE, u"7");
    p.panels.onButtonClicked(ModularControl::RsaKeys);
    EXPECT_EQ(p.text(ModularControl::RsaD), u"103"); // 7 * 103 = 721 = 6 * 120 + 1
}

TEST(HelperPanels, RsaClearsWhatNoLongerHoldsAndSaysWhatItEncodes) {
    Panels p;
    p.form.setText(ModularControl::RsaP, u"61");
    p.form.setText(ModularControl::RsaQ, u"53");
    p.form.setText(ModularControl::RsaE, u"17");
    p.panels.onButtonClicked(ModularControl::RsaKeys);
    p.form.setText(ModularControl::RsaMessage, u"HI");
    p.panels.onButtonClicked(ModularControl::RsaEncrypt);
    ASSERT_TRUE(p.host.messages.empty());
    ASSERT_NE(p.text(ModularControl::RsaCipher), u"");

    // Keys from other values: what the old n and d encrypted does not belong to them.
    p.form.setText(ModularControl::RsaE, u"7");
    p.panels.onButtonClicked(ModularControl::RsaKeys);
    EXPECT_EQ(p.text(ModularControl::RsaCipher), u"");

    p.form.setText(ModularControl::RsaP, u"12");
    p.panels.onButtonClicked(ModularControl::RsaKeys);
    EXPECT_EQ(p.host.messages.back(), u"Error, p and q must be two different primes.");
    for (ModularControl box : {ModularControl::RsaN, ModularControl::RsaPhi, ModularControl::RsaD,
                               ModularControl::RsaCipher, ModularControl::Working})
        EXPECT_EQ(p.text(box), u"") << static_cast<int>(box);

    // Case, blanks and accented letters are lost in the blocks: asked before, with what is
    // sent; No sends nothing.
    p.form.setText(ModularControl::RsaN, u"3233");
    p.form.setText(ModularControl::RsaE, u"17");
    p.form.setText(ModularControl::RsaMessage, u"Hi class, caf\u00e9");
    p.host.messages.clear();
    p.host.answerYes = false;
    p.panels.onButtonClicked(ModularControl::RsaEncrypt);
    ASSERT_EQ(p.host.messages.size(), 1u);
    EXPECT_TRUE(contains(p.host.messages[0], u"sent as HICLASSCAF."));
    EXPECT_EQ(p.text(ModularControl::RsaCipher), u"");
    p.host.answerYes = true;
    p.panels.onButtonClicked(ModularControl::RsaEncrypt);
    EXPECT_NE(p.text(ModularControl::RsaCipher), u"");
}

TEST(HelperPanels, DiffieHellmanChecksItsValues) {
    struct Case {
        const char* name;
        std::u16string_view p, g, a, b;
        std::u16string message; // empty: the exchange is made, and the working starts so
        std::u16string working;
    };
    const Case cases[] = {
        {"p not prime",
         u"100",
         u"3",
         u"6",
         u"15",
         u"Error, p must be a prime of at least 5: the "
         u"exchange works with the non-zero residues modulo a prime.",
         {}},
        {"p too small",
         u"3",
         u"2",
         u"1",
         u"1",
         u"Error, p must be a prime of at least 5: the "
         u"exchange works with the non-zero residues modulo a prime.",
         {}},
        {"g of 1", u"23", u"1", u"6", u"15", u"Error, g must lie from 2 to p - 2.", {}},
        {"g of p - 1", u"23", u"22", u"6", u"15", u"Error, g must lie from 2 to p - 2.", {}},
        {"g of order 3",
         u"1000003",
         u"499501",
         u"6",
         u"15",
         u"Error, g generates only 3 "
         u"residues, and the largest prime factor of that number has 2 bits: Pohlig-Hellman finds "
         u"the secrets at once. Choose another g.",
         {}},
        {"secret of 1",
         u"23",
         u"5",
         u"1",
         u"15",
         u"Error, the secrets a and b must lie from 2 to "
         u"p - 2.",
         {}},
        {"secret of p - 1",
         u"23",
         u"5",
         u"6",
         u"22",
         u"Error, the secrets a and b must lie from "
         u"2 to p - 2.",
         {}},
        {"generator",
         u"23",
         u"5",
         u"6",
         u"15",
         {},
         u"g generates every non-zero residue modulo "
         u"p: its order is p - 1 = 22.\nAlice sends A = g^a mod p = 8\n"},
        {"subgroup of half the residues",
         u"23",
         u"2",
         u"6",
         u"15",
         {},
         u"g is not a generator: "
         u"it generates a subgroup of 11 of the p - 1 non-zero residues, and the largest prime "
         u"factor of 11 has 4 bits, so the logarithm stays hard.\nAlice sends A = g^a mod p = "
         u"18\n"},
    };
    for (const Case& c : cases) {
        Panels p;
        p.form.setText(ModularControl::DhPublicA, u"old");
        p.form.setText(ModularControl::Working, u"old");
        for (const auto& [box, text] :
             {std::pair{ModularControl::DhP, c.p}, std::pair{ModularControl::DhG, c.g},
              std::pair{ModularControl::DhSecretA, c.a}, std::pair{ModularControl::DhSecretB, c.b}})
            p.form.setText(box, text);
        p.panels.onButtonClicked(ModularControl::DhExchange);
        if (c.message.empty()) {
            EXPECT_TRUE(p.host.messages.empty()) << c.name;
            EXPECT_EQ(p.text(ModularControl::Working).rfind(c.working, 0), 0u)
                << c.name << ": "
                << std::string(p.text(ModularControl::Working).begin(),
                               p.text(ModularControl::Working).end());
            EXPECT_TRUE(contains(p.text(ModularControl::Working), u"The same key")) << c.name;
        } else {
            EXPECT_EQ(p.host.messages, std::vector<std::u16string>{c.message}) << c.name;
            EXPECT_EQ(p.text(ModularControl::DhPublicA), u"")
                << c.name << ": nothing of the old exchange";
            EXPECT_EQ(p.text(ModularControl::Working), u"") << c.name;
        }
    }
}

TEST(HelperPanels, DiffieHellmanGivesBothSidesTheSameKey) {
    Panels p;
    p.panels.onButtonClicked(ModularControl::DhPrime);
    p.panels.onButtonClicked(ModularControl::DhSecrets);
    p.panels.onButtonClicked(ModularControl::DhExchange);
    ASSERT_TRUE(p.host.messages.empty());
    const Integer P = p.number(ModularControl::DhP), g = p.number(ModularControl::DhG),
                  a = p.number(ModularControl::DhSecretA), b = p.number(ModularControl::DhSecretB);
    EXPECT_EQ(P.bitLength(), 64u);
    EXPECT_TRUE(*ciphendo::numtheory::isProbablePrime((P - 1) / 2));
    EXPECT_NE(ciphendo::numtheory::powMod(g, (P - 1) / 2, P), 1);
    EXPECT_EQ(p.number(ModularControl::DhPublicA), ciphendo::numtheory::powMod(g, a, P));
    EXPECT_EQ(p.number(ModularControl::DhKey), ciphendo::numtheory::powMod(g, a * b, P));
    EXPECT_TRUE(contains(p.text(ModularControl::Working), u"The same key"));
}

TEST(HelperPanels, OperationsUseTheHelpersModulusWhenAsked) {
    Panels p;
    p.form.setText(ModularControl::Modulus, u"7");
    p.form.setText(ModularControl::OpA, u"3");
    p.form.setText(ModularControl::OpB, u"10");
    p.panels.onButtonClicked(ModularControl::OpDifference);
    EXPECT_EQ(p.text(ModularControl::OpResult), u"0");
    p.form.setChecked(ModularControl::OpModN, false);
    p.panels.onButtonClicked(ModularControl::OpDifference);
    EXPECT_EQ(p.text(ModularControl::OpResult), u"-7");
    p.panels.onButtonClicked(ModularControl::OpOrder); // always modulo n
    EXPECT_EQ(p.text(ModularControl::OpResult), u"6");
    p.form.setText(ModularControl::OpA, u"2");
    p.panels.onButtonClicked(ModularControl::OpPower);
    EXPECT_EQ(p.text(ModularControl::OpResult), u"1024");
    p.form.setText(ModularControl::OpA, u"0");
    p.panels.onButtonClicked(ModularControl::OpFactor);
    EXPECT_EQ(p.host.messages.back(), kOpNothingToFactor);
    EXPECT_EQ(p.text(ModularControl::OpResult), u"1024") << "a refusal leaves the result";
}

TEST(HelperPanels, FactorAndOrderAskBeforeFactoringThatMayNotEnd) {
    // n = p q with primes of 100 digits, as an RSA modulus is: 660 bits, as Python says.
    const Integer ten99 = ciphendo::bigint::pow(Integer(10), 99);
    const Integer rsa =
        *ciphendo::numtheory::nextPrime(ten99) * *ciphendo::numtheory::nextPrime(ten99 * 3);
    struct Case {
        const char* name;
        ModularControl button;
        std::u16string a, n;
        bool asks;
    };
    const Case cases[] = {
        {"factor of an RSA modulus", ModularControl::OpFactor, rsa.toU16String(), u"", true},
        {"order modulo an RSA modulus", ModularControl::OpOrder, u"2", rsa.toU16String(), true},
        {"factor of a power of ten", ModularControl::OpFactor,
         ciphendo::bigint::pow(Integer(10), 400).toU16String(), u"", false},
        {"order modulo a prime", ModularControl::OpOrder, u"2", u"1000000007", false},
    };
    for (const Case& c : cases) {
        Panels p;
        p.form.setText(ModularControl::OpA, c.a);
        p.form.setText(ModularControl::Modulus, c.n);
        p.form.setText(ModularControl::OpResult, u"old");
        p.host.answerYes = false;
        p.panels.onButtonClicked(c.button);
        if (c.asks) {
            ASSERT_EQ(p.host.messages.size(), 1u) << c.name;
            EXPECT_TRUE(contains(p.host.messages[0], u"A composite part of 660 bits is left to "
                                                     u"split. If it is two primes of about 100 "
                                                     u"digits each"))
                << c.name << ": "
                << std::string(p.host.messages[0].begin(), p.host.messages[0].end());
            EXPECT_TRUE(contains(p.host.messages[0], u"Start it anyway?"));
            EXPECT_EQ(p.text(ModularControl::OpResult), u"old") << c.name << ": No starts nothing";
        } else {
            EXPECT_TRUE(p.host.messages.empty()) << c.name;
            EXPECT_NE(p.text(ModularControl::OpResult), u"old") << c.name;
        }
    }
}

TEST(Working, ShowsSquareAndMultiplyEuclidAndTheGeneratorTest) {
    const std::u16string power = powerWorking(Integer(4), Integer(13), Integer(497)).english();
    EXPECT_TRUE(contains(power, u"b = 13 = 1101 in binary"));
    EXPECT_TRUE(contains(power, u"a^b mod n = 445"));
    // The table: every column filled under its header and lined up for a fixed-width font.
    EXPECT_TRUE(contains(power, u"i  bit  r^2 mod n  r^2 * a mod n    r\n"
                                u"0    1          1              4    4\n"
                                u"1    1         16             64   64\n"
                                u"2    0        120              -  120\n"
                                u"3    1        484            445  445\n"))
        << std::string(power.begin(), power.end());

    const std::u16string inverse = inverseWorking(Integer(3), Integer(7)).english();
    EXPECT_TRUE(contains(inverse, u"q  r   t\n-  7   0\n-  3   1\n2  1  -2\n3  0   7\n"));
    EXPECT_TRUE(contains(inverse, u"a^(-1) mod n = 5"));
    EXPECT_TRUE(contains(inverseWorking(Integer(4), Integer(8)).english(), u"a has no inverse"));

    const std::u16string two = generatorWorking(Integer(2), Integer(7))->english();
    EXPECT_TRUE(contains(two, u"n - 1 = 6 = 2 * 3"));
    EXPECT_TRUE(contains(two, u"q = 3: x^2 mod n = 4"));
    EXPECT_TRUE(contains(two, u"q = 2: x^3 mod n = 1  <- 1"));
    EXPECT_TRUE(contains(two, u"the order of x is 3"));
    EXPECT_TRUE(contains(generatorWorking(Integer(3), Integer(7))->english(),
                         u"x is a generator; the order of x is 6"));
}

TEST(Working, FindExponentNamesTheMethodOfEachPrimeFactor) {
    Panels p;
    p.form.setText(ModularControl::Modulus, u"1000003"); // p - 1 = 2 * 3 * 166667
    p.form.setText(ModularControl::Generator, u"2");
    p.form.setText(ModularControl::LogTarget, u"8");
    p.panels.onButtonClicked(ModularControl::WorkLogarithm);
    const std::u16string text = p.text(ModularControl::Working);
    EXPECT_TRUE(contains(text, u"baby-step giant-step")) << std::string(text.begin(), text.end());
    // The residue found for each prime factor, and the Chinese remainder step joining them.
    EXPECT_TRUE(contains(text, u"q = 166667: baby-step giant-step (q is small enough for a table "
                               u"of sqrt(q) entries): e = 3 (mod 166667)\n"));
    EXPECT_TRUE(contains(text, u"Chinese remainder theorem: e = 1 (mod 2), e = 0 (mod 3), e = 3 "
                               u"(mod 166667) give e = 3 (mod 1000002), 1000002 being the order "
                               u"of x.\n"));
    EXPECT_TRUE(contains(text, u"The smallest exponent: 3"));

    // 5^981640996 = 123456789 (mod 1000000007): 981640996 = 0 (mod 2) = 481640993 (mod
    // 500000003), as Python's pow and % give.
    p.form.setText(ModularControl::Modulus, u"1000000007");
    p.form.setText(ModularControl::Generator, u"5");
    p.form.setText(ModularControl::LogTarget, u"123456789");
    p.panels.onButtonClicked(ModularControl::WorkLogarithm);
    EXPECT_TRUE(contains(p.text(ModularControl::Working),
                         u"Chinese remainder theorem: e = 0 (mod 2), e = 481640993 (mod "
                         u"500000003) give e = 981640996 (mod 1000000006)"));
}

// The texts made from a template and its values read exactly as they did when they were
// put together piece by piece: the English the command line and the tests see.
TEST(HelperPanels, TemplatedTextsReadAsBefore) {
    struct Case {
        const char* name;
        std::vector<std::pair<ModularControl, const char16_t*>> boxes;
        ModularControl button;
        std::u16string working; // empty: the message below is expected instead
        std::u16string message;
    };
    const Case cases[] = {
        {"rsa keys",
         {{ModularControl::RsaP, u"61"},
          {ModularControl::RsaQ, u"53"},
          {ModularControl::RsaE, u"17"}},
         ModularControl::RsaKeys,
         u"n = p * q = 3233\nphi = (p - 1)(q - 1) = 3120\ngcd(e, phi) = 1 (good)\nd = e^(-1) mod "
         u"phi = 2753\ncheck: e * d mod phi = 1 (must be 1)\nThe public key is (n, e), the private "
         u"key d. Next: type a message and encrypt it.",
         {}},
        {"rsa e sharing a factor",
         {{ModularControl::RsaP, u"61"},
          {ModularControl::RsaQ, u"53"},
          {ModularControl::RsaE, u"3"}},
         ModularControl::RsaKeys,
         u"n = p * q = 3233\nphi = (p - 1)(q - 1) = 3120\ngcd(e, phi) = 3: e must be above 1 and "
         u"share no factor with phi; choose another e.",
         {}},
        {"rsa encrypt",
         {{ModularControl::RsaN, u"3233"},
          {ModularControl::RsaE, u"17"},
          {ModularControl::RsaMessage, u"HI"}},
         ModularControl::RsaEncrypt,
         u"The message as letters: HI\nBlocks of 2 letters, each a number m below n, sent as c = "
         u"m^e mod n:\nHI -> m = 215 -> c = 2907\nNext: decrypt with d.",
         {}},
        {"diffie-hellman exchange",
         {{ModularControl::DhP, u"23"},
          {ModularControl::DhG, u"5"},
          {ModularControl::DhSecretA, u"6"},
          {ModularControl::DhSecretB, u"15"}},
         ModularControl::DhExchange,
         u"g generates every non-zero residue modulo p: its order is p - 1 = 22.\nAlice sends A = "
         u"g^a mod p = 8\nBob sends B = g^b mod p = 19\nAlice computes B^a mod p = "
         u"2\nBob computes A^b mod p = 2\nThe same key: (g^b)^a = (g^a)^b = g^(ab).\nAn "
         u"eavesdropper sees p, g, A and B; finding a from A is the discrete logarithm.",
         {}},
        {"box name that is a phrase",
         {{ModularControl::Modulus, u"497"}},
         ModularControl::WorkPower,
         {},
         u"Error, a of a^b is empty."},
        {"box name that is a letter",
         {{ModularControl::Modulus, u"497"}, {ModularControl::Generator, u"q"}},
         ModularControl::WorkLogarithm,
         {},
         u"Error, x is not a decimal number."},
    };
    for (const Case& c : cases) {
        Panels p;
        for (const auto& [box, text] : c.boxes)
            p.form.setText(box, text);
        p.panels.onButtonClicked(c.button);
        if (c.message.empty()) {
            EXPECT_TRUE(p.host.messages.empty()) << c.name;
            EXPECT_EQ(p.text(ModularControl::Working), c.working) << c.name;
        } else {
            EXPECT_EQ(p.host.messages, std::vector<std::u16string>{c.message}) << c.name;
        }
    }
    EXPECT_EQ(ciphendo::breaking::tooShortMessage(26).english(),
              u"The cipher text is too short to solve: at least 26 letters are needed.");
}
