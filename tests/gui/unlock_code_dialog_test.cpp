// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/locks/unlock_code_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using ciphendo::gui::UnlockCodeDialog;

namespace {

const QString kPrompt = QStringLiteral("Type the code the unlock the Autokey cipher.");

QPushButton* button(QDialog& dlg, const char* name) {
    return dlg.findChild<QPushButton*>(QLatin1String(name));
}
QLineEdit* answerBox(QDialog& dlg) {
    return dlg.findChild<QLineEdit*>(QStringLiteral("editCode"));
}

// Runs the dialog modally; `user` acts on it once it is up, as a user at the keyboard.
int runWith(UnlockCodeDialog& dlg, const std::function<void()>& user) {
    QTimer::singleShot(0, &dlg, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        user();
    });
    return dlg.DoModal();
}

} // namespace

class UnlockCodeDialogTest : public QObject {
    Q_OBJECT

private slots:
    void templateTextsAndLayout();
    void theAnswerBoxHoldsTheFocus();
    void closing_data();
    void closing();
};

void UnlockCodeDialogTest::templateTextsAndLayout() {
    UnlockCodeDialog dlg;
    dlg.m_text = kPrompt;
    auto prompt = dlg.findChild<QLabel*>(QStringLiteral("staticPrompt"));
    QCOMPARE(prompt->text(), QStringLiteral("Type the code to unlock the cipher."));
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Unlock cipher"));
    QCOMPARE(prompt->text(), kPrompt); // replaced when the dialog opens
    QCOMPARE(button(dlg, "buttonOk")->text(), QStringLiteral("OK"));
    QCOMPARE(button(dlg, "buttonCancel")->text(), QStringLiteral("Cancel"));
    QVERIFY(button(dlg, "buttonOk")->isDefault());
    QVERIFY(answerBox(dlg)->text().isEmpty());
    QCOMPARE(answerBox(dlg)->echoMode(), QLineEdit::Normal);

    QCOMPARE(prompt->property("controlId").toInt(), 1022);
    QCOMPARE(answerBox(dlg)->property("controlId").toInt(), 1023);
}

// The dialog opens to take a code: the focus is in the answer box, with what it holds
// selected, and Tab still walks OK, Cancel and the box.
void UnlockCodeDialogTest::theAnswerBoxHoldsTheFocus() {
    UnlockCodeDialog dlg;
    dlg.m_text = kPrompt;
    answerBox(dlg)->setText(QStringLiteral("OLD"));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(QApplication::focusWidget(), answerBox(dlg));
    QCOMPARE(answerBox(dlg)->selectedText(), QStringLiteral("OLD"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(dlg, "buttonOk"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(dlg, "buttonCancel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), answerBox(dlg));
}

void UnlockCodeDialogTest::closing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("finish"); // key pressed, or 0 for a click on Cancel
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("Enter at once accepts an empty answer")
        << QString() << int(Qt::Key_Return) << int(QDialog::Accepted) << QString();
    QTest::newRow("typed, then Enter in the box")
        << QStringLiteral(" blue Maple ") << int(Qt::Key_Return) << int(QDialog::Accepted)
        << QStringLiteral(" blue Maple ");
    QTest::newRow("Escape keeps the prompt") << QStringLiteral("some answer") << int(Qt::Key_Escape)
                                             << int(QDialog::Rejected) << kPrompt;
    QTest::newRow("Cancel keeps the prompt")
        << QStringLiteral("some answer") << 0 << int(QDialog::Rejected) << kPrompt;
}

void UnlockCodeDialogTest::closing() {
    QFETCH(QString, typed);
    QFETCH(int, finish);
    QFETCH(int, result);
    QFETCH(QString, text);
    UnlockCodeDialog dlg;
    dlg.m_text = kPrompt;
    const int got = runWith(dlg, [&] {
        // Typed straight away, without a click into the box.
        if (!typed.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), typed);
        if (finish == 0)
            QTest::mouseClick(button(dlg, "buttonCancel"), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(finish));
    });
    QCOMPARE(got, result);
    QCOMPARE(dlg.m_text, text);
}

QTEST_MAIN(UnlockCodeDialogTest)
#include "unlock_code_dialog_test.moc"
