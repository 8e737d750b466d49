// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input as "-" and standard output that cannot be written.
#include "cli/cli_runner.h"
#include "support/test_unlock_codes.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(CliStreams, DashIsStandardInput) {
    CliRunner cli;
    EXPECT_EQ(cli.run({"encrypt", "caesar", "-k", "1", "-"}, "abcd").out, "BCDE ");
    EXPECT_EQ(cli.run({"decrypt", "vigenere", "-k", "b", "-p", "-"}, "Bcd!").out, "Abc!");
    EXPECT_TRUE(cli.run({"analyze", "frequency", "-"}, "aab").out.startsWith("A: 2\nB: 1\nC: 0\n"));
}

// A file is read in chunks of 128 KiB (32 KiB when it is only counted): a character of two,
// three or four bytes that straddles a chunk's end at any offset comes through whole, and one
// cut short by the end is refused.
TEST(CliStreams, CharactersAcrossChunkEndsSurvive) {
    constexpr int kChunk = 1 << 17;
    constexpr int kCountedChunk = 1 << 15;
    CliRunner cli;
    const QString path = cli.configDir() + QStringLiteral("/text.txt");
    const auto runOnFile = [&](const QByteArray& text, QStringList args) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        return cli.run(args << path);
    };
    const auto decryptFile = [&](const QByteArray& text) {
        return runOnFile(text, {"decrypt", "caesar", "-k", "0"});
    };
    for (const QByteArray& character :
         {QByteArray("\xC3\xA9"), QByteArray("\xE2\x82\xAC"), QByteArray("\xF0\x9F\x98\x80")}) {
        for (int shift = 1; shift <= 4; ++shift) {
            const QByteArray text = QByteArray(kChunk - shift, 'a') + character + "Zz" + character;
            const CliRun same = decryptFile(text);
            EXPECT_EQ(same.exitCode, 0);
            EXPECT_TRUE(same.out == text) << shift;
            // A text that fits in the first chunk is refused with nothing written; of a longer
            // one the chunks before the one refused are written already, and nothing of it: a
            // stray continuation byte after the character is in the first chunk, or in the next
            // one, after the character whole or after the part of it held back.
            const QByteArray head(kChunk - shift, 'a');
            const CliRun cut = decryptFile(head + character.left(1));
            EXPECT_EQ(cut.exitCode, 1) << shift;
            EXPECT_TRUE(cut.err.contains("UTF-8"));
            // (A lead byte that ends a full chunk waits for the next chunk.)
            EXPECT_TRUE(cut.out == (shift == 1 ? head : QByteArray())) << shift;
            const CliRun later = decryptFile(head + character + "\x80");
            EXPECT_EQ(later.exitCode, 1) << shift;
            const qsizetype length = character.size();
            EXPECT_TRUE(later.out == (shift > length    ? QByteArray()
                                      : shift == length ? head + character
                                                        : head))
                << shift;

            const QByteArray counted = QByteArray(kCountedChunk - shift, 'a') + character + "Zz";
            const CliRun counts = runOnFile(counted, {"analyze", "frequency"});
            EXPECT_EQ(counts.exitCode, 0) << shift;
            EXPECT_TRUE(counts.out.startsWith("A: " + QByteArray::number(kCountedChunk - shift)));
            EXPECT_TRUE(counts.out.endsWith("Z: 2\n")) << shift;
            const CliRun countedCut =
                runOnFile(counted + character.left(1), {"analyze", "frequency"});
            EXPECT_EQ(countedCut.exitCode, 1) << shift;
            EXPECT_TRUE(countedCut.out.isEmpty());
        }
    }
}

// A refusal that no text can lift comes before the input is opened: a missing FILE is not
// even looked at.
TEST(CliStreams, RefusalsOfTheKeyComeBeforeReading) {
    CliRunner cli;
    const QString missing = QStringLiteral("/nonexistent/text.txt");
    const struct {
        QStringList args;
        QByteArray message;
    } cases[] = {
        {{"encrypt", "autokey", "-k", "key", "-p", missing},
         "Autokey currently does not support preservation of punctuation.\n"},
        {{"encrypt", "substitution", "-k", "short", missing},
         "Error, expected a key with 26 letters for a substitution cipher.\n"},
        {{"decrypt", "columnar", "-k", "123", missing},
         "Error, expected a key with at least one letter for a columnar transposition "
         "cipher.\n"},
        {{"analyze", "vigenere-frequency", "--key-length", "99999999", missing},
         "Out of memory.\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli.run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err, messageLines(c.message)) << c.args.join(' ').toStdString();
    }
}

// A key without letters refuses a text with letters even when the first letter comes long
// after the first block: nothing has gone to standard output by then.
TEST(CliStreams, ALateRefusalWritesNothing) {
    CliRunner cli;
    const QByteArray letterless(300'000, '.');
    const CliRun vigenere = cli.run({"encrypt", "vigenere", "-p"}, letterless + "a");
    EXPECT_EQ(vigenere.exitCode, 1);
    EXPECT_TRUE(vigenere.out.isEmpty());
    EXPECT_EQ(
        vigenere.err,
        messageLines("Error, expected a key with at least one letter for a Vigenere cipher."));
    const CliRun autokey = cli.run({"decrypt", "autokey"}, letterless + "a");
    EXPECT_EQ(autokey.exitCode, 1);
    EXPECT_TRUE(autokey.out.isEmpty());
    // Without a letter the text goes through whole.
    const CliRun kept = cli.run({"encrypt", "vigenere", "-p"}, letterless);
    EXPECT_EQ(kept.exitCode, 0);
    EXPECT_TRUE(kept.out == letterless);
}

// The code comes first on standard input and the text after it, whether or not the cipher
// is still locked; a code on the command line would show in ps.
TEST(CliStreams, UnlockDashReadsTheCodeFromStandardInput) {
    const QByteArray input = testUnlockCode("caesar").toUtf8() + "\nHello";
    CliRunner fresh(CliRunner::Profile::Fresh);
    const CliRun first = fresh.run({"encrypt", "caesar", "-k", "3", "--unlock", "-"}, input);
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, "KHOO R");
    EXPECT_EQ(first.err, messageLines("Caesar Shift unlocked!"));
    const CliRun again = fresh.run({"encrypt", "caesar", "-k", "3", "--unlock", "-"}, input);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "KHOO R");
    const CliRun wrong = CliRunner(CliRunner::Profile::Fresh)
                             .run({"encrypt", "caesar", "--unlock", "-"}, "nope\nHello");
    EXPECT_EQ(wrong.exitCode, 3);
    EXPECT_TRUE(wrong.out.isEmpty());
}

// Every command that writes to standard output says so when the write fails and exits 1,
// whether the output is one line or far more than any buffer holds.
TEST(CliStreams, FullStandardOutputFailsEveryCommand) {
    const QByteArray longText(3 << 20, 'a');
    const struct {
        QStringList args;
        QByteArray input;
    } cases[] = {
        {{"encrypt", "caesar", "-k", "3"}, "Hello"},
        {{"encrypt", "caesar", "-k", "3", "-p"}, longText},
        {{"encrypt", "columnar", "-k", "key"}, "attack at dawn"},
        {{"decrypt", "substitution", "-k", "QWERTYUIOPASDFGHJKLZXCVBNM"}, "qwe"},
        {{"decrypt", "autokey", "-k", "k"}, longText},
        {{"analyze", "frequency"}, "abc"},
        {{"analyze", "digraphs"}, "abc"},
        {{"analyze", "autocorrelation"}, "abcabc"},
        {{"analyze", "vigenere-frequency", "--key-length", "2"}, "abc"},
        {{"locks"}, {}},
        {{"unlock", "caesar"}, testUnlockCode("caesar").toUtf8() + "\n"},
        {{"mod", "add", "1", "2", "-n", "5"}, {}},
        {{"mod", "is-prime", "-n", "7"}, {}},
        {{"mod", "make-prime", "64"}, {}},
        {{"mod", "text-to-number", "abc"}, {}},
        {{"--help"}, {}},
        {{"help", "encrypt"}, {}},
        {{"--version"}, {}},
    };
    for (const auto& c : cases) {
        CliRunner cli;
        const CliRun r = cli.run(c.args, c.input, QStringLiteral("/dev/full"));
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err, messageLines("Cannot write to standard output: No space left on device."))
            << c.args.join(' ').toStdString();
    }
}

// Ctrl+C outside a job (here while a cipher waits for the rest of its text, its first blocks
// written) ends the run with the interrupted status and nothing more on standard output.
TEST(CliStreams, CtrlCWhileReadingEndsWithTheInterruptedStatus) {
    QProcess process;
    process.start(QStringLiteral(CIPHENDO_CLI_PATH), {"decrypt", "caesar", "-k", "3"});
    ASSERT_TRUE(process.waitForStarted());
    process.write(QByteArray(300000, 'd'));
    // The first block out: the program is past its start and reads standard input again.
    QByteArray out;
    while (out.isEmpty() && process.waitForReadyRead(60000))
        out += process.readAllStandardOutput();
    ASSERT_FALSE(out.isEmpty());
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(30000));
    out += process.readAllStandardOutput();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_LT(out.size(), 300000);
    EXPECT_EQ(out.count('a'), out.size());
}

} // namespace
