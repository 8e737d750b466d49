// SPDX-License-Identifier: GPL-3.0-or-later
// ciphendo-cli analyze: the analysis box's reports on standard output.
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {

// Feeds short texts to the real program through CliRunner and compares what comes back, so the
// expected strings fix the layout of the reports as well as their counts. A finished report exits
// 0, a key length too large to serve exits 1, and a malformed command line exits 2. The 26 bare
// newlines built here are the key-position report when no key length is given: a line for each
// letter, with no cells on it.
QByteArray emptyRows() {
    return QByteArray(26, '\n');
}

TEST(CliAnalyze, WritesTheReportExactly) {
    struct Row {
        QStringList args;
        QByteArray input, output;
    };
    // A row has one cell per key position, each closed by a tab. In ABCABC with length 3, A stands
    // at 0 and 3, both column 0, so its row reads 2, 0, 0.
    QByteArray vigenere3 = "A: 2\tA: 0\tA: 0\t\nB: 0\tB: 2\tB: 0\t\nC: 0\tC: 0\tC: 2\t\n";
    for (char letter = 'D'; letter <= 'Z'; ++letter)
        vigenere3 += QByteArray("X: 0\tX: 0\tX: 0\t\n").replace('X', letter);
    CliRunner cli;
    // Autocorrelation drops spaces, keeps line breaks and wraps round: "AB AB" becomes ABAB, which
    // at shift 2 agrees in all 4 places.
    for (const Row& row : {
             Row{{"analyze", "digraphs"}, "abAB", "AB: 2\nBA: 1\n"},
             Row{{"analyze", "digraphs"}, "\xc3\xa9", ""},
             Row{{"analyze", "autocorrelation"}, "AB AB", "shift: correlation\n1: 0\n2: 4\n3: 0\n"},
             Row{{"analyze", "autocorrelation"},
                 "A\r\nB\r\n",
                 "shift: correlation\n1: 0\n2: 0\n3: 4\n4: 0\n5: 0\n"},
             Row{{"analyze", "vigenere-frequency", "--key-length", "3"}, "ABCABC", vigenere3},
             Row{{"analyze", "vigenere-frequency"}, "ABCABC", emptyRows()},
         }) {
        const CliRun r = cli.run(row.args, row.input);
        EXPECT_EQ(r.exitCode, 0) << row.args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, row.output) << row.args.join(' ').toStdString();
    }
    const CliRun frequency = cli.run({"analyze", "frequency"}, "Hello");
    EXPECT_TRUE(frequency.out.startsWith("A: 0\nB: 0\nC: 0\nD: 0\nE: 1\n"));
    EXPECT_EQ(frequency.out.count('\n'), 26);
    EXPECT_TRUE(frequency.out.endsWith("Z: 0\n"));
}

TEST(CliAnalyze, ReadsAFile) {
    CliRunner cli;
    const QString path = cli.configDir() + "/cipher.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ZZ");
    // Closing flushes the bytes to disk before the other process opens the file.
    file.close();
    EXPECT_EQ(cli.run({"analyze", "digraphs", path}).out, "ZZ: 1\n");
}

TEST(CliAnalyze, AbsurdKeyLengthIsRefused) {
    CliRunner cli;
    const CliRun r = cli.run({"analyze", "vigenere-frequency", "--key-length", "2147483647"}, "A");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, messageLines("Out of memory."));
}

TEST(CliAnalyze, UsageErrorsExitTwo) {
    CliRunner cli;
    for (const QStringList& args : {QStringList{"analyze"}, QStringList{"analyze", "entropy"},
                                    QStringList{"analyze", "frequency", "--key-length", "3"},
                                    QStringList{"analyze", "digraphs", "a", "b"},
                                    QStringList{"analyze", "vigenere-frequency", "--key-length"}}) {
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
}

} // namespace
