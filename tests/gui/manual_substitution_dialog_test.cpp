// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/manual_substitution_dialog.h"
#include "gui/common/dialog_units.h"
#include "gui/common/widget_form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using ciphendo::gui::ManualSubstitutionDialog;

namespace {

QLineEdit* box(ManualSubstitutionDialog& dlg, char letter) {
    return dlg.findChild<QLineEdit*>(QStringLiteral("editMapping") + QChar(letter));
}
QPlainTextEdit* pane(ManualSubstitutionDialog& dlg, const char* name) {
    return dlg.findChild<QPlainTextEdit*>(QLatin1String(name));
}
QString plainPane(ManualSubstitutionDialog& dlg) {
    return ciphendo::gui::widgetText(pane(dlg, "editPlain"));
}

} // namespace

class ManualSubstitutionDialogTest : public QObject {
    Q_OBJECT

private slots:
    void templateLayoutAndTabOrder();
    void everyBoxRebuildsItsOwnLetter();
    void typingInTheBoxes();
    void hidingKeepsTheGuesses_data();
    void hidingKeepsTheGuesses();
    void rebuildKeepsTheScrollPosition();
    void aLongLineComesBackWithoutDisplayBreaks();
    void releasedOnceNothingCanShowItAgain();
};

void ManualSubstitutionDialogTest::templateLayoutAndTabOrder() {
    QMainWindow main;
    ManualSubstitutionDialog dlg(u"HELLO", &main);
    // Titled with its document window once the view hands it the title.
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Manual Substitution"));
    dlg.setDocumentTitle(QStringLiteral("Ciphendo2"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Manual Substitution \u2014 Ciphendo2"));
    QVERIFY(!dlg.isVisible());
    QVERIFY(!dlg.isModal());
    QCOMPARE(dlg.parentWidget(), &main);

    // It opens at its designed size and may be made smaller or larger.
    const ciphendo::gui::DialogUnits du(dlg.font());
    // (Offscreen, the screen is too small for the whole designed size.)
    QCOMPARE(dlg.size(),
             du.size(559, 328).boundedTo(dlg.screen()->availableGeometry().size() - QSize(16, 48)));
    QVERIFY(dlg.minimumSize() != dlg.maximumSize());
    auto labelZ = dlg.findChild<QLabel*>(QStringLiteral("labelMappingZ"));
    QCOMPARE(labelZ->text(), QStringLiteral("Z"));
    QVERIFY(labelZ->alignment() & Qt::AlignHCenter);
    QCOMPARE(pane(dlg, "editPlain")->accessibleName(), QStringLiteral("Plaintext"));
    QVERIFY(pane(dlg, "editCipher")->isReadOnly() && pane(dlg, "editPlain")->isReadOnly());
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("labelCiphertext"))->text(),
             QStringLiteral("Ciphertext"));
    auto ok = dlg.findChild<QPushButton*>(QStringLiteral("buttonOk"));
    auto cancel = dlg.findChild<QPushButton*>(QStringLiteral("buttonCancel"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));

    // Tab walks the dialog's order: Cancel, the boxes A to Z, both panes, OK, and round.
    QStringList expected{QStringLiteral("buttonCancel")};
    for (char c = 'A'; c <= 'Z'; ++c)
        expected << QStringLiteral("editMapping") + QChar(c);
    expected << QStringLiteral("comboReferenceLanguage") << QStringLiteral("editCipher")
             << QStringLiteral("editPlain") << QStringLiteral("buttonReload")
             << QStringLiteral("buttonSolveRest") << QStringLiteral("buttonUseAsKey")
             << QStringLiteral("buttonOk") << QStringLiteral("buttonCancel");
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    cancel->setFocus();
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void ManualSubstitutionDialogTest::everyBoxRebuildsItsOwnLetter() {
    ManualSubstitutionDialog dlg(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ\nZYX");
    QCOMPARE(plainPane(dlg), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nZYX"));
    QCOMPARE(pane(dlg, "editCipher")->toPlainText(), plainPane(dlg));
    // Each box guesses the next letter of the alphabet, so a box wired to the wrong letter
    // or not wired at all shows in the pane.
    for (char c = 'A'; c <= 'Z'; ++c)
        box(dlg, c)->setText(QString(QChar(c == 'Z' ? 'A' : c + 1)));
    QTRY_COMPARE(plainPane(dlg), QStringLiteral("bcdefghijklmnopqrstuvwxyza\nazy"));
}

void ManualSubstitutionDialogTest::typingInTheBoxes() {
    ManualSubstitutionDialog dlg(u"WKH FDW, wkh PDW.\nWKH!");
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClicks(box(dlg, 'W'), QStringLiteral("Tea"));
    QTRY_COMPARE(plainPane(dlg), QStringLiteral("tKH FDt, wkh PDt.\ntKH!"));
    QTest::keyClicks(box(dlg, 'K'), QStringLiteral("h"));
    QTest::keyClicks(box(dlg, 'H'), QStringLiteral("e"));
    QTest::keyClicks(box(dlg, 'D'), QStringLiteral("4"));
    QTRY_COMPARE(plainPane(dlg), QStringLiteral("the F4t, wkh P4t.\nthe!"));
    // Backspacing a box empty puts its cipher letter back everywhere.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box(dlg, 'W'), Qt::Key_Backspace);
    QCOMPARE(box(dlg, 'W')->text(), QString());
    QTRY_COMPARE(plainPane(dlg), QStringLiteral("Whe F4W, wkh P4W.\nWhe!"));
}

void ManualSubstitutionDialogTest::hidingKeepsTheGuesses_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("OK") << 0;
    QTest::newRow("Cancel") << 1;
    QTest::newRow("Esc") << 2;
    QTest::newRow("close box") << 3;
}

void ManualSubstitutionDialogTest::hidingKeepsTheGuesses() {
    QFETCH(int, way);
    QMainWindow main;
    QPointer<ManualSubstitutionDialog> dlg = new ManualSubstitutionDialog(u"ABBA", &main);
    dlg->show();
    QApplication::setActiveWindow(dlg);
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    QTest::keyClicks(box(*dlg, 'B'), QStringLiteral("o"));
    QTRY_COMPARE(plainPane(*dlg), QStringLiteral("AooA"));

    switch (way) {
    case 0:
        QTest::mouseClick(dlg->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        break;
    case 1:
        QTest::mouseClick(dlg->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
        break;
    case 2:
        QTest::keyClick(box(*dlg, 'B'), Qt::Key_Escape);
        break;
    case 3:
        dlg->close();
        break;
    }
    QVERIFY(dlg->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dlg); // hidden, not released: the window shows it again

    dlg->show();
    QCOMPARE(box(*dlg, 'B')->text(), QStringLiteral("o"));
    QCOMPARE(plainPane(*dlg), QStringLiteral("AooA"));
    QCOMPARE(pane(*dlg, "editCipher")->toPlainText(), QStringLiteral("ABBA"));
}

void ManualSubstitutionDialogTest::rebuildKeepsTheScrollPosition() {
    std::u16string text;
    for (int i = 0; i < 2000; ++i)
        text += u"THE QUICK BROWN FOX\n";
    ManualSubstitutionDialog dlg(text);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QScrollBar* scroll = pane(dlg, "editPlain")->verticalScrollBar();
    QVERIFY(scroll->maximum() > 1000);
    scroll->setValue(1000);
    QTest::keyClicks(box(dlg, 'O'), QStringLiteral("a"));
    QTRY_VERIFY(plainPane(dlg).startsWith(QStringLiteral("THE QUICK BRaWN FaX\n")));
    QCOMPARE(scroll->value(), 1000);
}

// Letters-only cipher output is one long line, which the panes show in display blocks; the
// board must put the guesses into the text itself, not into what the pane shows.
void ManualSubstitutionDialogTest::aLongLineComesBackWithoutDisplayBreaks() {
    std::u16string text;
    for (int i = 0; i < 20000; ++i)
        text += u"ABCD ";
    ManualSubstitutionDialog dlg(text);
    box(dlg, 'B')->setText(QStringLiteral("x"));
    QString expected = QString::fromStdU16String(text);
    expected.replace(u'B', u'x');
    QTRY_COMPARE(plainPane(dlg), expected);
    QCOMPARE(ciphendo::gui::widgetText(pane(dlg, "editCipher")), QString::fromStdU16String(text));
}

void ManualSubstitutionDialogTest::releasedOnceNothingCanShowItAgain() {
    QMainWindow main;
    QPointer<ManualSubstitutionDialog> shown = new ManualSubstitutionDialog(u"A", &main);
    QPointer<ManualSubstitutionDialog> hidden = new ManualSubstitutionDialog(u"A", &main);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    shown->releaseWhenHidden();
    hidden->releaseWhenHidden();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!hidden);
    QVERIFY(shown); // still in use
    box(*shown, 'A')->setText(QStringLiteral("z"));
    QTRY_COMPARE(plainPane(*shown), QStringLiteral("z"));
    shown->accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shown);
}

QTEST_MAIN(ManualSubstitutionDialogTest)
#include "manual_substitution_dialog_test.moc"
