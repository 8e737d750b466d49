// SPDX-License-Identifier: GPL-3.0-or-later
// The profile seen from outside the lock logic: a workbench window and command-line
// processes writing it at the same time lose no unlock, and a profile that cannot be read,
// written or parsed leaves the window locked, working and silent.
#include "gui_test_support.h"

#include "support/test_unlock_codes.h"

#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

const QString kCliPath = QStringLiteral(CIPHENDO_CLI_PATH);
const QStringList kProfileNames{"Caesar", "Substitution", "Vigenere", "Columnar", "Autokey"};
const QByteArray kAllLocked =
    "caesar locked\nsubstitution locked\nvigenere locked\ncolumnar locked\nautokey locked\n";
const QByteArray kAllUnlocked = "caesar unlocked\nsubstitution unlocked\nvigenere unlocked\n"
                                "columnar unlocked\nautokey unlocked\n";

QString configHome() {
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}
QString profileDir() {
    return configHome() + "/Local AppWizard-Generated Applications";
}
QString profileFile() {
    return profileDir() + "/Ciphendo.conf";
}

QByteArray cliLocks() {
    QProcess p;
    p.start(kCliPath, {"locks"});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

void clearProfile() {
    QDir(profileDir()).removeRecursively();
    QFile::remove(profileDir()); // the blocker of a previous case, if any
}

} // namespace

class ProfileSharingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { clearProfile(); }
    void cleanup() { clearProfile(); }

    // Each side unlocks ciphers the other does not touch, over and over at the same time:
    // every unlock of both sides is in the profile afterwards.
    void workbenchAndCommandLineWritingTogetherLoseNothing() {
        AppFixture app;
        QVERIFY(app.started());
        gui::CCiphendoView* view = app.view();
        for (int round = 0; round < 6; ++round) {
            QList<QProcess*> processes;
            for (const char* cipher : {"caesar", "substitution", "columnar"}) {
                auto* p = new QProcess(this);
                p->start(kCliPath, {"unlock", cipher});
                p->write(testUnlockCode(cipher).toUtf8() + '\n');
                p->closeWriteChannel();
                processes << p;
            }
            // The window writes the profile as its own unlocks do.
            for (int i = 0; i < 40; ++i) {
                view->writeProfileInt(u"Unlocked", i % 2 ? u"Vigenere" : u"Autokey", -1);
                (void)view->profileInt(u"Unlocked", u"Caesar", 0);
            }
            for (QProcess* p : processes) {
                QVERIFY(p->waitForFinished(60000));
                QCOMPARE(p->exitCode(), 0);
                delete p;
            }
            QCOMPARE(cliLocks(), kAllUnlocked);
            for (const QString& name : kProfileNames)
                QCOMPARE(view->profileInt(u"Unlocked", name.toStdU16String(), 0), -1);
            // The command line resets while the window reads.
            QProcess reset;
            reset.start(kCliPath, {"reset-locks"});
            for (int i = 0; i < 60000 && !reset.waitForFinished(1); ++i)
                (void)view->profileInt(u"Unlocked", u"Caesar", 0);
            QCOMPARE(reset.exitCode(), 0);
            QCOMPARE(cliLocks(), kAllLocked);
        }
    }

    // A profile that cannot be read (a file where its folder should be), or one that is
    // not an INI file at all: the window opens with every cipher locked and no message, an
    // unlock works for the window without a complaint, and the command line agrees.
    void unreadableOrCorruptProfileReadsLocked_data() {
        QTest::addColumn<QByteArray>("contents"); // null: the folder is blocked by a file
        QTest::newRow("unreadable and unwritable") << QByteArray();
        QTest::newRow("binary garbage") << QByteArray("\x00\xff[Unlocked\n\x01=\x02\n", 16);
        QTest::newRow("value of another type") << QByteArray(
            "[Unlocked]\nCaesar=@Variant(\\0\\0\\0\\x7f\\xff)\nVigenere=@ByteArray(x)\n");
        QTest::newRow("huge line") << QByteArray("[Unlocked]\nCaesar=") + QByteArray(1 << 20, '9');
    }

    void unreadableOrCorruptProfileReadsLocked() {
        QFETCH(QByteArray, contents);
        if (contents.isNull()) {
            QFile blocker(profileDir());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(profileDir()));
            QFile file(profileFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        QCOMPARE(cliLocks(), kAllLocked);

        AppFixture app;
        QVERIFY(app.started());
        gui::CCiphendoView* view = app.view();
        setBoxText(view, "editPlain", "abc");
        setBoxText(view, "editKey", "1");
        child<QRadioButton>(view, "radioCaesar")->click();
        QStringList messages;
        ModalCatcher answers([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->button(QMessageBox::Ok)->click();
                return;
            }
            child<QLineEdit>(modal, "editCode")->setText(testUnlockCode("caesar"));
            click(modal, "buttonOk");
        });
        click(view, "btnEncrypt"); // asks: the flag read as locked
        QCOMPARE(messages, QStringList{"Caesar Shift unlocked!"});
        QCOMPARE(boxText(view, "editCipher"), QStringLiteral("BCD"));
        click(view, "btnEncrypt"); // the window's own flag is open now
        QCOMPARE(messages.size(), 1);
        {
            ModalCatcher none;
            view->OnResetAllLocks();
        }
    }
};

QTEST_MAIN(ProfileSharingTest)
#include "profile_sharing_test.moc"
