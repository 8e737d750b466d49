// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// One call and its expected result. args leaves out the leading "mod", and err holds the bare
// message, which expectRows passes through messageLines before comparing.
struct ModRow {
    QStringList args;
    int exitCode;
    QByteArray out, err;
};

// Each row's exit status and exactly what it writes to standard output and error.
void expectRows(const CliRunner& cli, const QList<ModRow>& rows) {
    // Output is compared exactly, line break included, and the trace names the arguments of a
    // failing row. The checks are EXPECTs, so one bad row does not hide the ones after it.
    for (const ModRow& row : rows) {
        SCOPED_TRACE(row.args.join(' ').toStdString());
        const CliRun run = cli.run(QStringList{"mod"} + row.args);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.out, row.out);
        EXPECT_EQ(run.err, messageLines(row.err));
    }
}

TEST(CliMod, LiveSectionsGiveTheDialogsResults) {
    CliRunner cli;
    // Results lie from 0 to n - 1: 12 + 5 = 17 leaves 3, and -3 * 5 = -15 becomes 6 after adding
    // 21. 2^10 = 1024 leaves 24 modulo 1000, and 3 * 5 = 15 leaves 1 modulo 7, so 5 is the inverse
    // of 3. 4 and 8 share a factor, which is answered with 0 and not with an error. Options may
    // stand before or between the numbers.
    const QList<ModRow> rows = {
        {{"add", "12", "5", "-n", "7"}, 0, "3\n", ""},
        {{"add", "100", "1", "--modulus", "7"}, 0, "3\n", ""},
        {{"mul", "-3", "5", "-n", "7"}, 0, "6\n", ""}, // negative operands: a number, not an option
        {{"pow", "2", "10", "-n", "1000"}, 0, "24\n", ""},
        {{"inv", "3", "-n", "7"}, 0, "5\n", ""},
        {{"inv", "-n", "8", "4"}, 0, "0\n", ""}, // no inverse
        {{"add", "007", "0", "--modulus=10"}, 0, "7\n", ""},
        {{"add", "1", "2", "-n", ""}, 0, "\n", ""}, // -n "": an empty modulus box
        {{"mul", "", "2", "-n", "7"}, 0, "\n", ""}, // "" is an empty box
        {{"add", "1", "2", "-n", "0"}, 1, "", "Error: n must be positive\n"},
        {{"inv", "3", "-n", "-7"}, 1, "", "Error: n must be positive\n"},
        {{"pow", "2", "1x", "-n", "7"}, 1, "", "Error: not a decimal number\n"},
    };
    expectRows(cli, rows);
}

TEST(CliMod, IntegerOperationsPrintTheirAnswerOnOneLine) {
    CliRunner cli;
    // egcd prints the divisor and then the two factors: 240 * -9 + 46 * 47 = 2. The order of 3 is
    // half of 1000000006. The next-prime row starts just below 2^64 and ends just above it, so
    // 64-bit arithmetic would fail; its input is itself prime, and the answer must still be
    // larger. The smallest safe prime is 5, binary 101, which is why two bits are refused.
    const QList<ModRow> rows = {
        {{"add", "1", "2"}, 0, "3\n", ""}, // no -n: plain integers
        {{"mul", "-3", "5"}, 0, "-15\n", ""},
        {{"pow", "2", "100"}, 0, "1267650600228229401496703205376\n", ""},
        {{"pow", "2", "-1"}, 1, "", "Error: a negative exponent gives no integer power\n"},
        {{"sub", "3", "10"}, 0, "-7\n", ""},
        {{"sub", "3", "10", "-n", "7"}, 0, "0\n", ""},
        {{"gcd", "-12", "18"}, 0, "6\n", ""},
        {{"egcd", "240", "46"}, 0, "2 -9 47\n", ""},
        {{"order", "3", "-n", "1000000007"}, 0, "500000003\n", ""},
        {{"order", "2", "-n", "8"},
         1,
         "",
         "Error: x and n have a common factor, so x has no order\n"},
        {{"factor", "360"}, 0, "2 2 2 3 3 5\n", ""},
        {{"factor", "1"}, 0, "\n", ""},
        {{"next-prime", "18446744073709551557"}, 0, "18446744073709551629\n", ""},
        {{"make-safe-prime", "2"},
         1,
         "",
         "The number of bits of a safe prime must be from 3 to 4096.\n"},
    };
    expectRows(cli, rows);
    // A prime drawn at random cannot stand in a table of fixed results, so its properties are
    // tested with the other subcommands.
    const CliRun safe = cli.run({"mod", "make-safe-prime", "128"});
    ASSERT_EQ(safe.exitCode, 0);
    const QString p = QString::fromLatin1(safe.out.trimmed());
    EXPECT_EQ(cli.run({"mod", "is-prime", "-n", p}).out, "This number is prime.\n");
    // Holds p - 1. For a safe prime its half is prime too, so factor must print exactly two
    // numbers, the first of them 2: for p = 23 that would be "2 11". One space in the output means
    // two factors.
    const CliRun q = cli.run({"mod", "sub", p, "1"});
    const CliRun half = cli.run({"mod", "factor", QString::fromLatin1(q.out.trimmed())});
    EXPECT_TRUE(half.out.startsWith("2 ") && half.out.count(' ') == 1) << half.out.toStdString();
}

TEST(CliMod, NumbersComeFromFilesAndStandardInputBeyondTheArgumentLimit) {
    CliRunner cli;
    QTemporaryDir dir;
    // 200,000 digits: more than one argument may hold.
    const QByteArray nines(200000, '9');
    QFile file(dir.filePath("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The line break after the digits is deliberate: a number in a file must be read without it.
    file.write(nines + "\n");
    // Closing flushes the buffered digits, which the command has to find when it opens the file by
    // name.
    file.close();
    const QString at = "@" + file.fileName();
    // 200,000 nines plus 1 carry through every digit and give a 1 followed by 200,000 zeros, so a
    // single digit lost in reading would show. Modulo 1000 the same sum is 0.
    EXPECT_EQ(cli.run({"mod", "add", at, "1"}).out, "1" + QByteArray(200000, '0') + "\n");
    EXPECT_EQ(cli.run({"mod", "add", at, "1", "-n", "1000"}).out, "0\n");
    // Standard input can supply the modulus as well as an operand, and blanks around the number
    // are ignored, as the gcd call shows.
    EXPECT_EQ(cli.run({"mod", "pow", "2", "10", "-n", "-"}, "1000\n").out, "24\n");
    EXPECT_EQ(cli.run({"mod", "gcd", "-", "12"}, " 18 ").out, "6\n");

    // Standard input can be read only once, so naming it for both operands is a usage error. A
    // file that cannot be opened is a failure of the run instead, exit 1.
    const CliRun twice = cli.run({"mod", "add", "-", "-"}, "1");
    EXPECT_EQ(twice.exitCode, 2);
    const CliRun missing = cli.run({"mod", "add", "@" + dir.filePath("none"), "1"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.startsWith("ciphendo-cli: Cannot open")) << missing.err.toStdString();
}

TEST(CliMod, UsageErrorsExitTwo) {
    CliRunner cli;
    // Covers an absent or unknown subcommand, too few or too many operands, an option without its
    // value and an unknown option. The last row is the reverse of those above it: gcd takes no
    // modulus, and -n must be refused there, not ignored.
    for (const QStringList& args : {QStringList{"mod"},
                                    {"mod", "frobnicate"},
                                    {"mod", "add", "1"},
                                    {"mod", "inv", "1", "2"},
                                    {"mod", "add", "1", "2", "-n"},
                                    {"mod", "add", "1", "2", "-x", "3"},
                                    // A modular operation without its modulus.
                                    {"mod", "inv", "3"},
                                    {"mod", "order", "3"},
                                    {"mod", "is-prime"},
                                    {"mod", "is-generator", "3"},
                                    {"mod", "find-exponent", "3", "6"},
                                    {"mod", "gcd", "3", "6", "-n", "7"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = cli.run(args);
        EXPECT_TRUE(isUsageError(run)) << run.exitCode << " " << run.err.toStdString();
    }
}

} // namespace
