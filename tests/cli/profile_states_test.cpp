// SPDX-License-Identifier: GPL-3.0-or-later
// The profile in every state a file system can put it in, against every command that
// writes it: a refused write exits 1 with its reason and leaves every file as it was, no
// state hangs a command, and a link to a file of the user's own is written through.
#include "cli/cli_runner.h"
#include "support/test_unlock_codes.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Puts the settings file that records unlocked ciphers into awkward states and checks what the
// command-line program does with it. The refusal test crosses a table of states with a table of
// writing commands, and compares a snapshot of the folders taken after the state is made with one
// taken after the command. The fixture tests cover the states that may be written or only read: a
// link to one's own file, unreadable files, the older location and a system-wide file. States that
// rest on permissions or file ownership are skipped for root, and folder rights are given back at
// the end so the temporary folders can be deleted.
bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Everything under a folder as the file system has it: kind, link target, mode and bytes.
QStringList snapshot(const QString& folder) {
    QStringList entries;
    // QDir::System is what makes FIFOs and dangling links show up in the listing, and both are
    // among the states under test. Links to folders are listed but not entered, as FollowSymlinks
    // is not set.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        // lstat describes the link itself. With stat, a link replaced by a copy of its target
        // would look unchanged.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            entries << path + " gone";
            continue;
        }
        // The mode is printed in octal with its file type bits, so a regular file with rights 0600
        // reads mode=100600 and a change of kind shows as well as a change of rights.
        QString entry = QStringLiteral("%1 mode=%2").arg(path).arg(st.st_mode, 0, 8);
        if (S_ISLNK(st.st_mode)) {
            entry += " -> " + QFileInfo(path).symLinkTarget();
        } else if (S_ISREG(st.st_mode)) {
            QFile file(path);
            // Only regular files are opened, because opening a FIFO for reading waits for a
            // writer. The 4096 hex digits cover the first 2048 bytes; the size is added for what
            // lies beyond them. A file that may not be read still contributes its mode and size.
            if (file.open(QIODevice::ReadOnly))
                entry += " " + QString::fromLatin1(file.readAll().toHex().left(4096));
            entry += QStringLiteral(" size=%1").arg(st.st_size);
        }
        entries << entry;
    }
    // A folder is listed in no fixed order, so two snapshots can be compared only once sorted.
    entries.sort();
    return entries;
}

// A profile as a write finds it: something unlocked, but not the cipher the commands use.
const QByteArray kSomeUnlocked = "[Unlocked]\nVigenere=-1\n";

struct Command {
    const char* name;
    QStringList args;
    bool sendsCode; // the code on standard input
};

// The three ways to change the profile: a code on standard input, a reset that needs no code, and
// an unlock on the way to encrypting. The last must fail as a whole, without any cipher text, when
// the unlock cannot be saved.
QList<Command> writingCommands() {
    const QString caesar = testUnlockCode("caesar");
    return {{"unlock", {"unlock", "caesar"}, true},
            {"reset-locks", {"reset-locks"}, false},
            {"encrypt --unlock", {"encrypt", "caesar", "-k", "1", "--unlock", caesar}, false}};
}

struct State {
    const char* name;
    // Puts the profile into the state; returns false when the state cannot be made here.
    std::function<bool(const CliRunner&, const QString& scratch)> make;
    // A part of the message, looked for with contains(), because the full text may name paths that
    // differ from run to run.
    const char* message; // what standard error says for every writing command
    bool needsNonRoot;   // root bypasses the permission the state relies on
};

// Fails if anything already exists at the path, so a caller has to clear it first.
bool mkfifoAt(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

QList<State> refusedStates() {
    return {
        {"link to a device",
         [](const CliRunner& cli, const QString&) {
             return QDir().mkpath(QFileInfo(cli.profilePath()).path()) &&
                    QFile::link("/dev/null", cli.profilePath());
         },
         "is not a regular file", false},
        {"link to a FIFO",
         [](const CliRunner& cli, const QString& scratch) {
             return mkfifoAt(scratch + "/fifo") &&
                    QDir().mkpath(QFileInfo(cli.profilePath()).path()) &&
                    QFile::link(scratch + "/fifo", cli.profilePath());
         },
         "is not a regular file", false},
        {"FIFO",
         [](const CliRunner& cli, const QString&) {
             return QDir().mkpath(QFileInfo(cli.profilePath()).path()) &&
                    mkfifoAt(cli.profilePath());
         },
         "is not a regular file", false},
        {"folder",
         [](const CliRunner& cli, const QString&) { return QDir().mkpath(cli.profilePath()); },
         "is not a regular file", false},
        {"dangling link",
         [](const CliRunner& cli, const QString& scratch) {
             return QDir().mkpath(QFileInfo(cli.profilePath()).path()) &&
                    QFile::link(scratch + "/missing", cli.profilePath());
         },
         "is a link to a missing file", false},
        {"link to another user's file",
         [](const CliRunner& cli, const QString&) {
             // Root owns /etc/hostname; as root it would be one's own file.
             return QFileInfo("/etc/hostname").isFile() &&
                    QDir().mkpath(QFileInfo(cli.profilePath()).path()) &&
                    QFile::link("/etc/hostname", cli.profilePath());
         },
         "belongs to another user", true},
        {"2 MB file",
         [](const CliRunner& cli, const QString&) {
             cli.writeProfile(kSomeUnlocked + "[Padding]\n" + QByteArray(2 << 20, 'x'));
             return true;
         },
         "is larger than 1 MB", false},
        {"not an INI file",
         [](const CliRunner& cli, const QString&) {
             cli.writeProfile("[Unlocked\nCaesar=-1\n[[[\n");
             return true;
         },
         "is not a valid settings file", false},
        // Qt reads a key of "/" alone but writes it back as "\=", which it cannot parse: a
        // save would have left a profile that reads as damaged, every unlock lost with it.
        {"an entry that Qt cannot write back",
         [](const CliRunner& cli, const QString&) {
             cli.writeProfile(kSomeUnlocked + "[]\n/=b\n");
             return true;
         },
         "cannot be saved back", false},
        {"read-only file",
         [](const CliRunner& cli, const QString&) {
             cli.writeProfile(kSomeUnlocked);
             return QFile::setPermissions(cli.profilePath(), QFile::ReadOwner);
         },
         "cannot be written", true},
        {"read-only folder",
         [](const CliRunner& cli, const QString&) {
             cli.writeProfile(kSomeUnlocked);
             return QFile::setPermissions(QFileInfo(cli.profilePath()).path(),
                                          QFile::ReadOwner | QFile::ExeOwner);
         },
         "cannot be written", true},
        {"lock folder",
         [](const CliRunner& cli, const QString&) {
             cli.writeProfile(kSomeUnlocked);
             return QDir().mkpath(cli.profilePath() + ".lock");
         },
         "is busy", false},
        {"live lock of another machine",
         [](const CliRunner& cli, const QString&) {
             cli.writeProfile(kSomeUnlocked);
             QFile lock(cli.profilePath() + ".lock");
             return lock.open(QIODevice::WriteOnly) &&
                    lock.write("4242\nciphendo-cli\nanother-host.invalid\n") > 0;
         },
         "is busy", false},
        {"stale lock that cannot be removed",
         [](const CliRunner& cli, const QString&) {
             cli.writeProfile(kSomeUnlocked);
             QFile lock(cli.profilePath() + ".lock");
             if (!lock.open(QIODevice::WriteOnly) || lock.write("1\nx\nother\n") <= 0 ||
                 !lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                   QFileDevice::FileModificationTime))
                 return false;
             lock.close();
             return QFile::setPermissions(QFileInfo(cli.profilePath()).path(),
                                          QFile::ReadOwner | QFile::ExeOwner);
         },
         "is busy", true},
    };
}

class ProfileStates : public ::testing::Test {
protected:
    // Runs before the members are destroyed, and so before QTemporaryDir tries to delete its
    // folder.
    void TearDown() override {
        // Give the folders back their rights, so the temporary folders can go.
        for (const QString& folder : {m_cli.configDir() + "/ciphendo", m_scratch.path()})
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    CliRunner m_cli{CliRunner::Profile::Fresh};
    QTemporaryDir m_scratch;
};

// Uses no fixture: each pair of state and command gets its own profile and scratch folder, so
// nothing one command leaves behind can affect the next.
TEST(ProfileStatesTable, EveryWritingCommandIsRefusedAndChangesNothing) {
    for (const State& state : refusedStates()) {
        for (const Command& command : writingCommands()) {
            SCOPED_TRACE(std::string(state.name) + " / " + command.name);
            if (state.needsNonRoot && runningAsRoot()) {
                std::printf("skipped as root (root bypasses the check): %s\n", state.name);
                continue;
            }
            CliRunner cli(CliRunner::Profile::Fresh);
            QTemporaryDir scratch;
            // A state that cannot be made fails the test and does not count as a skip; only the
            // check for root above skips.
            ASSERT_TRUE(state.make(cli, scratch.path()));
            // Taken once the state is complete. The scratch folder is included because it holds
            // the targets of links, where a write through the link would land.
            const QStringList before = snapshot(cli.configDir()) + snapshot(scratch.path());
            QElapsedTimer timer;
            timer.start();
            const CliRun r =
                cli.run(command.args, command.sendsCode ? testUnlockCode("caesar").toUtf8() : "");
            EXPECT_LT(timer.elapsed(), 20000); // bounded: no state hangs a write
            EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
            EXPECT_TRUE(r.err.contains("The change was not saved: ")) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(state.message)) << r.err.toStdString();
            // A command that announced success before saving would tell the user of an unlock that
            // did not happen.
            EXPECT_FALSE(r.err.contains("unlocked!")) << r.err.toStdString();
            // A lock or temporary file left behind is caught too, as it would appear as an extra
            // entry.
            EXPECT_EQ(snapshot(cli.configDir()) + snapshot(scratch.path()), before);
            // Reading never hangs either, and exits 0 with every cipher as it can tell.
            EXPECT_EQ(cli.run({"locks"}).exitCode, 0);
            // Comes after the comparison, because the folder's mode is part of the snapshot.
            QFile::setPermissions(QFileInfo(cli.profilePath()).path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    // As root a write through the link would have made the device an ordinary file.
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(ProfileStates, LinkToTheUsersOwnFileIsWrittenThrough) {
    const QString target = m_scratch.path() + "/dotfiles-ciphendo.conf";
    {
        // The inner block closes the file, and so flushes it, before the program reads it.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Unlocked]\nVigenere=-1\n");
    }
    ASSERT_TRUE(QDir().mkpath(m_cli.configDir() + "/ciphendo"));
    ASSERT_TRUE(QFile::link(target, m_cli.profilePath()));
    const CliRun r = m_cli.run({"unlock", "caesar"}, testUnlockCode("caesar").toUtf8());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Caesar Shift unlocked!\n");
    // Saving by renaming a new file over the profile's path would replace the link with a regular
    // file and leave the target stale.
    EXPECT_TRUE(QFileInfo(m_cli.profilePath()).isSymLink());
    EXPECT_EQ(QFileInfo(m_cli.profilePath()).symLinkTarget(), target);
    // Vigenere was unlocked only in the target, so this shows reading through the link, and Caesar
    // shows the write.
    EXPECT_EQ(m_cli.run({"locks"}).out, "caesar unlocked\nsubstitution locked\nvigenere unlocked\n"
                                        "columnar locked\nautokey locked\n");
    EXPECT_EQ(m_cli.run({"reset-locks"}).exitCode, 0);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // A reset stores 0 and does not drop the key. An explicit 0 can override an unlock from a
    // system-wide profile, which a missing key could not.
    EXPECT_TRUE(written.contains("Caesar=0")) << written.toStdString();
    EXPECT_TRUE(written.contains("Vigenere=0")) << written.toStdString();
}

TEST_F(ProfileStates, UnreadableStatesReadLockedWithTheirReason) {
    struct Case {
        const char* name;
        std::function<bool()> make;
        const char* message;
    };
    const QString path = m_cli.profilePath();
    const Case cases[] = {
        {"FIFO", [&] { return QDir().mkpath(QFileInfo(path).path()) && mkfifoAt(path); },
         "is not a regular file and was not read"},
        {"2 MB file",
         [&] {
             // The profile is valid and the newlines add nothing to it, yet Vigenere must be
             // listed as locked: an oversized file is ignored whole, not read in part.
             m_cli.writeProfile(kSomeUnlocked + QByteArray(2 << 20, '\n'));
             return true;
         },
         "is larger than 1 MB and was not read"},
        {"file nobody may read",
         [&] {
             m_cli.writeProfile(kSomeUnlocked);
             // Leaves mode 0200, which lets the owner write the file but not read it.
             return QFile::setPermissions(path, QFile::WriteOwner);
         },
         "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is recognized by its name, so a new name in the table has to be repeated here.
        if (std::string_view(c.name) == "file nobody may read" && runningAsRoot()) {
            std::printf("skipped as root (root reads every file): %s\n", c.name);
            continue;
        }
        // The cases share one path, and mkfifo fails if something is there. On the first pass
        // there may be nothing to remove, so the result is not checked.
        QFile::remove(path);
        ASSERT_TRUE(c.make());
        const CliRun locks = m_cli.run({"locks"});
        EXPECT_EQ(locks.exitCode, 0);
        EXPECT_EQ(locks.out, "caesar locked\nsubstitution locked\nvigenere locked\n"
                             "columnar locked\nautokey locked\n");
        EXPECT_TRUE(locks.err.contains(c.message)) << locks.err.toStdString();
        // The cipher counts as locked, which gives exit code 3, unlike the 1 of a failed save. The
        // reason the profile was not read is repeated, so the user learns why an unlocked cipher
        // is refused.
        const CliRun encrypt = m_cli.run({"encrypt", "caesar"}, "a");
        EXPECT_EQ(encrypt.exitCode, 3);
        EXPECT_TRUE(encrypt.err.contains(c.message)) << encrypt.err.toStdString();
    }
}

// A profile of root's in a user's folder (left there by a "sudo ciphendo-cli ...") is neither
// read nor written for that user: its locks would otherwise count for them.
TEST(ProfileOwner, AnotherUsersProfileIsNeitherReadNorWritten) {
    if (!runningAsRoot())
        GTEST_SKIP() << "makes a file of root's in another user's folder: run as root";
    constexpr uid_t kNobody = 65534;
    CliRunner cli;
    const QString folder = QFileInfo(cli.profilePath()).path();
    ASSERT_EQ(::chown(QFile::encodeName(cli.configDir()).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
    cli.runAsUser = kNobody;
    const QStringList before = snapshot(folder);
    const CliRun locks = cli.run({"locks"});
    EXPECT_EQ(locks.exitCode, 0);
    EXPECT_EQ(locks.out, "caesar locked\nsubstitution locked\nvigenere locked\n"
                         "columnar locked\nautokey locked\n");
    EXPECT_TRUE(locks.err.contains("belongs to another user and was not read"))
        << locks.err.toStdString();
    const CliRun reset = cli.run({"reset-locks"});
    EXPECT_EQ(reset.exitCode, 1);
    EXPECT_TRUE(reset.err.contains("belongs to another user")) << reset.err.toStdString();
    EXPECT_EQ(snapshot(folder), before);
}

// A disk without room says so, not "check the permissions", which would send the user
// looking in the wrong place.
TEST(ProfileOwner, AFullDiskSaysSo) {
    if (!runningAsRoot())
        GTEST_SKIP() << "mounts a small file system: run as root";
    QTemporaryDir mountPoint;
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint.path()}) !=
        0)
        GTEST_SKIP() << "no file system can be mounted here";
    struct Unmount {
        QString path;
        ~Unmount() { QProcess::execute("umount", {path}); }
    } unmount{mountPoint.path()};
    const QString config = mountPoint.path() + "/config";
    ASSERT_TRUE(QDir().mkpath(config + "/ciphendo"));
    {
        QFile filler(mountPoint.path() + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    CliRunner cli(CliRunner::Profile::Fresh);
    cli.extraEnvironment.insert("XDG_CONFIG_HOME", config);
    const CliRun r = cli.run({"unlock", "caesar"}, testUnlockCode("caesar").toUtf8() + "\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("is full")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("permissions")) << r.err.toStdString();
}

// The profile of earlier versions is read until the first write, which copies it to the new
// place; after that only the new file counts, and the old one stays as it was.
TEST_F(ProfileStates, EarlierProfileIsMigratedOnceAndLeftInPlace) {
    const QString legacyDir = m_cli.configDir() + "/Local AppWizard-Generated Applications";
    const QString legacy = legacyDir + "/Ciphendo.conf";
    // %20 is how QSettings writes a space in a section name. The second section has nothing to do
    // with locks and is there to show that the copy takes everything.
    const QByteArray legacyContents =
        "[Unlocked]\nVigenere=-1\n\n[Recent%20File%20List]\nFile1=/tmp/a.crypt\n";
    ASSERT_TRUE(QDir().mkpath(legacyDir));
    {
        QFile file(legacy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(legacyContents);
    }
    EXPECT_TRUE(m_cli.run({"locks"}).out.contains("vigenere unlocked"));
    EXPECT_FALSE(QFileInfo::exists(m_cli.profilePath())); // reading writes nothing

    // The first write. It must bring over Vigenere and the recent file along with its own change
    // to Caesar.
    ASSERT_EQ(m_cli.run({"unlock", "caesar"}, testUnlockCode("caesar").toUtf8()).exitCode, 0);
    QFile migrated(m_cli.profilePath());
    ASSERT_TRUE(migrated.open(QIODevice::ReadOnly));
    const QByteArray contents = migrated.readAll();
    EXPECT_TRUE(contents.contains("Vigenere=-1")) << contents.toStdString();
    EXPECT_TRUE(contents.contains("Caesar=-1")) << contents.toStdString();
    EXPECT_TRUE(contents.contains("File1=/tmp/a.crypt")) << contents.toStdString();
    QFile old(legacy);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), legacyContents);

    // Resets land in the new file only, and a change of the old file is no longer read.
    ASSERT_EQ(m_cli.run({"reset-locks"}).exitCode, 0);
    // The old file still says Vigenere=-1, so listing it as locked shows that the old file no
    // longer counts.
    EXPECT_EQ(m_cli.run({"locks"}).out, "caesar locked\nsubstitution locked\nvigenere locked\n"
                                        "columnar locked\nautokey locked\n");
    // A QFile that is already open cannot be opened again in another mode.
    old.close();
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("[Unlocked]\nAutokey=-1\n");
    old.close();
    EXPECT_TRUE(m_cli.run({"locks"}).out.contains("autokey locked"));
}

// A write refused because its result would not read back leaves no copy of the earlier file.
TEST_F(ProfileStates, EarlierProfileThatCannotBeSavedBackIsNotCopied) {
    const QString legacyDir = m_cli.configDir() + "/Local AppWizard-Generated Applications";
    ASSERT_TRUE(QDir().mkpath(legacyDir));
    QFile legacy(legacyDir + "/Ciphendo.conf");
    ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
    legacy.write(kSomeUnlocked + "[]\n/=b\n");
    legacy.close();
    const CliRun r = m_cli.run({"unlock", "caesar"}, testUnlockCode("caesar").toUtf8());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("cannot be saved back")) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_cli.profilePath()));
    EXPECT_TRUE(m_cli.run({"locks"}).out.contains("vigenere unlocked"));
}

TEST_F(ProfileStates, CorruptOrMissingEarlierProfileIsNotMigrated) {
    const QString legacyDir = m_cli.configDir() + "/Local AppWizard-Generated Applications";
    const QString legacy = legacyDir + "/Ciphendo.conf";
    ASSERT_TRUE(QDir().mkpath(legacyDir));
    // A FIFO in the old place would hang a program that opened it without looking at its kind
    // first.
    ASSERT_TRUE(mkfifoAt(legacy));
    const CliRun locks = m_cli.run({"locks"});
    EXPECT_EQ(locks.exitCode, 0);
    EXPECT_TRUE(locks.err.contains("is not a regular file")) << locks.err.toStdString();
    const CliRun unlock = m_cli.run({"unlock", "caesar"}, testUnlockCode("caesar").toUtf8());
    // A bad file in the old place only means there is nothing to copy. The same FIFO in the
    // profile's present place would refuse the write.
    EXPECT_EQ(unlock.exitCode, 0) << unlock.err.toStdString();
    EXPECT_EQ(m_cli.run({"locks"}).out, "caesar unlocked\nsubstitution locked\nvigenere locked\n"
                                        "columnar locked\nautokey locked\n");
    EXPECT_TRUE(QFileInfo(legacy).exists() && !QFileInfo(legacy).isFile()); // left alone
}

// An administrator's system-wide profile pre-unlocks ciphers; a user's reset locks them
// again for that user.
TEST_F(ProfileStates, SystemWideProfileUnlocksUntilTheUserResets) {
    const QString system = m_scratch.path() + "/xdg";
    ASSERT_TRUE(QDir().mkpath(system + "/ciphendo"));
    {
        QFile file(system + "/ciphendo/ciphendo.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Unlocked]\nCaesar=-1\nAutokey=-1\n");
    }
    // XDG_CONFIG_DIRS lists the folders searched for system-wide settings, after the user's own.
    m_cli.extraEnvironment.insert("XDG_CONFIG_DIRS", system);
    EXPECT_EQ(m_cli.run({"locks"}).out, "caesar unlocked\nsubstitution locked\nvigenere locked\n"
                                        "columnar locked\nautokey unlocked\n");
    EXPECT_EQ(m_cli.run({"encrypt", "caesar", "-k", "1"}, "a").out, "B");
    // The system-wide file is not touched. The reset goes to the user's profile, which takes
    // precedence over it.
    ASSERT_EQ(m_cli.run({"reset-locks"}).exitCode, 0);
    EXPECT_TRUE(m_cli.run({"locks"}).out.contains("caesar locked"));
}

// What administrators write for "unlocked": the program's -1, and 1, true, yes, on in any
// case; 0, false, no, off and anything else read as locked.
TEST_F(ProfileStates, SystemWideProfileTakesTheValuesPeopleWrite) {
    const QString system = m_scratch.path() + "/xdg";
    ASSERT_TRUE(QDir().mkpath(system + "/ciphendo"));
    m_cli.extraEnvironment.insert("XDG_CONFIG_DIRS", system);
    const struct {
        const char* value;
        bool unlocked;
    } cases[] = {{"-1", true},  {"1", true},      {"true", true},   {"Yes", true},
                 {"ON", true},  {" true ", true}, {"0", false},     {"false", false},
                 {"no", false}, {"off", false},   {"maybe", false}, {"", false}};
    for (const auto& c : cases) {
        QFile file(system + "/ciphendo/ciphendo.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[Unlocked]\nAutokey=") + c.value + "\n");
        file.close();
        EXPECT_EQ(m_cli.run({"locks"}).out.contains("autokey unlocked"), c.unlocked) << c.value;
    }
}

} // namespace
