// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/key_length_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using ciphendo::gui::KeyLengthDialog;

namespace {

// Null when the dialog has no push button of that name; the callers use the result unchecked.
QPushButton* button(QDialog& dlg, const char* name) {
    return dlg.findChild<QPushButton*>(QLatin1String(name));
}
QLineEdit* lengthBox(QDialog& dlg) {
    return dlg.findChild<QLineEdit*>(QStringLiteral("editKeyLength"));
}

} // namespace

class KeyLengthDialogTest : public QObject {
    Q_OBJECT

private slots:
    void templateTextsAndLayout();
    void answer_data();
    void answer();
};

void KeyLengthDialogTest::templateTextsAndLayout() {
    KeyLengthDialog dlg;
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Vigenère Analysis"));
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("staticPrompt"))->text(),
             QStringLiteral("Enter the length of the expected Vigenère key."));
    // Return typed in the box presses the default button, which is how the accepted rows of the
    // answer test finish.
    QVERIFY(button(dlg, "buttonOk")->isDefault());
    QVERIFY(lengthBox(dlg)->text().isEmpty());
    // Opened to take a number: the focus is in the box.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // The application has a focus widget only while one of its windows is active, so this
    // comparison needs the wait before it.
    QCOMPARE(QApplication::focusWidget(), lengthBox(dlg));
}

void KeyLengthDialogTest::answer_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("finish"); // key pressed in the box, or 0 for a click on Cancel
    QTest::addColumn<int>("result");
    // The -1 is the test's own mark for an empty optional, not a length the dialog returns for
    // Cancel.
    QTest::addColumn<int>("keyLength"); // -1: no answer
    const int ok = QDialog::Accepted;
    QTest::newRow("number followed by words") << "3 letters" << int(Qt::Key_Return) << ok << 3;
    QTest::newRow("leading blanks skipped") << "  4" << int(Qt::Key_Return) << ok << 4;
    QTest::newRow("no digits reads as 0") << "abc" << int(Qt::Key_Return) << ok << 0;
    QTest::newRow("empty box reads as 0") << "" << int(Qt::Key_Return) << ok << 0;
    QTest::newRow("negative number") << "-5" << int(Qt::Key_Return) << ok << -5;
    // 99999999999 is above 2147483647, the largest 32-bit int, and is expected to come back as
    // that limit instead of wrapping round.
    QTest::newRow("beyond 32 bits saturates")
        << "99999999999" << int(Qt::Key_Return) << ok << 2147483647;
    QTest::newRow("Cancel answers nothing") << "7" << 0 << int(QDialog::Rejected) << -1;
    QTest::newRow("Escape answers nothing")
        << "7" << int(Qt::Key_Escape) << int(QDialog::Rejected) << -1;
}

void KeyLengthDialogTest::answer() {
    QFETCH(QString, typed);
    QFETCH(int, finish);
    QFETCH(int, result);
    QFETCH(int, keyLength);
    KeyLengthDialog dlg;
    // Queued before exec() and run by its event loop, since exec() blocks until the dialog is
    // finished.
    QTimer::singleShot(0, &dlg, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Keys go to whatever has the focus, not to the box by name, so each row also depends on
        // the dialog opening with the cursor in its box.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        if (finish == 0)
            QTest::mouseClick(button(dlg, "buttonCancel"), Qt::LeftButton);
        else
            QTest::keyClick(lengthBox(dlg), Qt::Key(finish));
    });
    QCOMPARE(dlg.exec(), result);
    // Checked apart from the value, because value_or(-1) alone could not tell no answer from a
    // typed -1. With "7" and Cancel the optional is empty and the next line compares -1 with -1;
    // with "abc" and Return it holds 0.
    QCOMPARE(dlg.keyLength().has_value(), result == QDialog::Accepted);
    QCOMPARE(dlg.keyLength().value_or(-1), keyLength);
}

QTEST_MAIN(KeyLengthDialogTest)
#include "key_length_dialog_test.moc"
