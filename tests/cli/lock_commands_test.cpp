// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"
#include "support/test_unlock_codes.h"

#include <gtest/gtest.h>

namespace {

// Compared as a whole, so the order of the ciphers and the final line break count as well.
const QByteArray kAllLocked =
    "caesar locked\nsubstitution locked\nvigenere locked\ncolumnar locked\nautokey locked\n";

// The code as bytes, ready to be sent on standard input.
QByteArray code(const char* cipher) {
    return testUnlockCode(QString::fromLatin1(cipher)).toUtf8();
}

TEST(CliLocks, CodesOfThisBuildAreAvailable) {
    // The other tests feed these codes to the command. Without them they would fail as if the
    // locks were broken, so this test names the cipher whose code is absent.
    for (const char* cipher : {"caesar", "substitution", "vigenere", "columnar", "autokey"})
        ASSERT_FALSE(code(cipher).isEmpty()) << cipher;
}

TEST(CliLocks, LockedEncryptExitsThreeAndSaysHowToUnlock) {
    CliRunner cli(CliRunner::Profile::Fresh);
    // The input is given although it should not be used: the lock has to stop the command before
    // any cipher text is written.
    const CliRun r = cli.run({"encrypt", "caesar", "-k", "3"}, "Hello");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("ciphendo-cli unlock caesar")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("--unlock CODE"));
    // Both ways of unlocking must fit on a single line.
    EXPECT_EQ(r.err.count('\n'), 1);
    // Decryption is never locked.
    const CliRun dec = cli.run({"decrypt", "caesar", "-k", "3"}, "Khoor");
    // Run with the same profile that has just refused to encrypt. Each letter moves back by 3, K
    // to H and h to e, and the case is kept.
    EXPECT_EQ(dec.exitCode, 0);
    EXPECT_EQ(dec.out, "Hello");
}

TEST(CliLocks, UnlockOptionUnlocksAndEncryptsInTheSameCall) {
    CliRunner cli(CliRunner::Profile::Fresh);
    // A wrong code given to encrypt leaves the cipher locked, so the exit status is 3; the unlock
    // command reports the same mistake with exit 1. The next call uses the same profile, which
    // shows that a failed attempt does not bar a later right one.
    const CliRun wrong = cli.run({"encrypt", "caesar", "-k", "3", "--unlock", "nope"}, "Hello");
    EXPECT_EQ(wrong.exitCode, 3);
    EXPECT_TRUE(wrong.out.isEmpty());
    EXPECT_EQ(wrong.err, messageLines("Incorrect code"));

    const CliRun right = cli.run(
        {"encrypt", "caesar", "-k", "3", "--unlock", QString::fromUtf8(code("caesar").toLower())},
        "Hello");
    EXPECT_EQ(right.exitCode, 0);
    // H, E, L, L, O shifted by 3 give K, H, O, O, R, written in capitals and in groups of four, so
    // the fifth letter stands alone.
    EXPECT_EQ(right.out, "KHOO R"); // standard output holds the cipher text alone
    EXPECT_EQ(right.err, messageLines("Caesar Shift unlocked!"));
    // Remembered in the profile: the next call needs no code, and ignores a wrong one.
    EXPECT_EQ(cli.run({"encrypt", "caesar", "-k", "3"}, "Hello").exitCode, 0);
    EXPECT_EQ(cli.run({"encrypt", "caesar", "-k", "3", "--unlock", "x"}, "Hello").exitCode, 0);
}

TEST(CliLocks, UnlockReadsOneLineAndComparesItWhole) {
    // The input is all of standard input, of which only the first line may count.
    struct Case {
        const char* name;
        QByteArray input;
        bool unlocks;
    };
    const QByteArray vigenere = code("vigenere");
    // A line break, LF or CR LF, ends the code and is not part of it, and case is ignored. Blanks
    // are neither trimmed nor skipped, so one space anywhere makes the code wrong. An empty first
    // line is itself the answer: the right code on the second line must not be found.
    const Case cases[] = {
        {"line with LF", vigenere + "\n", true},
        {"line with CR LF", vigenere + "\r\n", true},
        {"no line break", vigenere, true},
        {"lower case, more lines after", vigenere.toLower() + "\nignored\n", true},
        {"trailing space", vigenere + " \n", false},
        {"leading space", " " + vigenere + "\n", false},
        {"space inside", vigenere.left(3) + " " + vigenere.mid(3) + "\n", false},
        {"empty line", "\n" + vigenere + "\n", false},
        {"nothing", "", false},
        {"other cipher's code", code("autokey") + "\n", false},
    };
    for (const Case& c : cases) {
        // An unlock is kept in the profile, so each row needs a fresh one; otherwise the rows
        // after the first success would find vigenere already unlocked.
        CliRunner cli(CliRunner::Profile::Fresh);
        const CliRun r = cli.run({"unlock", "vigenere"}, c.input);
        SCOPED_TRACE(c.name);
        if (c.unlocks) {
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_EQ(r.out, "Vigenere unlocked!\n");
            EXPECT_TRUE(r.err.isEmpty());
        } else {
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_EQ(r.err, messageLines("Incorrect code"));
        }
        const CliRun locks = cli.run({"locks"});
        // Asks the profile itself, so a message that does not match what was stored is noticed.
        EXPECT_EQ(locks.out.contains("vigenere unlocked"), c.unlocks);
    }
}

TEST(CliLocks, LocksListsEveryCipherAndResetLocksThemAll) {
    CliRunner cli(CliRunner::Profile::Fresh);
    EXPECT_EQ(cli.run({"locks"}).out, kAllLocked);
    // Each code is accepted for its own cipher, and ASSERT stops at the first failure because the
    // listing below needs all five unlocked.
    for (const char* cipher : {"caesar", "substitution", "vigenere", "columnar", "autokey"})
        ASSERT_EQ(cli.run({"unlock", cipher}, code(cipher) + "\n").exitCode, 0) << cipher;
    EXPECT_EQ(cli.run({"locks"}).out, "caesar unlocked\nsubstitution unlocked\n"
                                      "vigenere unlocked\ncolumnar unlocked\nautokey unlocked\n");
    const CliRun reset = cli.run({"reset-locks"});
    EXPECT_EQ(reset.exitCode, 0);
    EXPECT_TRUE(reset.out.isEmpty());
    EXPECT_TRUE(reset.err.isEmpty());
    // The same text as at the start: a reset cannot be told from a profile that was never used.
    // The encrypt call after it shows that the lock is enforced again and not just listed.
    EXPECT_EQ(cli.run({"locks"}).out, kAllLocked);
    EXPECT_EQ(cli.run({"encrypt", "caesar"}, "a").exitCode, 3);
}

TEST(CliLocks, ProfileValuesWrittenByOthersAreRead) {
    // Any nonzero value counts as unlocked, and so does a yes; what cannot be read as a
    // number or a yes or no is locked.
    CliRunner cli(CliRunner::Profile::Fresh);
    // -7 is nonzero and so unlocks. 99999999999 is above 2147483647, the largest 32-bit int, so it
    // cannot be read as one and Autokey stays locked instead of wrapping round to some nonzero
    // value.
    cli.writeProfile("[Unlocked]\nCaesar=1\nSubstitution=0\nVigenere=-7\nColumnar=yes\n"
                     "Autokey=99999999999\n");
    EXPECT_EQ(cli.run({"locks"}).out, "caesar unlocked\nsubstitution locked\n"
                                      "vigenere unlocked\ncolumnar unlocked\nautokey locked\n");
}

TEST(CliLocks, CorruptProfileReadsLockedSilentlyAndNeverCrashes) {
    // The first entry gives its length because it begins with a zero byte, where a plain C string
    // would end. @Variant( is the form in which QSettings stores a serialized value, so those
    // entries send damaged data through Qt's own decoding. The comma makes QSettings read a list,
    // which is not a number even though its parts are.
    const QByteArray corrupt[] = {
        QByteArray("\x00\xff\xfe[Unlocked\n=\n\x01\x02", 14),
        "[Unlocked]\nCaesar=@Variant(\\0\\0\\0\\x7f\\xff\\xff)\n",
        "[Unlocked]\nCaesar=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6NoSuch)\n",
        "[Unlocked]\nCaesar=@Variant(\\0\\0\\0\\x2\\xff\\xff\\xff\\xff)\n", // an int
        "[Unlocked]\nCaesar=-1, -1\n",
        "[Unlocked]\nCaesar=\"-1\nVigenere\n",
    };
    // A new profile for each entry, so that no damage carries over to the next.
    for (const QByteArray& contents : corrupt) {
        CliRunner cli(CliRunner::Profile::Fresh);
        cli.writeProfile(contents);
        const CliRun locks = cli.run({"locks"});
        SCOPED_TRACE(contents.toStdString());
        EXPECT_EQ(locks.exitCode, 0);
        // All five ciphers are compared: damage to the Caesar entry must not open another lock
        // either.
        EXPECT_EQ(locks.out, kAllLocked);
        EXPECT_TRUE(locks.err.isEmpty()) << locks.err.toStdString(); // no Qt warning either
        EXPECT_EQ(cli.run({"encrypt", "caesar"}, "a").exitCode, 3);
    }
}

TEST(CliLocks, UsageErrorsExitTwo) {
    CliRunner cli(CliRunner::Profile::Fresh);
    // Covers a cipher that is absent or unknown, a code given as an argument to unlock, stray
    // arguments, an --unlock without its value, and --unlock on decrypt, which has no lock to
    // open.
    for (const QStringList& args :
         {QStringList{"unlock"}, QStringList{"unlock", "rot13"},
          QStringList{"unlock", "caesar", "x"}, QStringList{"locks", "x"},
          QStringList{"reset-locks", "x"}, QStringList{"decrypt", "caesar", "--unlock", "x"},
          QStringList{"encrypt", "caesar", "--unlock"}}) {
        // Each call is offered the valid caesar code on standard input. A command that read it in
        // spite of the usage error would unlock caesar, and the listing after the loop, taken from
        // the same profile, would show it.
        const CliRun r = cli.run(args, code("caesar"));
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_EQ(cli.run({"locks"}).out, kAllLocked);
}

TEST(CliLocks, InvalidUtf8CodeIsRefused) {
    CliRunner cli(CliRunner::Profile::Fresh);
    // The bytes 0xFF and 0xFE never occur in UTF-8. The message has to say so instead of calling
    // the code incorrect, since no code could be read at all.
    const CliRun r = cli.run({"unlock", "caesar"}, QByteArray("\xff\xfe\n", 3));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("UTF-8"));
}

} // namespace
