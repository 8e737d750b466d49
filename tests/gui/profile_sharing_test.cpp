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
    return configHome() + "/ciphendo";
}
QString profileFile() {
    return profileDir() + "/ciphendo.conf";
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
        gui::WorkbenchView* view = app.view();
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
                const locks::LockFlagChange change{
                    i % 2 ? ciphers::Cipher::Vigenere : ciphers::Cipher::Autokey, -1};
                QVERIFY(view->lockProfile().writeLockFlags({&change, 1}).empty());
                (void)view->lockProfile().readLockFlags();
            }
            for (QProcess* p : processes) {
                QVERIFY(p->waitForFinished(60000));
                QCOMPARE(p->exitCode(), 0);
                delete p;
            }
            QCOMPARE(cliLocks(), kAllUnlocked);
            for (const locks::LockRow& row : locks::lockTable())
                QCOMPARE(view->lockProfile().readLockFlags().of(row.cipher), -1);
            // The command line resets while the window reads.
            QProcess reset;
            reset.start(kCliPath, {"reset-locks"});
            for (int i = 0; i < 60000 && !reset.waitForFinished(1); ++i)
                (void)view->lockProfile().readLockFlags();
            QCOMPARE(reset.exitCode(), 0);
            QCOMPARE(cliLocks(), kAllLocked);
        }
    }

    // A profile that cannot be read (a file where its folder should be), one that is not
    // an INI file at all, or one far too large: the window opens with every cipher locked
    // (saying so only when the file was not read at all), an unlock works for the window
    // and says when it was not saved, and the command line agrees.
    void unreadableOrCorruptProfileReadsLocked_data() {
        QTest::addColumn<QByteArray>("contents"); // null: the folder is blocked by a file
        QTest::addColumn<QString>("atOpen");      // the message when the window opens
        QTest::addColumn<QString>("notSaved");    // what the unlock's message says after
        QTest::newRow("unreadable and unwritable")
            << QByteArray() << QString() << "cannot be created";
        QTest::newRow("binary garbage") << QByteArray("\x00\xff[Unlocked\n\x01=\x02\n", 16)
                                        << QString() << "is not a valid settings file";
        QTest::newRow("value of another type")
            << QByteArray("[Unlocked]\nCaesar=@Variant(\\0\\0\\0\\x7f\\xff)\nVigenere=@"
                          "ByteArray(x)\n")
            << QString() << QString();
        QTest::newRow("huge line") << QByteArray("[Unlocked]\nCaesar=") + QByteArray(1 << 20, '9')
                                   << "is larger than 1 MB and was not read"
                                   << "is larger than 1 MB.";
        // A folder where QSettings takes its lock: the write waits a moment, then says so,
        // and the window goes on.
        QTest::newRow("lock that stays taken")
            << QByteArray("[Unlocked]\n") << QString() << "is busy";
    }

    void unreadableOrCorruptProfileReadsLocked() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, atOpen);
        QFETCH(QString, notSaved);
        if (contents.isNull()) {
            QFile blocker(profileDir());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(profileDir()));
            QFile file(profileFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
            if (QString(QTest::currentDataTag()) == "lock that stays taken")
                QVERIFY(QDir().mkpath(profileFile() + ".lock"));
        }
        QCOMPARE(cliLocks(), kAllLocked);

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
        AppFixture app;
        QVERIFY(app.started());
        if (atOpen.isEmpty()) {
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(atOpen), qPrintable(messages[0]));
            messages.clear();
        }
        gui::WorkbenchView* view = app.view();
        setBoxText(view, "editPlain", "abc");
        setBoxText(view, "editKey", "1");
        child<QRadioButton>(view, "radioCaesar")->click();
        click(view, "btnEncrypt"); // asks: the flag read as locked
        QCOMPARE(messages.value(0), QStringLiteral("Caesar Shift unlocked!"));
        if (notSaved.isEmpty()) {
            QCOMPARE(messages.size(), 1);
        } else {
            QCOMPARE(messages.size(), 2);
            QVERIFY2(messages[1].startsWith("The change was not saved: ") &&
                         messages[1].contains(notSaved),
                     qPrintable(messages[1]));
        }
        QCOMPARE(boxText(view, "editCipher"), QStringLiteral("BCD"));
        const qsizetype shown = messages.size();
        click(view, "btnEncrypt"); // the window's own flag is open now
        QCOMPARE(messages.size(), shown);
        view->resetAllLocks();
        QCOMPARE(messages.size(), notSaved.isEmpty() ? shown : shown + 1);
    }
};

QTEST_MAIN(ProfileSharingTest)
#include "profile_sharing_test.moc"
