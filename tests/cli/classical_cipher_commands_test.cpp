// SPDX-License-Identifier: GPL-3.0-or-later
// ciphendo-cli encrypt/decrypt with substitution, vigenere, columnar and autokey.
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {

TEST(CliClassicalCiphers, EncryptAndDecrypt) {
    struct Row {
        QStringList args;
        QByteArray input, output;
    };
    CliRunner cli;
    for (const Row& row : {
             Row{{"encrypt", "substitution", "-k", "QWERTYUIOPASDFGHJKLZXCVBNM", "-p"},
                 "Hello, Wörld\n",
                 "ITSSG, VöKSR\n"},
             Row{{"decrypt", "substitution", "-k", "qwertyuiopasdfghjklzxcvbnm"},
                 "ITSS GVGK SR",
                 "HELLOWORLD"},
             Row{{"encrypt", "vigenere", "-k", "LEMON"}, "attack at dawn", "LXFO PVEF RNHR "},
             Row{{"decrypt", "vigenere", "-k", "LEMON", "-p"},
                 "Lxfopv ef rnhr!",
                 "Attack at dawn!"},
             Row{{"decrypt", "columnar", "-k", "ZEBRAS"},
                 "evlneacdtkeseaqrofojdeecuwiree",
                 "wearediscoveredfleeatonceqkjeu"},
             // The unpadded form of the same key: the last row short, its columns read long.
             Row{{"decrypt", "columnar", "-k", "ZEBRAS", "--unpadded"},
                 "EVLNACDTESEAROFODEECWIREE",
                 "WEAREDISCOVEREDFLEEATONCE"},
             Row{{"encrypt", "columnar", "-k", "ZEBRAS", "--unpadded"},
                 "We are discovered, flee at once!",
                 "EVLNACDTESEAROFODEECWIREE"},
             Row{{"encrypt", "columnar", "-k", "BA", "--unpadded", "-p"}, "ab, c", "b a,c"},
             Row{{"encrypt", "autokey", "-k", "QUEENLY"}, "attack at dawn", "QNXE PVYT WTWP "},
             Row{{"decrypt", "autokey", "--key", "QUEENLY"}, "QNXE PVYT WTWP ", "ATTA CKAT DAWN "},
         }) {
        const CliRun r = cli.run(row.args, row.input);
        EXPECT_EQ(r.exitCode, 0) << row.args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, row.output) << row.args.join(' ').toStdString();
    }
}

const QByteArray kCaesarKey = "Error, expected a key with a number for a Caesar shift cipher: the "
                              "shift of each letter, such as 3.";

// A key that repeats letters encrypts as the workbench does, but says that two plain letters
// now share a cipher letter ("BROWN" would come back "AROWN").
TEST(CliClassicalCiphers, SubstitutionKeyThatRepeatsALetterWarns) {
    CliRunner cli;
    const CliRun r =
        cli.run({"encrypt", "substitution", "-k", "ABCDEFGHIJKLMNOPQRSTUVWXYA"}, "brown");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "BROW N");
    EXPECT_EQ(r.err, messageLines("Warning, the key repeats a letter: two plain letters now share "
                                  "a cipher letter, so the cipher text cannot be decrypted "
                                  "exactly."));
    EXPECT_TRUE(cli.run({"encrypt", "substitution", "-k", "BCDEFGHIJKLMNOPQRSTUVWXYZA"}, "brown")
                    .err.isEmpty());
}

TEST(CliClassicalCiphers, RefusalsExitOneWithTheMessageAloneOnStandardError) {
    struct Row {
        QStringList args;
        QByteArray message;
    };
    CliRunner cli;
    for (const Row& row : {
             Row{{"encrypt", "substitution", "-k", "ABC"},
                 "Error, expected a key with 26 letters for a substitution cipher."},
             Row{{"decrypt", "substitution", "-k", "ABC"}, "Key length too short"},
             Row{{"decrypt", "substitution", "-k", "AACDEFGHIJKLMNOPQRSTUVWXYZ"},
                 "Some letters did not have inverses"},
             Row{{"encrypt", "vigenere"},
                 "Error, expected a key with at least one letter for a Vigenere cipher."},
             Row{{"decrypt", "vigenere", "-k", "42", "-p"},
                 "Error, expected a key with at least one letter for a Vigenere cipher."},
             Row{{"encrypt", "columnar", "-k", ""},
                 "Error, expected a key with at least one letter for a columnar transposition "
                 "cipher."},
             Row{{"decrypt", "columnar", "-p"},
                 "Error, expected a key with at least one letter for a columnar transposition "
                 "cipher."},
             Row{{"encrypt", "autokey", "-k", "KEY", "-p"},
                 "Autokey currently does not support preservation of punctuation."},
             Row{{"decrypt", "autokey", "-k", "KEY", "--preserve"},
                 "Autokey currently does not support preservation of punctuation."},
             Row{{"decrypt", "autokey"},
                 "Error, expected a key with at least one letter for an autokey cipher."},
             Row{{"encrypt", "autokey", "-k", "123!!"},
                 "Error, expected a key with at least one letter for an autokey cipher."},
             // Shift 0 would hand out the plain text as the cipher text.
             Row{{"encrypt", "caesar", "-k", "C"}, kCaesarKey},
             Row{{"encrypt", "caesar", "--key=x", "-p"}, kCaesarKey},
             Row{{"decrypt", "caesar", "-k", "abc"}, kCaesarKey},
         }) {
        const CliRun r = cli.run(row.args, "Some text");
        EXPECT_EQ(r.exitCode, 1) << row.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << row.args.join(' ').toStdString();
        EXPECT_EQ(r.err, messageLines(row.message));
    }
}

TEST(CliClassicalCiphers, UnpaddedIsForColumnarOnly) {
    CliRunner cli;
    for (const QStringList& args : {QStringList{"decrypt", "vigenere", "-k", "A", "--unpadded"},
                                    QStringList{"encrypt", "caesar", "-k", "3", "--unpadded"}}) {
        const CliRun r = cli.run(args, "Some text");
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(CliClassicalCiphers, ColumnarPaddingIsTheSameSequenceInEveryProcess) {
    // Within one process the sequence continues from press to press; each process starts it
    // afresh, so two runs give the same letters.
    CliRunner cli;
    const QStringList args{"encrypt", "columnar", "-k", "ZEBRAS"};
    const CliRun first = cli.run(args, "WE ARE DISCOVERED");
    const CliRun second = cli.run(args, "WE ARE DISCOVERED");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, "EVHACDESEROPDEQWIR");
    EXPECT_EQ(second.out, first.out);
    // A one-letter key pads nothing, a long one shows the sequence itself.
    EXPECT_EQ(cli.run({"encrypt", "columnar", "-k", "ABCDEFGHIJK"}, "x").out, "XPHQGHUMEAY");
    // Letters-only mode keeps the ASCII letters, upper-cased, whatever else the UTF-8 holds,
    // and refuses what is not UTF-8.
    EXPECT_EQ(cli.run({"encrypt", "columnar", "-k", "BA"}, "Grüße, naïve café!\n").out,
              "RNVCFGEAEA");
    const CliRun bad = cli.run({"encrypt", "columnar", "-k", "BA"}, "ab\xFF"
                                                                    "cd");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.out.isEmpty());
}

// The cipher moves UTF-16 units. Under the key BA the text makes the rows "a, first half" and
// "second half, b", and reading column A first pulls the halves apart. The b stands in a literal
// of its own because it would otherwise be read as part of the hex escape before it.
TEST(CliClassicalCiphers, ColumnarThatSplitsACharacterIsRefused) {
    CliRunner cli;
    // The emoji's two halves land in different columns; UTF-8 cannot carry either alone.
    const CliRun split = cli.run({"encrypt", "columnar", "-p", "-k", "BA"}, "a\xF0\x9F\x98\x80"
                                                                            "b");
    EXPECT_EQ(split.exitCode, 1);
    EXPECT_TRUE(split.out.isEmpty());
    EXPECT_TRUE(split.err.contains("U+FFFF")) << split.err.toStdString();
    // In a single row whose columns are read in place, the pair stays whole.
    const CliRun kept = cli.run({"encrypt", "columnar", "-p", "-k", "ABC"}, "\xF0\x9F\x98\x80");
    ASSERT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    // The two halves fill two of the three columns, and the third gets P, the first letter of the
    // padding sequence.
    EXPECT_EQ(kept.out, "\xF0\x9F\x98\x80P");
}

} // namespace
