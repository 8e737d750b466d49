// SPDX-License-Identifier: GPL-3.0-or-later
// A school's own codes without a build: set-code stores a digest in the system file, the
// locks take it for that cipher only, and a file anyone could have written is refused.
#include "cli/cli_runner.h"
#include "support/test_unlock_codes.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>

#include <unistd.h>

namespace {

// Runs set-code, unlock and reset-locks through CliRunner and judges them by exit status, output
// and the system file they share. The fixture points CIPHENDO_SYSTEM_CODES_FILE at a path in a
// temporary folder; a test lets set-code create the file there or writes it by hand, then learns
// from unlock which code counts. Only the effective root user gets past the skips, except in the
// first test, which checks the refusal when run as anyone else. Where a loop unlocks the same
// cipher again, reset-locks ends each round so that the next one starts locked.
bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Has the form of a stored digest, for lines that must be refused for another reason: the file's
// owner or mode, an unknown cipher, an extra word. No test tries a code against it.
const QByteArray kSomeDigest = "$argon2id$v=19$m=47104,t=1,p=1$AAAAAAAAAAAAAAAAAAAAAA$"
                               "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

class SystemCodes : public ::testing::Test {
protected:
    // Names the file without creating it or its folder, so a test starts with no school codes. The
    // variable is set on m_cli alone; a second CliRunner needs it inserted again.
    void SetUp() override {
        m_file = m_system.path() + "/ciphendo/unlock-codes.conf";
        m_cli.extraEnvironment.insert("CIPHENDO_SYSTEM_CODES_FILE", m_file);
    }

    // The ASSERTs here leave this helper only, not the test that called it: after a failure the
    // test goes on with a missing or partial file.
    void writeFile(const QByteArray& contents) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(m_file).path()));
        QFile file(m_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        file.close();
        // Sets mode 0644 outright, whatever the umask, so that a test starts from an acceptable
        // mode and the one thing wrong is what it spoils itself.
        ASSERT_TRUE(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ReadGroup | QFile::ReadOther));
    }

    CliRun unlock(const char* cipher, const QByteArray& code) const {
        return m_cli.run({"unlock", cipher}, code + "\n");
    }

    // Members are destroyed in reverse order, so the temporary folder outlives the runner whose
    // environment names a file in it.
    QTemporaryDir m_system;
    QString m_file;
    CliRunner m_cli{CliRunner::Profile::Fresh};
};

TEST_F(SystemCodes, SetCodeNeedsRootAndSixLetters) {
    if (!runningAsRoot()) {
        const CliRun r = m_cli.run({"set-code", "caesar"}, "OWLSATNOON\n");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains("must be run as root: only root may write"))
            << r.err.toStdString();
        // The refusal has to come before anything is created, not after an empty file is left
        // behind.
        EXPECT_FALSE(QFileInfo::exists(m_file));
        return;
    }
    // One input per reason: OWL is too short, the second has ten letters but also spaces, the
    // third is empty, and the last is long enough but holds a letter outside A-Z.
    for (const QByteArray& bad : {QByteArray("OWL\n"), QByteArray("OWLS AT NOON\n"),
                                  QByteArray("\n"), QByteArray("owlsatnoön\n")}) {
        const CliRun r = m_cli.run({"set-code", "caesar"}, bad);
        EXPECT_EQ(r.exitCode, 1) << bad.toStdString();
        EXPECT_TRUE(r.err.contains("six or more letters A-Z")) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(m_file));
    // The code itself is good here, so the unknown cipher is the cause: a usage error, 2, where a
    // refused code gives 1.
    EXPECT_EQ(m_cli.run({"set-code", "rot13"}, "OWLSATNOON\n").exitCode, 2);
}

TEST_F(SystemCodes, SchoolCodeReplacesTheBuiltInOneForItsCipherOnly) {
    if (!runningAsRoot())
        GTEST_SKIP() << "set-code writes a root-owned file: run as root to cover it";
    const CliRun set = m_cli.run({"set-code", "caesar"}, "owlsatnoon\n");
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_TRUE(set.out.contains("caesar")) << set.out.toStdString();
    ASSERT_EQ(m_cli.run({"set-code", "autokey"}, "LANTERNFISH\n").exitCode, 0);
    // Setting caesar a second time, with autokey set in between, shows that its own line is
    // replaced and the other cipher's line survives.
    ASSERT_EQ(m_cli.run({"set-code", "caesar"}, "OWLSATDAWN\n").exitCode, 0); // replaces

    QFile file(m_file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    // Exactly one: a count of 2 would mean that the new digest was appended and the old one left
    // in place.
    EXPECT_EQ(contents.count("caesar $argon2id$"), 1) << contents.toStdString();
    EXPECT_EQ(contents.count("autokey $argon2id$"), 1) << contents.toStdString();
    // OWLSAT begins both caesar codes, so one search covers the replaced code and the current one;
    // toUpper makes it find them in either case.
    EXPECT_FALSE(contents.toUpper().contains("OWLSAT")); // the digest, never the code
    EXPECT_FALSE(contents.toUpper().contains("LANTERN"));
    EXPECT_EQ(QFileInfo(m_file).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);

    EXPECT_EQ(unlock("caesar", "owlsatnoon").err, messageLines("Incorrect code"));
    // A school code takes the place of the built-in one and is not a second way in.
    EXPECT_EQ(unlock("caesar", testUnlockCode("caesar").toUtf8()).err,
              messageLines("Incorrect code"));
    // Set as OWLSATDAWN and typed in mixed case: the case of the letters makes no difference.
    EXPECT_EQ(unlock("caesar", "OwlsAtDawn").out, "Caesar Shift unlocked!\n");
    EXPECT_EQ(unlock("autokey", "lanternfish").out, "Autokey unlocked!\n");
    // A cipher the file does not name keeps the code it was built with.
    EXPECT_EQ(unlock("vigenere", testUnlockCode("vigenere").toUtf8()).out, "Vigenere unlocked!\n");
}

// --list says which ciphers have a school code (to any user); --remove (root) takes one out,
// so that the built-in code unlocks that cipher again.
TEST_F(SystemCodes, ListAndRemoveSchoolCodes) {
    if (!runningAsRoot())
        GTEST_SKIP() << "set-code writes a root-owned file: run as root to cover it";
    const QByteArray allBuiltIn = "caesar built-in code\nsubstitution built-in code\nvigenere "
                                  "built-in code\ncolumnar built-in code\nautokey built-in code\n";
    EXPECT_EQ(m_cli.run({"set-code", "--list"}).out, allBuiltIn); // no file yet
    // Removing a code that was never set succeeds with a message, and must not create the file as
    // a side effect.
    const CliRun none = m_cli.run({"set-code", "caesar", "--remove"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_TRUE(none.out.contains("caesar has no school code")) << none.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_file));

    ASSERT_EQ(m_cli.run({"set-code", "caesar"}, "OWLSATNOON\n").exitCode, 0);
    ASSERT_EQ(m_cli.run({"set-code", "columnar"}, "LANTERNFISH\n").exitCode, 0);
    EXPECT_EQ(m_cli.run({"set-code", "--list"}).out,
              "caesar school code\nsubstitution built-in code\nvigenere built-in code\n"
              "columnar school code\nautokey built-in code\n");
    const CliRun removed = m_cli.run({"set-code", "caesar", "--remove"});
    EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_TRUE(removed.out.contains("removed")) << removed.out.toStdString();
    // caesar is listed first, so startsWith looks at its line alone; that columnar kept its code
    // is shown by the unlock below.
    EXPECT_TRUE(m_cli.run({"set-code", "--list"}).out.startsWith("caesar built-in code\n"));
    EXPECT_EQ(unlock("caesar", testUnlockCode("caesar").toUtf8()).out, "Caesar Shift unlocked!\n");
    EXPECT_EQ(unlock("columnar", "LANTERNFISH").out, "Columnar Transposition unlocked!\n");

    // A file others may write lists nothing: the reason, exit 1.
    ASSERT_TRUE(QFile::setPermissions(m_file, QFile::permissions(m_file) | QFile::WriteOther));
    const CliRun refused = m_cli.run({"set-code", "--list"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_FALSE(refused.err.isEmpty());
    // The file is still writable by others here, which alone gives exit 1. Getting 2 shows that
    // the arguments are judged before the file.
    for (const QStringList& bad :
         {QStringList{"set-code", "caesar", "--rm"}, QStringList{"set-code", "--list", "caesar"},
          QStringList{"set-code", "caesar", "--remove", "x"}})
        EXPECT_EQ(m_cli.run(bad).exitCode, 2) << bad.join(u' ').toStdString();
}

// A file or folder that another user owns, or that others may write, could hold anyone's
// codes: it is refused with its reason, and the built-in codes count.
TEST_F(SystemCodes, FileWithWrongOwnerOrPermissionsIsRefused) {
    if (!runningAsRoot())
        GTEST_SKIP() << "CIPHENDO_SYSTEM_CODES_FILE counts for root only: run as root to cover it";
    struct Case {
        const char* name;
        // Returns whether the change took effect; without that check a failed chmod or chown would
        // leave a good file and a misleading failure further down.
        std::function<bool(const QString& file)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"writable by others",
         [](const QString& file) {
             return QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOther);
         },
         "may be written by other users"},
        {"folder writable by the group",
         [](const QString& file) {
             // The file keeps its good mode in this case. Whoever may write the folder can put
             // another file in its place, so the folder counts as well.
             const QString folder = QFileInfo(file).path();
             return QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteGroup);
         },
         "may be written by other users"},
        {"owned by another user",
         [](const QString& file) {
             // A non-root test owns the file itself; root hands it to nobody.
             return !runningAsRoot() || ::chown(QFile::encodeName(file).constData(), 65534,
                                                static_cast<gid_t>(-1)) == 0;
         },
         "is not owned by root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left a changed folder mode or file owner; starting from a new folder
        // keeps the cases independent of each other.
        QDir(QFileInfo(m_file).path()).removeRecursively();
        writeFile("caesar " + kSomeDigest + "\n");
        ASSERT_TRUE(c.spoil(m_file));
        const CliRun r = unlock("caesar", testUnlockCode("caesar").toUtf8());
        // The refused file costs a warning on stderr, not the unlock: exit status and stdout are
        // those of a normal run with the built-in code.
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, "Caesar Shift unlocked!\n");
        EXPECT_TRUE(r.err.contains("are not used")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        // set-code must not repair or overwrite a file it cannot vouch for; it stops with the same
        // reason.
        const CliRun set = m_cli.run({"set-code", "caesar"}, "OWLSATNOON\n");
        EXPECT_EQ(set.exitCode, 1);
        EXPECT_TRUE(set.err.contains(c.message)) << set.err.toStdString();
        ASSERT_EQ(m_cli.run({"reset-locks"}).exitCode, 0);
    }
}

// Another user could point the variable at a file of root's whose contents they chose (the
// command line of their own waiting su, in /proc): for them it does not count, and neither
// does set-code's file for a user who is not root.
TEST_F(SystemCodes, TheVariableCountsForRootOnly) {
    if (!runningAsRoot())
        GTEST_SKIP() << "runs the program as another user: run as root to cover it";
    // The other user's run falls back to this path, so a real file there would decide the result.
    if (QFileInfo::exists(QStringLiteral("/etc/ciphendo/unlock-codes.conf")))
        GTEST_SKIP() << "this machine has codes of its own at the built-in place";
    ASSERT_EQ(m_cli.run({"set-code", "caesar"}, "OWLSATNOON\n").exitCode, 0);
    constexpr uid_t kNobody = 65534;
    CliRunner user(CliRunner::Profile::Fresh);
    // Root created this folder; the program running as the other user needs to own it to keep its
    // state there.
    ASSERT_EQ(::chown(QFile::encodeName(user.configDir()).constData(), kNobody, kNobody), 0);
    user.runAsUser = kNobody;
    user.extraEnvironment.insert("CIPHENDO_SYSTEM_CODES_FILE", m_file);
    const CliRun school = user.run({"unlock", "caesar"}, "OWLSATNOON\n");
    EXPECT_EQ(school.exitCode, 1);
    // Compared whole: the variable is passed over without a warning about the file it names.
    EXPECT_EQ(school.err, messageLines("Incorrect code"));
    const CliRun builtIn = user.run({"unlock", "caesar"}, testUnlockCode("caesar").toUtf8() + "\n");
    EXPECT_EQ(builtIn.exitCode, 0) << builtIn.err.toStdString();
    EXPECT_EQ(builtIn.out, "Caesar Shift unlocked!\n");
    const CliRun set = user.run({"set-code", "caesar"}, "OWLSATDAWN\n");
    EXPECT_EQ(set.exitCode, 1);
    // The message names the built-in path and not m_file, which shows that set-code ignored the
    // variable too.
    EXPECT_TRUE(set.err.contains("/etc/ciphendo/unlock-codes.conf")) << set.err.toStdString();
}

TEST_F(SystemCodes, MalformedLinesRefuseTheFile) {
    if (!runningAsRoot())
        GTEST_SKIP() << "the file counts only when root owns it: run as root to cover it";
    // In turn: no digest, an unknown cipher, a memory cost too high (m is in KiB, and 4194304 KiB
    // is 4 GiB), and a third word after a good digest.
    for (const QByteArray& contents :
         {QByteArray("caesar\n"), QByteArray("rot13 " + kSomeDigest + "\n"),
          QByteArray("caesar $argon2id$v=19$m=4194304,t=1,p=1$AAAA$AAAA\n"), // 4 GiB a check
          QByteArray("caesar " + kSomeDigest + " extra\n")}) {
        SCOPED_TRACE(contents.toStdString());
        // The comment and the blank line are accepted but still counted, which makes the bad line
        // number 3 in the message.
        writeFile("# a comment\n\n" + contents);
        const CliRun r = unlock("caesar", testUnlockCode("caesar").toUtf8());
        EXPECT_EQ(r.out, "Caesar Shift unlocked!\n");
        EXPECT_TRUE(r.err.contains("line 3 is not a cipher name and an Argon2id digest"))
            << r.err.toStdString();
        ASSERT_EQ(m_cli.run({"reset-locks"}).exitCode, 0);
    }
}

} // namespace
