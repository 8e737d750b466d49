// SPDX-License-Identifier: GPL-3.0-or-later
// The helper's side panels in the real dialog: the RSA and Diffie-Hellman lessons end to
// end, sending a result to another box, and the busy mark of a live result.
#include "gui/modarith/modular_arithmetic_dialog.h"
#include "gui_test_support.h"

#include "core/modarith/live_sections.h"
#include "core/numtheory/modular.h"
#include "platform/qt_text.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace ciphendo;
using namespace ciphendo::test;

class ModArithLessonsTest : public QObject {
    Q_OBJECT

private slots:
    void rsaRoundTripInAFewPresses() {
        gui::ModularArithmeticDialog dialog;
        dialog.show();
        child<QTabWidget>(&dialog, "helperPanelTabs")->setCurrentIndex(2);
        click(&dialog, "buttonRsaPrimes");
        click(&dialog, "buttonRsaKeys");
        QTest::keyClicks(child<QLineEdit>(&dialog, "editRsaMessage"), "Meet at noon");
        {
            // The blanks and the case do not survive: the lesson asks first, showing what it sends.
            QString question;
            ModalCatcher yes([&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal);
                    box != nullptr && box->button(QMessageBox::Yes) != nullptr) {
                    question = box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            click(&dialog, "buttonRsaEncrypt");
            QVERIFY2(question.contains("MEETATNOON"), qPrintable(question));
        }
        click(&dialog, "buttonRsaDecrypt");
        QCOMPARE(boxText(&dialog, "editRsaDecrypted"), QStringLiteral("MEETATNOON"));
        QVERIFY(boxText(&dialog, "editWorking").contains("MEETATNOON"));
        const bigint::Integer e(boxText(&dialog, "editRsaE").toStdString());
        const bigint::Integer d(boxText(&dialog, "editRsaD").toStdString());
        const bigint::Integer phi(boxText(&dialog, "editRsaPhi").toStdString());
        QCOMPARE(numtheory::mulMod(e, d, phi), bigint::Integer(1));
    }

    // Readable when projected: tables line up in a fixed-width font, prose wraps, and the
    // text grows and shrinks with Ctrl++ and Ctrl+- pressed anywhere in the helper.
    void workingIsReadableWhenProjected() {
        gui::ModularArithmeticDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* working = child<QPlainTextEdit>(&dialog, "editWorking");
        QCOMPARE(working->font().family(),
                 QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        QCOMPARE(working->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        const qreal size = working->font().pointSizeF();
        QWidget* modulus = child(&dialog, "editModulus");
        modulus->setFocus();
        QTest::keyClick(modulus, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(modulus, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(working->font().pointSizeF(), size + 2);
        QTest::keyClick(modulus, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(working->font().pointSizeF(), size + 1);
        QTest::keyClick(modulus, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(working->font().pointSizeF(), size);
        QCOMPARE(boxText(&dialog, "editModulus"), QString()); // the keys zoom, they type nothing
    }

    void diffieHellmanGivesOneKey() {
        gui::ModularArithmeticDialog dialog;
        dialog.show();
        child<QTabWidget>(&dialog, "helperPanelTabs")->setCurrentIndex(3);
        click(&dialog, "buttonDhPrime");
        click(&dialog, "buttonDhSecrets");
        click(&dialog, "buttonDhExchange");
        QVERIFY(!boxText(&dialog, "editDhKey").isEmpty());
        QVERIFY(boxText(&dialog, "editWorking").contains("The same key"));
    }

    void aResultSentToAnotherBoxCountsAsTyped() {
        gui::ModularArithmeticDialog dialog;
        dialog.show();
        setBoxText(&dialog, "editModulus", "1000");
        setBoxText(&dialog, "editMulA", "123");
        setBoxText(&dialog, "editMulB", "456");
        QCOMPARE(boxText(&dialog, "editMulResult"), QStringLiteral("88"));
        // Send to "a of a^b" is the box's own setText: the a^b section follows it.
        setBoxText(&dialog, "editPowB", "2");
        child<QLineEdit>(&dialog, "editPowA")->setText(boxText(&dialog, "editMulResult"));
        QCOMPARE(boxText(&dialog, "editPowResult"), QStringLiteral("744"));
    }

    void aLiveResultBeingComputedIsMarked() {
        gui::ModularArithmeticDialog dialog;
        dialog.show();
        const QString n = QString(3000, u'7');
        setBoxText(&dialog, "editModulus", n);
        setBoxText(&dialog, "editPowA", "3");
        setBoxText(&dialog, "editPowB", n);
        auto* result = child<QLineEdit>(&dialog, "editPowResult");
        if (dialog.liveWorkPending()) {
            QCOMPARE(result->text(), platform::toQString(modarith::kLiveComputing));
            QVERIFY(result->font().italic());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.liveWorkPending(), 60000);
        QVERIFY(!result->font().italic());
        QVERIFY(result->text().size() > 2000);
        // Longer than the box can show: the badge says its size.
        auto* badge = child<QLabel>(&dialog, "editPowResultSize");
        QVERIFY(badge->isVisible());
        QVERIFY(badge->text().contains("digits"));
    }
};

QTEST_MAIN(ModArithLessonsTest)
#include "mod_arith_lessons_test.moc"
