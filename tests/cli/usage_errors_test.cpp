// SPDX-License-Identifier: GPL-3.0-or-later
// Usage errors: one line that says what is wrong, then where the help is; exit status 2, and
// nothing read or written. Every option value is checked, not read as whatever it starts with.
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {

TEST(CliUsage, EveryBadCommandLineIsOneLineAndExitTwo) {
    const CliRunner cli;
    for (const QStringList& args : {
             QStringList{},
             QStringList{"bogus"},
             QStringList{"help", "bogus"},
             QStringList{"encrypt"},
             QStringList{"encrypt", "rot13"},
             QStringList{"decrypt", "caesar", "-k"},
             QStringList{"encrypt", "caesar", "--bogus"},
             // A count: decimal digits above 0, not the number something starts with.
             QStringList{"analyze", "vigenere-frequency", "--key-length", "-1"},
             QStringList{"analyze", "vigenere-frequency", "--key-length", "0"},
             QStringList{"analyze", "vigenere-frequency", "--key-length", "0x10"},
             QStringList{"analyze", "vigenere-frequency", "--key-length", "1e9"},
             QStringList{"analyze", "vigenere-frequency", "--key-length", "3 letters"},
             QStringList{"analyze", "vigenere-frequency", "--key-length", ""},
             QStringList{"analyze", "vigenere-frequency", "--key-length"},
             // Without its value the option took the file name.
             QStringList{"analyze", "vigenere-frequency", "--key-length", "text.txt"},
             QStringList{"solve", "vigenere", "--key-length", "1e9"},
             QStringList{"solve", "vigenere", "--key-length", "-3"},
             QStringList{"solve", "caesar", "-l", "la"},
             QStringList{"analyze", "frequency", "--from-document", "margin"},
             QStringList{"mod", "add", "1", "2", "-n"},
             QStringList{"mod", "bogus"},
         }) {
        const CliRun r = cli.run(args, "text");
        EXPECT_TRUE(isUsageError(r)) << args.join(' ').toStdString() << " exit " << r.exitCode
                                     << ": " << r.err.toStdString();
    }
}

// The modulus of text to numbers only warns in the dialog when the number is not below it;
// one of 0 or less can encrypt no number at all, and a script is told so.
TEST(CliUsage, TextNumbersRefuseAModulusOfZeroOrLess) {
    const CliRunner cli;
    for (const QStringList& args : {QStringList{"text-to-number", "abc", "-n", "-5"},
                                    QStringList{"number-to-text", "5", "-n", "0"}}) {
        const CliRun r = cli.run(QStringList{"mod"} + args);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, messageLines("Error: n must be positive"));
    }
    EXPECT_EQ(cli.run({"mod", "number-to-text", "5", "-n", "7"}).out, "F\n");
}

} // namespace
