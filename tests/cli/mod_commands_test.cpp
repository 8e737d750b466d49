// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {

struct ModRow {
    QStringList args;
    int exitCode;
    QByteArray out, err;
};

TEST(CliMod, LiveSectionsGiveTheDialogsResults) {
    CliRunner cli;
    const QList<ModRow> rows = {
        {{"add", "12", "5", "-n", "7"}, 0, "3\n", ""},
        {{"add", "100", "1", "--modulus", "7"}, 0, "3\n", ""},
        {{"mul", "-3", "5", "-n", "7"}, 0, "6\n", ""}, // negative operands: a number, not an option
        {{"pow", "2", "10", "-n", "1000"}, 0, "24\n", ""},
        {{"inv", "3", "-n", "7"}, 0, "5\n", ""},
        {{"inv", "-n", "8", "4"}, 0, "0\n", ""}, // no inverse
        {{"add", "007", "0", "--modulus=10"}, 0, "7\n", ""},
        {{"add", "1", "2"}, 0, "\n", ""},           // no -n: an empty modulus box
        {{"mul", "", "2", "-n", "7"}, 0, "\n", ""}, // "" is an empty box
        {{"add", "1", "2", "-n", "0"}, 1, "", "Error: n must be positive\n"},
        {{"inv", "3", "-n", "-7"}, 1, "", "Error: n must be positive\n"},
        {{"pow", "2", "1x", "-n", "7"}, 1, "", "Error: not a decimal number\n"},
    };
    for (const ModRow& row : rows) {
        SCOPED_TRACE(row.args.join(' ').toStdString());
        const CliRun run = cli.run(QStringList{"mod"} + row.args);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.out, row.out);
        EXPECT_EQ(run.err, row.err);
    }
}

TEST(CliMod, UsageErrorsExitTwo) {
    CliRunner cli;
    for (const QStringList& args : {QStringList{"mod"},
                                    {"mod", "frobnicate"},
                                    {"mod", "add", "1"},
                                    {"mod", "inv", "1", "2"},
                                    {"mod", "add", "1", "2", "-n"},
                                    {"mod", "add", "1", "2", "-x", "3"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = cli.run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("Usage:"));
    }
}

} // namespace
