// SPDX-License-Identifier: GPL-3.0-or-later
// The helper's side panels: more operations, the working, and the two lessons end to end.
#include "core/breaking/solve_result.h"
#include "core/modarith/integer_operations.h"
#include "core/modarith/mod_arith_ids.h"
#include "core/modarith/panel_ids.h"
#include "core/modarith/panels_controller.h"
#include "core/modarith/working.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/primality.h"
#include "support/fake_mod_arith_host.h"

#include <gtest/gtest.h>

using namespace ciphendo::modarith;
using ciphendo::bigint::Integer;

namespace {

struct Panels {
    ciphendo::MapForm form;
    FakeModArithHost host;
    HelperPanelsController panels{form, host};
    Panels() { panels.OnInitPanels(); }
    std::u16string text(int id) const { return form.text(id); }
    Integer number(int id) const { return Integer(form.text(id)); }
};

bool contains(const std::u16string& text, std::u16string_view part) {
    return text.find(part) != std::u16string::npos;
}

} // namespace

TEST(HelperPanels, RsaRoundTripGivesTheMessageBackWithoutPaddingLetters) {
    for (const char16_t* bits : {u"16", u"64", u"256"}) {
        Panels p;
        p.form.setText(kEditRsaBits, bits);
        // The whole lesson: four presses and the message typed.
        p.panels.onButtonClicked(kButtonRsaPrimes);
        p.panels.onButtonClicked(kButtonRsaKeys);
        p.form.setText(kEditRsaMessage, u"Meet at noon");
        p.panels.onButtonClicked(kButtonRsaEncrypt);
        p.panels.onButtonClicked(kButtonRsaDecrypt);
        ASSERT_TRUE(p.host.messages.empty())
            << std::string(p.host.messages[0].begin(), p.host.messages[0].end());

        const Integer P = p.number(kEditRsaP), Q = p.number(kEditRsaQ), e = p.number(kEditRsaE),
                      d = p.number(kEditRsaD), phi = p.number(kEditRsaPhi);
        EXPECT_TRUE(*ciphendo::numtheory::isProbablePrime(P));
        EXPECT_TRUE(*ciphendo::numtheory::isProbablePrime(Q));
        EXPECT_EQ(p.number(kEditRsaN), P * Q);
        EXPECT_EQ(phi, (P - 1) * (Q - 1));
        EXPECT_EQ(ciphendo::numtheory::mulMod(e, d, phi), 1);
        EXPECT_EQ(p.text(kEditRsaDecrypted), u"MEETATNOON");
        EXPECT_NE(p.text(kEditRsaCipher), u"");
    }
}

TEST(HelperPanels, RsaRefusesAnEThatSharesAFactorWithPhi) {
    Panels p;
    p.form.setText(kEditRsaP, u"11");
    p.form.setText(kEditRsaQ, u"13");
    p.form.setText(kEditRsaE, u"3"); // phi = 120
    p.panels.onButtonClicked(kButtonRsaKeys);
    EXPECT_EQ(p.text(kEditRsaD), u"");
    EXPECT_TRUE(contains(p.text(kEditWorking), u"gcd(e, phi) = 3"));
    p.form.setText(kEditRsaE, u"7");
    p.panels.onButtonClicked(kButtonRsaKeys);
    EXPECT_EQ(p.text(kEditRsaD), u"103"); // 7 * 103 = 721 = 6 * 120 + 1
    p.form.setText(kEditRsaQ, u"15");
    p.panels.onButtonClicked(kButtonRsaKeys);
    EXPECT_EQ(p.host.messages.back(), u"Error, p and q must be two different primes.");
}

TEST(HelperPanels, DiffieHellmanGivesBothSidesTheSameKey) {
    Panels p;
    p.panels.onButtonClicked(kButtonDhPrime);
    p.panels.onButtonClicked(kButtonDhSecrets);
    p.panels.onButtonClicked(kButtonDhExchange);
    ASSERT_TRUE(p.host.messages.empty());
    const Integer P = p.number(kEditDhP), g = p.number(kEditDhG), a = p.number(kEditDhSecretA),
                  b = p.number(kEditDhSecretB);
    EXPECT_EQ(P.bitLength(), 64u);
    EXPECT_TRUE(*ciphendo::numtheory::isProbablePrime((P - 1) / 2));
    EXPECT_NE(ciphendo::numtheory::powMod(g, (P - 1) / 2, P), 1);
    EXPECT_EQ(p.number(kEditDhPublicA), ciphendo::numtheory::powMod(g, a, P));
    EXPECT_EQ(p.number(kEditDhKey), ciphendo::numtheory::powMod(g, a * b, P));
    EXPECT_TRUE(contains(p.text(kEditWorking), u"The same key"));
}

TEST(HelperPanels, OperationsUseTheHelpersModulusWhenAsked) {
    Panels p;
    p.form.setText(kEditModulus, u"7");
    p.form.setText(kEditOpA, u"3");
    p.form.setText(kEditOpB, u"10");
    p.panels.onButtonClicked(kButtonOpDifference);
    EXPECT_EQ(p.text(kEditOpResult), u"0");
    p.form.setChecked(kCheckOpModN, false);
    p.panels.onButtonClicked(kButtonOpDifference);
    EXPECT_EQ(p.text(kEditOpResult), u"-7");
    p.panels.onButtonClicked(kButtonOpOrder); // always modulo n
    EXPECT_EQ(p.text(kEditOpResult), u"6");
    p.form.setText(kEditOpA, u"2");
    p.panels.onButtonClicked(kButtonOpPower);
    EXPECT_EQ(p.text(kEditOpResult), u"1024");
    p.form.setText(kEditOpA, u"0");
    p.panels.onButtonClicked(kButtonOpFactor);
    EXPECT_EQ(p.host.messages.back(), kOpNothingToFactor);
    EXPECT_EQ(p.text(kEditOpResult), u"1024") << "a refusal leaves the result";
}

TEST(Working, ShowsSquareAndMultiplyEuclidAndTheGeneratorTest) {
    const std::u16string power = powerWorking(Integer(4), Integer(13), Integer(497)).english();
    EXPECT_TRUE(contains(power, u"b = 13 = 1101 in binary"));
    EXPECT_TRUE(contains(power, u"a^b mod n = 445"));

    const std::u16string inverse = inverseWorking(Integer(3), Integer(7)).english();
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
    p.form.setText(kEditModulus, u"1000003"); // p - 1 = 2 * 3 * 166667
    p.form.setText(kEditGenerator, u"2");
    p.form.setText(kEditLogTarget, u"8");
    p.panels.onButtonClicked(kButtonWorkLogarithm);
    const std::u16string text = p.text(kEditWorking);
    EXPECT_TRUE(contains(text, u"baby-step giant-step")) << std::string(text.begin(), text.end());
    EXPECT_TRUE(contains(text, u"The smallest exponent: 3"));
}

// The texts made from a template and its values read exactly as they did when they were
// put together piece by piece: the English the command line and the tests see.
TEST(HelperPanels, TemplatedTextsReadAsBefore) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char16_t*>> boxes;
        int button;
        std::u16string working; // empty: the message below is expected instead
        std::u16string message;
    };
    const Case cases[] = {
        {"rsa keys",
         {{kEditRsaP, u"61"}, {kEditRsaQ, u"53"}, {kEditRsaE, u"17"}},
         kButtonRsaKeys,
         u"n = p * q = 3233\nphi = (p - 1)(q - 1) = 3120\ngcd(e, phi) = 1 (good)\nd = e^(-1) mod "
         u"phi = 2753\ncheck: e * d mod phi = 1 (must be 1)\nThe public key is (n, e), the private "
         u"key d. Next: type a message and encrypt it.",
         {}},
        {"rsa e sharing a factor",
         {{kEditRsaP, u"61"}, {kEditRsaQ, u"53"}, {kEditRsaE, u"3"}},
         kButtonRsaKeys,
         u"n = p * q = 3233\nphi = (p - 1)(q - 1) = 3120\ngcd(e, phi) = 3: e must be above 1 and "
         u"share no factor with phi; choose another e.",
         {}},
        {"rsa encrypt",
         {{kEditRsaN, u"3233"}, {kEditRsaE, u"17"}, {kEditRsaMessage, u"Hi!"}},
         kButtonRsaEncrypt,
         u"The message as letters: HI\nBlocks of 2 letters, each a number m below n, sent as c = "
         u"m^e mod n:\nHI -> m = 215 -> c = 2907\nNext: decrypt with d.",
         {}},
        {"diffie-hellman exchange",
         {{kEditDhP, u"23"}, {kEditDhG, u"5"}, {kEditDhSecretA, u"6"}, {kEditDhSecretB, u"15"}},
         kButtonDhExchange,
         u"Alice sends A = g^a mod p = 8\nBob sends B = g^b mod p = 19\nAlice computes B^a mod p = "
         u"2\nBob computes A^b mod p = 2\nThe same key: (g^b)^a = (g^a)^b = g^(ab).\nAn "
         u"eavesdropper sees p, g, A and B; finding a from A is the discrete logarithm.",
         {}},
        {"box name that is a phrase",
         {{kEditModulus, u"497"}},
         kButtonWorkPower,
         {},
         u"Error, a of a^b is empty."},
        {"box name that is a letter",
         {{kEditModulus, u"497"}, {kEditGenerator, u"q"}},
         kButtonWorkLogarithm,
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
            EXPECT_EQ(p.text(kEditWorking), c.working) << c.name;
        } else {
            EXPECT_EQ(p.host.messages, std::vector<std::u16string>{c.message}) << c.name;
        }
    }
    EXPECT_EQ(ciphendo::breaking::tooShortMessage(26).english(),
              u"The cipher text is too short to solve: at least 26 letters are needed.");
}
