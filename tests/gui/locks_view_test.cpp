// SPDX-License-Identifier: GPL-3.0-or-later
// The cipher locks through the real workbench: the unlock dialog on Encrypt, the message
// and the encryption of the same click, "Reset all locks", and windows keeping their flags.
#include "gui_test_support.h"
#include "support/test_unlock_codes.h"

#include "gui/app/main_window.h"
#include "gui/locks/unlock_code_dialog.h"
#include "platform/profile.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

// Every cipher locked in this test program's profile.
void lockAllCiphers() {
    platform::Profile().writeAllLockFlags(locks::kLockedValue);
}

// Answers every unlock dialog with the next queued answer (an empty queue presses Escape)
// and closes every message box, recording what each showed and what the cipher box held
// at that moment.
class Student {
public:
    QStringList answers;
    QStringList events; // "<prompt>" for a dialog, the text of a message box otherwise
    qsizetype asked() const { return events.filter(QStringLiteral("<")).size(); }
    QStringList cipherBoxAtMessage;
    bool boxHadFocus = true;

    explicit Student(gui::WorkbenchView** view)
        : m_catcher([this, view](QWidget* modal) { handle(modal, *view); }) {}

private:
    void handle(QWidget* modal, gui::WorkbenchView* view) {
        if (auto* dlg = qobject_cast<gui::UnlockCodeDialog*>(modal)) {
            events.append(u'<' + child<QLabel>(dlg, "staticPrompt")->text() + u'>');
            boxHadFocus = boxHadFocus && dlg->focusWidget() == child<QLineEdit>(dlg, "editCode");
            if (answers.isEmpty()) {
                QTest::keyClick(dlg, Qt::Key_Escape);
                return;
            }
            // Typed and entered as a student does, with no click into the box.
            QTest::keyClicks(dlg->focusWidget(), answers.takeFirst());
            QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
        } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            events.append(message->text());
            cipherBoxAtMessage.append(boxText(view, "editCipher"));
            message->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            events.append(dialog->objectName());
            dialog->reject();
        }
    }

    ModalCatcher m_catcher;
};

// Selects a cipher and makes sure the click took.
void choose(QWidget* view, const char* radio) {
    click(view, QLatin1String(radio));
    QVERIFY2(child<QAbstractButton>(view, QLatin1String(radio))->isChecked(), radio);
}

const QString kCaesarPrompt = QStringLiteral("<Type the code to unlock the Caesar Shift cipher.>");

} // namespace

class LocksViewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> m_fixture;
    gui::WorkbenchView* m_view = nullptr;

    void openApp() {
        m_fixture = std::make_unique<AppFixture>();
        QVERIFY(m_fixture->started());
        m_view = m_fixture->view();
        QVERIFY(m_view != nullptr);
    }
    void newWindow() {
        child<QAction>(m_fixture->mainWindow(), "actionFileNew")->trigger();
        m_view = m_fixture->view();
    }
    void prepareCaesar(gui::WorkbenchView* view) {
        choose(view, "radioCaesar");
        setBoxText(view, "editKey", "3");
        setBoxText(view, "editPlain", "Hello");
        setBoxText(view, "editCipher", {});
    }

private slots:
    void cleanup() {
        m_fixture.reset();
        m_view = nullptr;
    }

    void successMessageThenEncryptionInTheSameClick() {
        lockAllCiphers();
        openApp();
        prepareCaesar(m_view);
        Student student(&m_view);
        student.answers = {testUnlockCode("caesar").toLower()};
        click(m_view, "btnEncrypt");
        QCOMPARE(student.events, (QStringList{kCaesarPrompt, "Caesar Shift unlocked!"}));
        QVERIFY(student.boxHadFocus);
        // The message came while the cipher box was still empty; the text followed it.
        QCOMPARE(student.cipherBoxAtMessage, QStringList{QString()});
        QCOMPARE(boxText(m_view, "editCipher"), QStringLiteral("KHOO R"));
        QCOMPARE(platform::Profile().readLockFlags().of(ciphers::Cipher::Caesar), -1);

        // Unlocked now: the next Encrypt asks nothing.
        setBoxText(m_view, "editPlain", "abc");
        click(m_view, "btnEncrypt");
        QCOMPARE(student.events.size(), 2);
        QCOMPARE(boxText(m_view, "editCipher"), QStringLiteral("DEF"));
    }

    void wrongEmptyOrCancelledAnswerEncryptsNothing() {
        lockAllCiphers();
        openApp();
        prepareCaesar(m_view);
        Student student(&m_view);
        student.answers = {u' ' + testUnlockCode("caesar"), QString()}; // then Escape
        for (int i = 0; i < 3; ++i)
            click(m_view, "btnEncrypt");
        QCOMPARE(student.events, (QStringList{kCaesarPrompt, "Incorrect code", kCaesarPrompt,
                                              "Incorrect code", kCaesarPrompt, "Incorrect code"}));
        QVERIFY(boxText(m_view, "editCipher").isEmpty());
        // Decrypt is never locked.
        setBoxText(m_view, "editCipher", "Khoor");
        click(m_view, "btnDecrypt");
        QCOMPARE(boxText(m_view, "editPlain"), QStringLiteral("Hello"));
        QCOMPARE(student.events.size(), 6);
        QCOMPARE(platform::Profile().readLockFlags().of(ciphers::Cipher::Caesar), 0);
    }

    void resetThenEveryCipherAsksAgain() {
        unlockAllCiphers();
        openApp();
        Student student(&m_view);
        const char* radios[] = {"radioCaesar", "radioSubstitution", "radioVigenere",
                                "radioColumnar", "radioAutokey"};
        setBoxText(m_view, "editPlain", "Hello");
        for (const char* radio : radios) {
            choose(m_view, radio);
            click(m_view, "btnEncrypt");
        }
        QCOMPARE(student.asked(), 0);

        // No confirmation and no message.
        const qsizetype before = student.events.size();
        child<QAction>(m_fixture->mainWindow(), "actionResetAllLocks")->trigger();
        QCOMPARE(student.events.size(), before);
        for (const char* radio : radios) {
            choose(m_view, radio);
            click(m_view, "btnEncrypt");
        }
        QCOMPARE(student.asked(), 5);
        QCOMPARE(student.events.mid(student.events.size() - 2),
                 (QStringList{"<Type the code to unlock the Autokey cipher.>", "Incorrect code"}));
        const locks::LockFlags flags = platform::Profile().readLockFlags();
        for (const locks::LockRow& row : locks::lockTable())
            QCOMPARE(flags.of(row.cipher), 0);
    }

    void resetNeedsADocumentWindow() {
        openApp();
        QAction* reset = child<QAction>(m_fixture->mainWindow(), "actionResetAllLocks");
        QVERIFY(reset->isEnabled());
        m_fixture->mainWindow()->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(m_fixture->view() == nullptr);
        QVERIFY(!reset->isEnabled());
        newWindow();
        QVERIFY(reset->isEnabled());
    }

    void windowsKeepTheirOwnFlags() {
        lockAllCiphers();
        openApp();
        gui::WorkbenchView* first = m_view;
        newWindow();
        gui::WorkbenchView* second = m_view;
        QVERIFY(second != first);
        Student student(&m_view);

        prepareCaesar(second);
        student.answers = {testUnlockCode("caesar")};
        click(second, "btnEncrypt");
        QCOMPARE(boxText(second, "editCipher"), QStringLiteral("KHOO R"));

        // The window that was already open still asks.
        m_view = first;
        prepareCaesar(first);
        click(first, "btnEncrypt");
        QCOMPARE(student.events.mid(2), (QStringList{kCaesarPrompt, "Incorrect code"}));

        // A window opened afterwards starts unlocked; a reset there leaves the second alone.
        newWindow();
        gui::WorkbenchView* third = m_view;
        prepareCaesar(third);
        click(third, "btnEncrypt");
        QCOMPARE(boxText(third, "editCipher"), QStringLiteral("KHOO R"));
        child<QAction>(m_fixture->mainWindow(), "actionResetAllLocks")->trigger();
        m_view = second;
        setBoxText(second, "editCipher", {});
        click(second, "btnEncrypt");
        QCOMPARE(boxText(second, "editCipher"), QStringLiteral("KHOO R"));
        QCOMPARE(student.events.size(), 4);
    }
};

QTEST_MAIN(LocksViewTest)
#include "locks_view_test.moc"
