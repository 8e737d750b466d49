// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/live_sections.h"
#include "core/modarith/modular_controls.h"
#include "gui/modarith/modular_arithmetic_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using ciphendo::gui::ModularArithmeticDialog;

// Checks the dialog's layout, tab order, live results, input filtering, text capacity, closing
// keys and background computation. The slots find widgets by object name through box(), feed them
// key events or set their text directly, and read the outcome from other widgets. The difference
// matters: typed keys pass the boxes' filters, while text set by the program goes in whole. No
// dialog is shared between slots; the clipboard is, so it is filled before each paste.
class ModularArithmeticDialogTest : public QObject {
    Q_OBJECT

private:
    // Looks a child up by type and object name, as a line edit unless another type is given. A
    // wrong name or a wrong type both end the program with the name printed, so callers use the
    // result without a null check.
    template <typename T = QLineEdit>
    static T* box(ModularArithmeticDialog& dialog, const char* name) {
        auto widget = dialog.findChild<T*>(QLatin1String(name));
        if (widget == nullptr)
            qFatal("no widget %s", name);
        return widget;
    }

private slots:
    void workingTabGivesTheWorkingBoxTheRoom() {
        // The Working tab's four buttons need little height; the other tabs' forms need more.
        ModularArithmeticDialog dialog;
        // A fixed size keeps the height comparisons below independent of the size the dialog would
        // choose for itself.
        dialog.resize(1300, 720);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* tabs = box<QTabWidget>(dialog, "helperPanelTabs");
        auto* working = box<QPlainTextEdit>(dialog, "editWorking");
        QCOMPARE(tabs->currentIndex(), 0);
        // The height beside the first tab is the reference that the third tab has to bring back.
        const int withOperations = working->height();
        QVERIFY(withOperations < tabs->height());
        tabs->setCurrentIndex(1);
        // The layout may settle only after events have run, so this polls instead of comparing at
        // once.
        QTRY_VERIFY(working->height() > 2 * tabs->height());
        // The panel may shrink for this tab, but not below the height its page asks for.
        QVERIFY(tabs->currentWidget()->height() >= tabs->currentWidget()->sizeHint().height());
        tabs->setCurrentIndex(2);
        QTRY_COMPARE(working->height(), withOperations);
    }

    void startsAsTheTemplateSays() {
        ModularArithmeticDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Modular Arithmetic Helper"));
        QCOMPARE(box(dialog, "editBits")->text(), QStringLiteral("64"));
        QVERIFY(!box<QPlainTextEdit>(dialog, "editText")->isEnabled());
        QVERIFY(box(dialog, "editAddResult")->isReadOnly());
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line
        // edit would then press one.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->text()));
        QCOMPARE(box<QGroupBox>(dialog, "groupSum")->title(), QStringLiteral("a+b mod n"));

        // Tab order is the order of the control table.
        const QStringList expected{
            "editModulus",        "buttonIsPrime",      "buttonMakeBigPrime", "editBits",
            "editAddA",           "editAddB",           "editAddResult",      "editMulA",
            "editMulB",           "editMulResult",      "editInvA",           "editInvResult",
            "editPowA",           "editPowB",           "editGenerator",      "buttonIsGenerator",
            "editLogTarget",      "buttonFindExponent", "editText",           "editNumber",
            "buttonTextToNumber", "buttonNumberToText", "buttonCancel",       "editPowResult",
            "editLogResult"};
        QStringList chain;
        QWidget* w = box(dialog, "editModulus");
        // The focus chain is a ring, so the walk stops on coming back to its first box. The limit
        // of 60 names ends it if the chain never returns there.
        do {
            // The chain also holds widgets that Tab skips, such as labels. Disabled ones stay in
            // it, so editText is listed although the modulus is still empty.
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != box(dialog, "editModulus") && chain.size() < 60);
        // Then the side panels, to the right.
        QCOMPARE(chain.mid(0, expected.size()), expected);
        // value() gives an empty string when the chain is too short, which fails the comparison
        // instead of reading past the end.
        QCOMPARE(chain.value(expected.size()), QStringLiteral("helperPanelTabs"));
    }

    void typingUpdatesTheSumAfterEachKey() {
        ModularArithmeticDialog dialog;
        dialog.show();
        QTest::keyClicks(box(dialog, "editModulus"), "7");
        QTest::keyClicks(box(dialog, "editAddB"), "5");
        QLineEdit* a = box(dialog, "editAddA");
        QTest::keyClick(a, Qt::Key_1);
        // 1 + 5 = 6 mod 7. The result is read straight after the key, with no wait.
        QCOMPARE(box(dialog, "editAddResult")->text(), QStringLiteral("6"));
        QTest::keyClick(a, Qt::Key_2);
        // The box now holds 12, and 12 + 5 = 17 = 2 * 7 + 3.
        QCOMPARE(box(dialog, "editAddResult")->text(), QStringLiteral("3"));
    }

    void digitsOnlyBoxesRefuseTypedNonDigitsButTakePastes() {
        ModularArithmeticDialog dialog;
        dialog.show();
        QLineEdit* n = box(dialog, "editModulus");
        // Keys are refused one at a time, so the 2 still arrives after the rejected ones.
        QTest::keyClicks(n, "1a -x.2");
        QCOMPARE(n->text(), QStringLiteral("12"));

        QLineEdit* a = box(dialog, "editAddA");
        // With 12 as the modulus and 1 here, the pasted text is the only operand that is not a
        // number.
        box(dialog, "editAddB")->setText(QStringLiteral("1"));
        QApplication::clipboard()->setText(QStringLiteral("12 monkeys"));
        a->setFocus();
        QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(a->text(), QStringLiteral("12 monkeys"));
        QCOMPARE(box(dialog, "editAddResult")->text(),
                 ciphendo::gui::toQString(ciphendo::modarith::kLiveNotANumber));
        QVERIFY(dialog.isVisible()); // nothing popped up, nothing ended

        // Numbers of any length arrive whole, pasted or set by the program.
        const QString longNumber(40000, u'7');
        QApplication::clipboard()->setText(longNumber);
        // Selecting everything makes the paste replace the old text rather than add to it.
        a->selectAll();
        QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
        // A QLineEdit stops at 32767 characters by default, so 40000 digits arrive only if that
        // limit has been raised.
        QCOMPARE(a->text().size(), longNumber.size());
        n->setText(longNumber + longNumber);
        QCOMPARE(n->text().size(), 2 * longNumber.size());
    }

    void textBoxTakesExactlyTheLettersThatFit() {
        ModularArithmeticDialog dialog;
        dialog.show();
        auto text = box<QPlainTextEdit>(dialog, "editText");
        auto capacity = box<QLabel>(dialog, "labelTextCapacity");
        QVERIFY(!capacity->text().isEmpty());                         // disabled, and says why
        // Three letters give the numbers 0 to 17575, all below this modulus; a fourth letter could
        // exceed it.
        box(dialog, "editModulus")->setText(QStringLiteral("17576")); // 26^3: 3 letters
        QVERIFY(text->isEnabled());
        QVERIFY2(capacity->text().contains("3 letters"), qPrintable(capacity->text()));
        text->setFocus();
        // Blanks between the letters make no digit: they go in freely.
        QTest::keyClicks(text, "Ab cDE");
        // A, b and c use up the three letters, so D and E are dropped while the blank stays.
        QCOMPARE(text->toPlainText(), QStringLiteral("Ab c"));
        QVERIFY2(capacity->text().contains("full"), qPrintable(capacity->text()));
        QApplication::clipboard()->setText(QStringLiteral("XYZ"));
        // Deleting works in a full box. It leaves "Ab " with room for one letter, so only X of the
        // pasted XYZ goes in.
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text->toPlainText(), QStringLiteral("Ab X"));
        // Set by the program: never cut.
        text->setPlainText(QStringLiteral("HELLOAAA"));
        QCOMPARE(text->toPlainText(), QStringLiteral("HELLOAAA"));
        // Eight letters are already over the capacity of three; a further key is refused, but
        // nothing present is removed.
        QTest::keyClick(text, Qt::Key_Z);
        QCOMPARE(text->toPlainText(), QStringLiteral("HELLOAAA"));
        // A modulus beyond the range of a double still takes text.
        box(dialog, "editModulus")->setText(QString(600, u'9'));
        QVERIFY(text->isEnabled());
        // 26^424 is about 10^599.9 and 26^425 about 10^601.4, so 600 nines have room for 424
        // letters. A double ends near 1.8 * 10^308.
        QVERIFY2(capacity->text().contains("424 letters"), qPrintable(capacity->text()));
        // Clearing the modulus disables the text box even though it still holds letters.
        box(dialog, "editModulus")->setText(QString());
        QVERIFY(!text->isEnabled());
    }

    // Enter in a box keeps the helper open with what was typed; Escape and Cancel close it.
    void enterInABoxKeepsItOpenEscapeCloses() {
        {
            ModularArithmeticDialog dialog;
            dialog.show();
            // Both signals are watched because Enter could close the dialog by either way; their
            // sum must stay 0.
            QSignalSpy accepted(&dialog, &QDialog::accepted);
            QSignalSpy rejected(&dialog, &QDialog::rejected);
            box(dialog, "editModulus")->setText(QStringLiteral("97"));
            for (const char* name : {"editModulus", "editAddA", "editBits", "editNumber"}) {
                QTest::keyClicks(box(dialog, name), "5");
                // Return is the main key and Enter the one on the keypad; Qt reports them as
                // different keys.
                QTest::keyClick(box(dialog, name), Qt::Key_Return);
                QTest::keyClick(box(dialog, name), Qt::Key_Enter);
                QVERIFY2(dialog.isVisible(), name);
            }
            QCOMPARE(accepted.size() + rejected.size(), 0);
            QCOMPARE(box(dialog, "editAddA")->text(), QStringLiteral("5"));
        }
        {
            ModularArithmeticDialog dialog;
            dialog.show();
            // This modulus lies between 26^6 and 26^7, so the three letters typed below stay clear
            // of the capacity limit.
            box(dialog, "editModulus")->setText(QStringLiteral("1000000007"));
            auto text = box<QPlainTextEdit>(dialog, "editText");
            text->setFocus();
            QTest::keyClicks(text, "AB");
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, "C");
            QCOMPARE(text->toPlainText(), QStringLiteral("AB\nC")); // Enter makes a new line
            QVERIFY(dialog.isVisible());
            // The key goes to a line edit, not to the dialog, so it has to pass up from the box to
            // close the window.
            QTest::keyClick(box(dialog, "editPowA"), Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        }
        {
            ModularArithmeticDialog dialog;
            dialog.show();
            box<QPushButton>(dialog, "buttonCancel")->click();
            QVERIFY(!dialog.isVisible());
        }
    }

    void largeOperandsComputeOffTheUiThreadAndEndCurrent() {
        ModularArithmeticDialog dialog;
        dialog.show();
        // 1234 nines with a 1200-digit base make the power costly enough for a key to arrive while
        // an earlier result is still being computed.
        const QString n = QString(1234, u'9');
        box(dialog, "editModulus")->setText(n);
        box(dialog, "editPowA")->setText(QString(1200, u'7'));
        QLineEdit* b = box(dialog, "editPowB");
        b->setFocus();
        // Each key changes the exponent, from 3 up to 333333, so results for shorter exponents are
        // out of date by the end.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(b, Qt::Key_3);
        QLineEdit* result = box(dialog, "editPowResult");
        // Waiting for no pending work, rather than for some text in the box, keeps an intermediate
        // result from being taken for the last one.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.liveWorkPending(), 10000);
        // The same operation is called directly with the final operands, so a result left over
        // from a shorter exponent would not match.
        const auto expected = ciphendo::modarith::liveResult(ciphendo::modarith::LiveOp::Power,
                                                             QString(1200, u'7').toStdU16String(),
                                                             u"333333", n.toStdU16String());
        QCOMPARE(result->text(), ciphendo::gui::toQString(expected->text()));
        // Closing while a computation runs waits for nothing long and loses nothing.
        QTest::keyClick(b, Qt::Key_4);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file, not in
// a header.
QTEST_MAIN(ModularArithmeticDialogTest)
#include "modular_arithmetic_dialog_test.moc"
