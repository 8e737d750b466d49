// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {

// Runs encrypt and decrypt with the Caesar cipher through CliRunner, fed from standard input or a
// named file, and compares the exact output. Wrong usage must exit with 2, and invalid or missing
// input with 1, with nothing on standard output.
TEST(CliCipher, CaesarEncryptsStandardInputExactly) {
    CliRunner cli;
    // Without -p only the letters stay, as capitals in groups of four: HELLOWORLD moved by 3 is
    // KHOORZRUOG, two full groups and a rest of two.
    const CliRun letters = cli.run({"encrypt", "caesar", "-k", "3"}, "Hello, World");
    EXPECT_EQ(letters.exitCode, 0);
    EXPECT_EQ(letters.out, "KHOO RZRU OG"); // no newline added
    // The -1 has to be taken as the key's value, not as an option; A moved back by one wraps to Z.
    const CliRun kept = cli.run({"encrypt", "caesar", "--key", "-1", "-p"}, "Abc, xyz\n");
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    EXPECT_EQ(kept.out, "Zab, wxy\n");
}

TEST(CliCipher, CaesarDecryptRoundTripsUtf8) {
    CliRunner cli;
    const QByteArray plain = "Grüße, Ελλάδα!\r\nZebra";
    // A key of 29 is past the 26 letters, so the shift has to wrap round. With -p the case, the
    // blanks and letters such as ü are kept, without which the plain text could not come back.
    const CliRun enc = cli.run({"encrypt", "caesar", "-k", "29", "-p"}, plain);
    ASSERT_EQ(enc.exitCode, 0);
    const CliRun dec = cli.run({"decrypt", "caesar", "-k", "29"}, enc.out);
    EXPECT_EQ(dec.exitCode, 0);
    EXPECT_EQ(dec.out, plain);
}

TEST(CliCipher, ReadsFileArgument) {
    CliRunner cli;
    const QString path = cli.configDir() + "/plain.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abcd");
    file.close();
    // A full group of four is followed by a space even at the end of the text, so the last blank
    // is part of the expected output.
    EXPECT_EQ(cli.run({"encrypt", "caesar", "-k", "1", path}).out, "BCDE ");
}

TEST(CliCipher, UsageErrorsExitTwo) {
    CliRunner cli;
    for (const QStringList& args :
         {QStringList{}, QStringList{"encrypt"}, QStringList{"encrypt", "rot13"},
          QStringList{"encrypt", "caesar", "--bogus"}, QStringList{"frobnicate"},
          QStringList{"decrypt", "caesar", "a", "b"}}) {
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
}

TEST(CliCipher, InvalidUtf8InputIsRefusedWithMessage) {
    CliRunner cli;
    // The bytes FF and FE occur nowhere in valid UTF-8, so the input is wrong whatever stands
    // around them.
    const CliRun r = cli.run({"encrypt", "caesar"}, QByteArray("ab\xff\xfe", 4));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("UTF-8"));
}

TEST(CliCipher, MissingFileIsRefused) {
    CliRunner cli;
    const CliRun r = cli.run({"encrypt", "caesar", "/nonexistent/plain.txt"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
}

} // namespace
