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
