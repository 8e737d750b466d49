// SPDX-License-Identifier: GPL-3.0-or-later
// The prime, generator, logarithm and text buttons of the helper, pressed as a user would.
#include "gui_test_support.h"

#include "core/bigint/integer.h"
#include "gui/modarith/modular_arithmetic_dialog.h"

#include <QPushButton>

using ciphendo::gui::ModularArithmeticDialog;
using namespace ciphendo::test;

// Drives the modular arithmetic dialog through its named boxes and buttons, then compares box
// contents and message texts with values worked out by hand. Each slot builds its own dialog, so
// nothing carries over from one slot to the next. Anything that answers a modal window has to be
// installed before the click that opens it.
class ModArithPrimesTest : public QObject {
    Q_OBJECT

private slots:
    // A 16384-bit search takes minutes: the progress dialog comes up, and Cancel ends the
    // search with the modulus box as it was.
    void cancellingALongMakeBigPrimeKeepsTheModulus() {
        ModularArithmeticDialog dialog;
        dialog.show();
        setBoxText(&dialog, "editModulus", "1234");
        setBoxText(&dialog, "editBits", "16384");
        QString progress;
        // The handler fills progress during the click below, so it captures by reference. A
        // failing QVERIFY in here returns from the lambda only, not from the slot.
        onNextModal([&progress](QWidget* modal) {
            progress = modal->objectName();
            QPushButton* cancel = modal->findChild<QPushButton*>();
            QVERIFY(cancel != nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        click(&dialog, "buttonMakeBigPrime");
        // An empty name here would mean that no modal window came up.
        QCOMPARE(progress, QStringLiteral("jobProgressDialog"));
        QCOMPARE(boxText(&dialog, "editModulus"), QStringLiteral("1234"));
    }

    void makeBigPrimeWritesTheModulusAndOpensTheTextBox() {
        ModularArithmeticDialog dialog;
        dialog.show();
        auto* text = child<QPlainTextEdit>(&dialog, "editText");
        QVERIFY(!text->isEnabled());
        click(&dialog, "buttonMakeBigPrime"); // "64" bits
        const ciphendo::bigint::Integer p(boxText(&dialog, "editModulus").toStdU16String());
        // Exactly 64 bits means the top bit is set: the prime lies between 2^63 and 2^64 - 1.
        QCOMPARE(p.bitLength(), 64ul);
        QVERIFY(text->isEnabled());
    }

    void buttonsShowTheirMessagesAndWriteTheirBoxes() {
        ModularArithmeticDialog dialog;
        dialog.show();
        ModalCatcher messages;
        setBoxText(&dialog, "editModulus", "7");
        click(&dialog, "buttonIsPrime");
        // The powers of 2 mod 7 are 2, 4, 1 and repeat, so 2 misses 3, 5 and 6.
        setBoxText(&dialog, "editGenerator", "2");
        click(&dialog, "buttonIsGenerator");
        setBoxText(&dialog, "editGenerator", "3");
        // 3^3 = 27 = 3 * 7 + 6, hence the exponent 3.
        setBoxText(&dialog, "editLogTarget", "6");
        click(&dialog, "buttonFindExponent");
        QCOMPARE(boxText(&dialog, "editLogResult"), QStringLiteral("3"));
        setBoxText(&dialog, "editModulus", "1000000007");
        setBoxText(&dialog, "editNumber", "5");
        click(&dialog, "buttonNumberToText");
        // A stands for 0 and the first letter is the lowest base 26 digit: 5 gives F, then A as
        // padding.
        QCOMPARE(boxText(&dialog, "editText"), QStringLiteral("FAAAAAAA"));
        setBoxText(&dialog, "editText", "Hello");
        click(&dialog, "buttonTextToNumber");
        // 7 + 4*26 + 11*26^2 + 11*26^3 + 14*26^4 = 6598547; small letters count as capitals.
        QCOMPARE(boxText(&dialog, "editNumber"), QStringLiteral("6598547"));
        // The whole list is compared, so a message from the exponent or text buttons would fail
        // too.
        QCOMPARE(messages.texts(),
                 (QStringList{QStringLiteral("This number is prime."),
                              QStringLiteral("This number is NOT a generator.")}));
    }
};

QTEST_MAIN(ModArithPrimesTest)
#include "mod_arith_primes_test.moc"
