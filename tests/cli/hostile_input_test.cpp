// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs found by fuzzing the command line.
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {

// A byte order mark is a code unit like any other: Qt's decoder would drop it silently.
TEST(CliHostileInput, ByteOrderMarkSurvivesInTextAndArguments) {
    CliRunner cli;
    const QByteArray bom = "\xEF\xBB\xBF";
    const CliRun text = cli.run({"decrypt", "caesar", "-k", "0"}, bom + "abc");
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, bom + "abc");
    // The key box "<BOM>3" does not begin with a number: no shift can be read from it.
    const CliRun key =
        cli.run({"encrypt", "caesar", "-p", "-k", QChar(0xFEFF) + QString("3")}, "abc");
    EXPECT_EQ(key.exitCode, 1);
    EXPECT_TRUE(key.out.isEmpty());
    EXPECT_TRUE(key.err.contains("Caesar")) << key.err.toStdString();
}

} // namespace
