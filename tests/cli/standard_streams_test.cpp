// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input as "-" and standard output that cannot be written.
#include "cli/cli_runner.h"
#include "support/test_unlock_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(CliStreams, DashIsStandardInput) {
    CliRunner cli;
    EXPECT_EQ(cli.run({"encrypt", "caesar", "-k", "1", "-"}, "abcd").out, "BCDE ");
    EXPECT_EQ(cli.run({"decrypt", "vigenere", "-k", "b", "-p", "-"}, "Bcd!").out, "Abc!");
    EXPECT_TRUE(cli.run({"analyze", "frequency", "-"}, "aab").out.startsWith("A: 2\nB: 1\nC: 0\n"));
}

// A file is read in chunks of 128 KiB: a character of two, three or four bytes that straddles
// a chunk's end at any offset comes through whole, and one cut short by the end is refused.
TEST(CliStreams, CharactersAcrossChunkEndsSurvive) {
    constexpr int kChunk = 1 << 17;
    CliRunner cli;
    const QString path = cli.configDir() + QStringLiteral("/text.txt");
    const auto decryptFile = [&](const QByteArray& text) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        return cli.run({"decrypt", "caesar", "-k", "0", path});
    };
    for (const QByteArray character :
         {QByteArray("\xC3\xA9"), QByteArray("\xE2\x82\xAC"), QByteArray("\xF0\x9F\x98\x80")}) {
        for (int shift = 1; shift <= 4; ++shift) {
            const QByteArray text = QByteArray(kChunk - shift, 'a') + character + "Zz" + character;
            const CliRun same = decryptFile(text);
            EXPECT_EQ(same.exitCode, 0);
            EXPECT_TRUE(same.out == text) << shift;
            const CliRun cut = decryptFile(QByteArray(kChunk - shift, 'a') + character.left(1));
            EXPECT_EQ(cut.exitCode, 1) << shift;
            EXPECT_TRUE(cut.err.contains("UTF-8"));
        }
    }
}

// The code comes first on standard input and the text after it, whether or not the cipher
// is still locked; a code on the command line would show in ps.
TEST(CliStreams, UnlockDashReadsTheCodeFromStandardInput) {
    const QByteArray input = testUnlockCode("caesar").toUtf8() + "\nHello";
    CliRunner fresh(CliRunner::Profile::Fresh);
    const CliRun first = fresh.run({"encrypt", "caesar", "-k", "3", "--unlock", "-"}, input);
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, "KHOO R");
    EXPECT_EQ(first.err, "Caesar Shift unlocked!\n");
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
        EXPECT_EQ(r.err, "Cannot write to standard output: No space left on device.\n")
            << c.args.join(' ').toStdString();
    }
}

} // namespace
