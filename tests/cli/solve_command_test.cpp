// SPDX-License-Identifier: GPL-3.0-or-later
// ciphendo-cli solve and analyze ioc | kasiski | key-lengths | language.
#include "cli/cli_runner.h"
#include "cli/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <csignal>

namespace {

// Abraham Lincoln, the Gettysburg Address (1863), public domain.
const QByteArray kPlain =
    "Four score and seven years ago our fathers brought forth on this continent, a new "
    "nation, conceived in Liberty, and dedicated to the proposition that all men are created "
    "equal. Now we are engaged in a great civil war, testing whether that nation, or any "
    "nation so conceived and so dedicated, can long endure. We are met on a great "
    "battle-field of that war.";

// Each row makes a round trip: kPlain is encrypted with a known key, solved without that key, then
// decrypted with the key the solver printed. The last step ties the two output parts together, so
// a right key above a wrong text fails as well.
TEST(CliSolve, PrintsTheKeyThenTheDecryption) {
    struct Row {
        const char* cipher;
        const char* key;
        bool preserve;
        // Null leaves the key unchecked. Otherwise it is the key in the solver's own spelling,
        // which can differ from the one used to encrypt: "lemon" comes back as "LEMON", and the
        // columnar "ZEBRAS" as the ranks of its letters, A=A, B=B, E=C, R=D, S=E, Z=F, hence
        // "FCBDAE".
        const char* expectedKey;
    };
    CliRunner cli;
    for (const Row& row :
         {Row{"caesar", "11", true, "11"}, Row{"caesar", "4", false, "4"},
          Row{"vigenere", "LEMON", true, "LEMON"}, Row{"vigenere", "lemon", false, "LEMON"},
          Row{"autokey", "QUEEN", false, "QUEEN"}, Row{"columnar", "ZEBRAS", false, "FCBDAE"},
          Row{"columnar", "ZEBRAS", true, "FCBDAE"},
          Row{"substitution", "QWERTYUIOPASDFGHJKLZXCVBNM", false, nullptr}}) {
        SCOPED_TRACE(std::string(row.cipher) + (row.preserve ? " -p" : ""));
        QStringList encrypt{"encrypt", row.cipher, "-k", row.key};
        if (row.preserve)
            encrypt << "-p";
        const CliRun cipher = cli.run(encrypt, kPlain);
        // A failed ASSERT leaves the whole test, not just this row, so the rows after it do not
        // run.
        ASSERT_EQ(cipher.exitCode, 0) << cipher.err.toStdString();

        // The solver is not told about -p, whichever way the text was encrypted; it has to tell
        // from the cipher text.
        const CliRun solved = cli.run({"solve", row.cipher, "-l", "en"}, cipher.out);
        ASSERT_EQ(solved.exitCode, 0) << solved.err.toStdString();
        const qsizetype newline = solved.out.indexOf('\n');
        // Rules out both -1 (no line break at all) and 0 (an empty key line) before the output is
        // cut at this position.
        ASSERT_GT(newline, 0);
        const QByteArray key = solved.out.left(newline);
        // The substitution row has no single right key: kPlain contains no J, K, X or Z, so the
        // four cipher letters left over can be shared among them in 24 ways that all decrypt the
        // text alike. The comparison with decrypt below still covers that row.
        if (row.expectedKey) {
            EXPECT_EQ(key, row.expectedKey);
        }
        // The rest is exactly what decrypt gives with that key, in preserve mode unless the
        // cipher text is letters-only (autokey refuses preserve mode), ended by a line break.
        QStringList decrypt{"decrypt", row.cipher, "-k", QString::fromUtf8(key)};
        if (row.preserve)
            decrypt << "-p";
        const CliRun plain = cli.run(decrypt, cipher.out);
        EXPECT_EQ(solved.out.mid(newline + 1),
                  plain.out.endsWith('\n') ? plain.out : plain.out + '\n');
        EXPECT_TRUE(solved.err.isEmpty()) << solved.err.toStdString();
    }
}

// A short cryptogram that keeps its word breaks breaks without a language, and --words shows
// the cipher text's own words, not a split of the letters.
TEST(CliSolve, ACryptogramWithItsWordBreaksShowsItsOwnWords) {
    CliRunner cli;
    // The literals are split after \xa4 and \xbc because a hex escape takes in every hex digit
    // that follows, and the next letters, "c" and "de", are hex digits too.
    const CliRun cipher =
        cli.run({"encrypt", "substitution", "-p", "-k", "MNBVCXZLKJHGFDSAPOIUYTREWQ"},
                QByteArray("Am Abend kam der B\xc3\xa4"
                           "cker mit seiner Tochter nach Hause, "
                           "m\xc3\xbc"
                           "de, aber sehr zufrieden."));
    ASSERT_EQ(cipher.exitCode, 0) << cipher.err.toStdString();
    const CliRun words = cli.run({"solve", "substitution", "--words"}, cipher.out);
    ASSERT_EQ(words.exitCode, 0) << words.err.toStdString();
    // The umlauts lie outside the 26 letters and drop out along with the punctuation, so "Bäcker"
    // becomes BCKER and "müde," becomes MDE. The leading line break pins the match to the whole
    // line below the key.
    EXPECT_TRUE(words.out.endsWith("\nAM ABEND KAM DER BCKER MIT SEINER TOCHTER NACH HAUSE MDE "
                                   "ABER SEHR ZUFRIEDEN\n"))
        << words.out.toStdString();
}

// Solves the same cipher text with and without --words and compares the two: the option may move
// spaces, but must change neither the key nor a single letter.
TEST(CliSolve, WordsSeparatesTheWordsOfALettersOnlyDecryption) {
    CliRunner cli;
    for (const char* cipherName : {"substitution", "vigenere"}) {
        SCOPED_TRACE(cipherName);
        // The QByteArray makes this a comparison of contents; two const char pointers would
        // compare addresses.
        const char* key =
            QByteArray(cipherName) == "vigenere" ? "LEMON" : "QWERTYUIOPASDFGHJKLZXCVBNM";
        const CliRun cipher = cli.run({"encrypt", cipherName, "-k", key}, kPlain);
        ASSERT_EQ(cipher.exitCode, 0) << cipher.err.toStdString();
        const CliRun exact = cli.run({"solve", cipherName, "-l", "en"}, cipher.out);
        const CliRun words = cli.run({"solve", cipherName, "-l", "en", "--words"}, cipher.out);
        ASSERT_EQ(words.exitCode, 0) << words.err.toStdString();
        const qsizetype newline = words.out.indexOf('\n');
        // The key line stays as it is; only the plain text gets its words back.
        EXPECT_EQ(words.out.left(newline), exact.out.left(exact.out.indexOf('\n')));
        const QByteArray spaced = words.out.mid(newline + 1);
        // "Fourscore" is one word in the dictionary too.
        EXPECT_TRUE(spaced.startsWith("FOURSCORE AND SEVEN YEARS AGO OUR FATHERS BROUGHT FORTH "
                                      "ON THIS CONTINENT A NEW NATION CONCEIVED IN LIBERTY"))
            << spaced.toStdString();
        EXPECT_FALSE(spaced.contains("  "));
        // Letters-only output has spaces of its own between its letter groups, so both texts lose
        // their spaces before they are compared. The final line break stays in both.
        QByteArray letters = spaced;
        letters.replace(' ', "");
        QByteArray exactLetters = exact.out.mid(exact.out.indexOf('\n') + 1);
        exactLetters.replace(' ', "");
        EXPECT_EQ(letters, exactLetters);
    }
    // A decryption that keeps the text's own spaces and punctuation already shows its words.
    const CliRun cipher = cli.run({"encrypt", "caesar", "-k", "3", "-p"}, kPlain);
    const CliRun words = cli.run({"solve", "caesar", "--words"}, cipher.out);
    ASSERT_EQ(words.exitCode, 0) << words.err.toStdString();
    // kPlain does not end in a line break, so the last one is the solver's own. Capitals, commas
    // and the hyphen all have to survive --words.
    EXPECT_EQ(words.out, "3\n" + kPlain + "\n");
}

// Random letters: every solver finds some best key, and none of them is an answer.
TEST(CliSolve, NoKeyThatReadsAsLanguageIsARefusal) {
    QByteArray noise;
    // The fixed start value gives the same 300 letters on every run, so a failure can be repeated.
    // Unsigned arithmetic wraps at 2^32 by definition.
    quint32 state = 12345;
    for (int i = 0; i < 300; ++i) {
        state = state * 1103515245u + 12345u;
        // Takes the high bits because the low ones of such a generator repeat after short periods.
        // The first step leaves 54236 after the shift, and 54236 % 26 is 0, so the noise starts
        // with 'A'.
        noise.append(static_cast<char>('A' + (state >> 16) % 26));
    }
    CliRunner cli;
    for (const char* cipher : {"caesar", "substitution", "vigenere", "columnar", "autokey"}) {
        SCOPED_TRACE(cipher);
        // Without -l the language named in the message is the program's choice, so the check below
        // stops just before it; with -l en the name must be English.
        const CliRun r = cli.run({"solve", cipher}, noise);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains("No key makes the text read as ")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("the best key found, ")) << r.err.toStdString();
        const CliRun english = cli.run({"solve", cipher, "-l", "en"}, noise);
        EXPECT_EQ(english.exitCode, 1);
        EXPECT_TRUE(english.out.isEmpty());
        EXPECT_TRUE(english.err.contains("read as English: the best key found, "))
            << english.err.toStdString();
        EXPECT_TRUE(english.err.contains(" needed.")) << english.err.toStdString();
    }
}

// The exercises shipped with the program are solved by the solver of their cipher.
TEST(CliSolve, ShippedExamplesAreSolved) {
    const struct {
        const char* file;
        const char* cipher;
        const char* key;
    } rows[] = {
        {"Caesar shift (Dickens).crypt", "caesar", "7"},
        {"Vigenere (Poe).crypt", "vigenere", "GOLDBUG"},
        {"Substitution (Austen).crypt", "substitution", nullptr},
    };
    CliRunner cli;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const CliRun r = cli.run({"solve", row.cipher, "--from-document", "cipher",
                                  QStringLiteral(CIPHENDO_EXAMPLES_DIR "/") + row.file});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        if (row.key) {
            // The line break makes this a match of the whole key line: "7" must not pass for a
            // longer number, nor GOLDBUG for the same word repeated.
            EXPECT_TRUE(r.out.startsWith(QByteArray(row.key) + '\n'))
                << r.out.left(40).toStdString();
        }
    }
}

// Status 1 is for a text that cannot be solved or analysed, 2 for a command line that is wrong
// whatever the text. Either way standard output stays empty and standard error says something.
TEST(CliSolve, RefusalsAndUsageErrors) {
    struct Row {
        QStringList args;
        QByteArray input;
        int exitCode;
    };
    CliRunner cli;
    for (const Row& row : {
             // The rows expecting 1 have valid arguments and a text with too few letters or none.
             // Those expecting 2 all get kPlain, a text long enough that only the arguments can be
             // at fault.
             Row{{"solve", "vigenere"}, "12345, !?", 1},
             Row{{"solve", "caesar"}, "", 1},
             Row{{"solve", "substitution"}, "ABCD EFGH", 1},
             Row{{"solve"}, kPlain, 2},
             Row{{"solve", "rot13"}, kPlain, 2},
             Row{{"solve", "caesar", "-l", "klingon"}, kPlain, 2},
             Row{{"solve", "caesar", "--key-length", "3"}, kPlain, 2},
             Row{{"solve", "vigenere", "--key-length", "zero"}, kPlain, 2},
             Row{{"solve", "vigenere", "--fix", "A........................."}, kPlain, 2},
             Row{{"solve", "substitution", "--fix", "AA"}, kPlain, 2},
             Row{{"solve", "caesar", "a", "b"}, kPlain, 2},
             Row{{"analyze", "ioc"}, "AB", 1},
             Row{{"analyze", "language", "--language", "en"}, kPlain, 2},
             Row{{"analyze", "kasiski", "--language", "xx"}, kPlain, 2},
         }) {
        const CliRun r = cli.run(row.args, row.input);
        EXPECT_EQ(r.exitCode, row.exitCode) << row.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << row.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << row.args.join(' ').toStdString();
    }
}

// The checks all look for the length of LEMON: each key-length analysis has to bring out 5 in its
// own way.
TEST(CliSolve, KeyLengthAndLanguageAnalyses) {
    CliRunner cli;
    const CliRun cipher = cli.run({"encrypt", "vigenere", "-k", "LEMON"}, kPlain);
    ASSERT_EQ(cipher.exitCode, 0);

    const CliRun ioc = cli.run({"analyze", "ioc", "--language", "en"}, cipher.out);
    ASSERT_EQ(ioc.exitCode, 0) << ioc.err.toStdString();
    // The checks go by line position, so a line added to or removed from the report shifts them:
    // five lines of general figures come first, and key length 5 is expected at index 9.
    const QList<QByteArray> iocLines = ioc.out.split('\n');
    EXPECT_TRUE(iocLines[0].startsWith("letters: "));
    EXPECT_TRUE(iocLines[1].startsWith("index of coincidence: 0.0"));
    EXPECT_TRUE(iocLines[2].startsWith("English: 0.06"));
    // 1/26, the chance that two letters drawn evenly from the alphabet are equal, rounded to five
    // places.
    EXPECT_EQ(iocLines[3], "random: 0.03846");
    EXPECT_TRUE(iocLines[4].startsWith("friedman key length: "));
    EXPECT_TRUE(iocLines[9].startsWith("key length 5: ")) << iocLines[9].toStdString();
    // Three spaces belong to "key length 5: " up to its first value; the other five each bring one
    // more value, as many as the key has letters.
    EXPECT_EQ(iocLines[9].count(' '), 3 + 5);

    const CliRun lengths = cli.run({"analyze", "key-lengths"}, cipher.out);
    ASSERT_EQ(lengths.exitCode, 0);
    const QList<QByteArray> lengthLines = lengths.out.split('\n');
    EXPECT_TRUE(lengthLines[0].startsWith("autocorrelation peaks: "));
    // The line right after the peaks has to be the true length, not merely one that is listed
    // somewhere.
    EXPECT_TRUE(lengthLines[1].startsWith("5: ")) << lengthLines[1].toStdString();

    const CliRun kasiski = cli.run({"analyze", "kasiski"}, cipher.out);
    ASSERT_EQ(kasiski.exitCode, 0);
    EXPECT_TRUE(kasiski.out.startsWith("repeat ")) << kasiski.out.toStdString();
    // Repeats that come from the same plain text under the same part of the key lie a multiple of
    // the key length apart, so 5 must turn up among the factors of their distances.
    EXPECT_TRUE(kasiski.out.contains("\nfactor 5: "));

    const CliRun language = cli.run({"analyze", "language"}, kPlain);
    ASSERT_EQ(language.exitCode, 0);
    // The score is on the one scale of every language: near 0 for the language's own text.
    ASSERT_TRUE(language.out.startsWith("en English: ")) << language.out.toStdString();
    // "en English: " is 12 characters long, so the number starts at index 12.
    const double score = language.out.split('\n')[0].mid(12).toDouble();
    EXPECT_GT(score, -3) << language.out.toStdString();
    EXPECT_EQ(language.out.count('\n'), 4);
}

TEST(CliSolve, IdentifyRanksTheCiphers) {
    CliRunner cli;
    const CliRun cipher = cli.run({"encrypt", "autokey", "-k", "QUEEN"}, kPlain);
    ASSERT_EQ(cipher.exitCode, 0);
    const CliRun r = cli.run({"analyze", "identify"}, cipher.out);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Trimming first removes the final line break, which would otherwise give split() an empty
    // seventh element.
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("autokey 1.00: index of coincidence "))
        << lines[0].toStdString();
    // QUEEN has five letters; the reason given must name that length, not just the cipher.
    EXPECT_TRUE(lines[0].contains("autokey signature: with a primer of 5 letters"));
    QStringList names;
    for (const QByteArray& line : lines)
        names << QString::fromLatin1(line.left(line.indexOf(' ')));
    // Sorted because only the first place is fixed: the test wants each cipher listed once, in
    // whatever order the others rank.
    names.sort();
    EXPECT_EQ(names,
              QStringList({"autokey", "caesar", "columnar", "plain", "substitution", "vigenere"}));
    EXPECT_TRUE(cli.run({"analyze", "identify"}, kPlain).out.startsWith("plain "));

    // Twelve letters are too few to rank: a matter of the text, so status 1, while the unknown
    // language below is a usage error with 2.
    const CliRun tooShort = cli.run({"analyze", "identify"}, "ATTACK AT DAWN");
    EXPECT_EQ(tooShort.exitCode, 1);
    EXPECT_TRUE(tooShort.out.isEmpty());
    EXPECT_EQ(cli.run({"analyze", "identify", "--language", "xx"}, kPlain).exitCode, 2);
}

TEST(CliSolve, CtrlCStopsCleanly) {
    CliRunner cli;
    const CliRun cipher =
        cli.run({"encrypt", "substitution", "-k", "QWERTYUIOPASDFGHJKLZXCVBNM"}, kPlain);
    ASSERT_EQ(cipher.exitCode, 0);
    // A cipher text long enough to keep the solver busy for many seconds.
    const QByteArray input = cipher.out.repeated(20000);
    // Started directly rather than through cli.run(), since the test has to act while the program
    // is still running.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the program at the runner's own profile, so it does not depend on the settings of
    // whoever runs the test.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), cli.configDir());
    process.setProcessEnvironment(env);
    // From a file: a pipe the test would have to keep filling while it waits.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write(input), input.size());
    // The program opens the file by name, so bytes still in this process's buffer would be missing
    // from its input.
    ASSERT_TRUE(file.flush());
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.ok());
    // Has to come before start(): the modifier runs in the child process, before the program
    // itself is loaded.
    terminal.becomeStandardErrorOf(process);
    process.start(QStringLiteral(CIPHENDO_CLI_PATH), {"solve", "substitution", file.fileName()});
    ASSERT_TRUE(process.waitForStarted());
    // Its progress line shows that the search is under way.
    ASSERT_TRUE(terminal.waitForOutput());
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(20000));
    // A program killed by the signal would give CrashExit; NormalExit shows that it handled SIGINT
    // and ended by itself.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // The shell's convention for an interrupted command: 128 plus 2, the number of SIGINT.
    EXPECT_EQ(process.exitCode(), 130);
    // Only standard error was moved to the terminal, so a key or half a solution printed on the
    // way out would show up here.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

} // namespace
