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

const QString kPrompt = QStringLiteral("Type the code to unlock the Autokey cipher.");

// The name must be the object name set in the dialog: findChild returns null for an unknown one,
// and callers use the result unchecked.
QPushButton* button(QDialog& dlg, const char* name) {
    return dlg.findChild<QPushButton*>(QLatin1String(name));
}
QLineEdit* answerBox(QDialog& dlg) {
    return dlg.findChild<QLineEdit*>(QStringLiteral("editCode"));
}

// Runs the dialog modally; `user` acts on it once it is up, as a user at the keyboard.
int runWith(UnlockCodeDialog& dlg, const std::function<void()>& user) {
    // Queued before exec() and fired by its event loop, since exec() blocks until the dialog
    // closes. That blocking also keeps the captured references alive while the lambda runs. `user`
    // must close the dialog, or exec() does not return.
    QTimer::singleShot(0, &dlg, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        user();
    });
    return dlg.exec();
}

} // namespace

// Each test builds its own dialog, so no text, focus or result carries over between tests or data
// rows.
class UnlockCodeDialogTest : public QObject {
    Q_OBJECT

private slots:
    void templateTextsAndLayout();
    void theAnswerBoxHoldsTheFocus();
    // Qt Test pairs this with closing() by the _data suffix and runs closing() once per row.
    void closing_data();
    void closing();
};

void UnlockCodeDialogTest::templateTextsAndLayout() {
    UnlockCodeDialog dlg(kPrompt);
    auto prompt = dlg.findChild<QLabel*>(QStringLiteral("staticPrompt"));
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Unlock cipher"));
    QCOMPARE(prompt->text(), kPrompt);
    QCOMPARE(answerBox(dlg)->accessibleName(), kPrompt);
    QCOMPARE(button(dlg, "buttonOk")->text(), QStringLiteral("OK"));
    QCOMPARE(button(dlg, "buttonCancel")->text(), QStringLiteral("Cancel"));
    QVERIFY(button(dlg, "buttonOk")->isDefault());
    QVERIFY(answerBox(dlg)->text().isEmpty());
    // The code stays readable while it is typed, not masked like a password.
    QCOMPARE(answerBox(dlg)->echoMode(), QLineEdit::Normal);
}

// The dialog opens to take a code: the focus is in the answer box, with what it holds
// selected, and Tab still walks OK, Cancel and the box.
void UnlockCodeDialogTest::theAnswerBoxHoldsTheFocus() {
    UnlockCodeDialog dlg(kPrompt);
    // Set before show(), so that there is text for the opening selection to cover.
    answerBox(dlg)->setText(QStringLiteral("OLD"));
    dlg.show();
    // QApplication::focusWidget() is null until a window of the application is active, so the
    // focus checks must wait for this.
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
    QTest::addColumn<QString>("answer"); // null: no answer
    QTest::newRow("Enter at once accepts an empty answer")
        << QString() << int(Qt::Key_Return) << int(QDialog::Accepted) << QStringLiteral("");
    // The outer spaces and the capital must come back as typed, neither trimmed nor case-folded.
    QTest::newRow("typed, then Enter in the box")
        << QStringLiteral(" blue Maple ") << int(Qt::Key_Return) << int(QDialog::Accepted)
        << QStringLiteral(" blue Maple ");
    QTest::newRow("Escape answers nothing") << QStringLiteral("some answer") << int(Qt::Key_Escape)
                                            << int(QDialog::Rejected) << QString();
    QTest::newRow("Cancel answers nothing")
        << QStringLiteral("some answer") << 0 << int(QDialog::Rejected) << QString();
}

void UnlockCodeDialogTest::closing() {
    QFETCH(QString, typed);
    QFETCH(int, finish);
    QFETCH(int, result);
    QFETCH(QString, answer);
    UnlockCodeDialog dlg(kPrompt);
    const int got = runWith(dlg, [&] {
        // Typed straight away, without a click into the box.
        if (!typed.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), typed);
        // Cancel is clicked by mouse; the other rows send their key to whichever widget has the
        // focus.
        if (finish == 0)
            QTest::mouseClick(button(dlg, "buttonCancel"), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(finish));
    });
    QCOMPARE(got, result);
    // Checked apart from the text because QString compares null and empty as equal: for the empty
    // accepted answer, value_or() below would also match if there were no answer. Only isNull()
    // tells QStringLiteral("") from QString().
    QCOMPARE(dlg.answer().has_value(), !answer.isNull());
    QCOMPARE(dlg.answer().value_or(QString()), answer);
}

QTEST_MAIN(UnlockCodeDialogTest)
#include "unlock_code_dialog_test.moc"
