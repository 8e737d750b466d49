// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that once hung, crashed or "succeeded" with nothing: named pipes, closed standard
// streams, endless code lines and texts too short to guess a language from.
#include "cli/cli_runner.h"
#include "support/test_unlock_codes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// A named pipe with no writer would block open() for ever; each way of naming a file refuses
// it at once. The runner's wait bounds the test if one of them blocks.
TEST(CliRefusedInput, NamedPipesAreRefusedAtOnce) {
    CliRunner cli;
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QStringList& args : {
             QStringList{"decrypt", "caesar", "-k", "3", fifo},
             QStringList{"analyze", "frequency", fifo},
             QStringList{"analyze", "ioc", fifo},
             QStringList{"solve", "caesar", fifo},
             QStringList{"decrypt", "caesar", "-k", "3", "--from-document", "cipher", fifo},
             QStringList{"mod", "add", "@" + fifo, "1"},
         }) {
        const CliRun r = cli.run(args);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("ciphendo-cli: Cannot open " + fifo.toUtf8()))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("named pipe")) << r.err.toStdString();
    }
    // "-" is still standard input, whatever it is.
    EXPECT_EQ(cli.run({"decrypt", "caesar", "-k", "3", "-"}, "Khoor").out, "Hello");
}

// A closed descriptor would be taken by the first file opened (Qt's event loop opens one at
// once): output then vanished into it with exit status 0, and input came from it.
TEST(CliRefusedInput, ClosedStandardStreamsAreNoticed) {
    CliRunner noOutput;
    noOutput.closedDescriptors = {1};
    for (const QStringList& args :
         {QStringList{"encrypt", "caesar", "-k", "3"}, QStringList{"mod", "add", "12345", "678"},
          QStringList{"locks"}}) {
        const CliRun r = noOutput.run(args, "Hello");
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_EQ(r.err, messageLines("Cannot write to standard output: Bad file descriptor."));
    }
    CliRunner noInput;
    noInput.closedDescriptors = {0};
    for (const QStringList& args :
         {QStringList{"encrypt", "caesar", "-k", "3"},
          QStringList{"analyze", "frequency", "--from-document", "cipher"},
          QStringList{"unlock", "caesar"}}) {
        const CliRun r = noInput.run(args);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("ciphendo-cli: Cannot ")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("standard input: Bad file descriptor")) << r.err.toStdString();
    }
    // A command that reads no input does not care; nor does one without standard error.
    EXPECT_EQ(noInput.run({"mod", "add", "2", "3"}).out, "5\n");
    CliRunner noErrors;
    noErrors.closedDescriptors = {2};
    const CliRun quiet = noErrors.run({"encrypt", "caesar", "-k", "C"}, "Hello");
    EXPECT_EQ(quiet.exitCode, 1);
    EXPECT_TRUE(quiet.out.isEmpty());
    EXPECT_EQ(noErrors.run({"encrypt", "caesar", "-k", "1"}, "Hello").out, "IFMM P");
}

// A code is one line of a few hundred letters at most: a line without end is refused once it
// is longer than any code, rather than read for ever; the text after a code's line is kept.
TEST(CliRefusedInput, CodeLinesAreReadToABound) {
    CliRunner cli(CliRunner::Profile::Fresh);
    const QByteArray endless(1 << 20, 'x');
    for (const QStringList& args :
         {QStringList{"unlock", "caesar"}, QStringList{"encrypt", "caesar", "--unlock", "-"}}) {
        const CliRun r = cli.run(args, endless);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, messageLines("The code on standard input is longer than 1024 bytes: a "
                                      "code is one line."));
    }
    // The code and a long text behind it arrive in one read; the text comes through whole.
    const QByteArray text(300'000, 'a');
    const CliRun both = cli.run({"encrypt", "caesar", "-k", "1", "-p", "--unlock", "-"},
                                testUnlockCode("caesar").toUtf8() + "\r\n" + text);
    EXPECT_EQ(both.exitCode, 0) << both.err.toStdString();
    EXPECT_TRUE(both.out == QByteArray(text.size(), 'b'));
}

// A text that fits in the first block is checked whole before any of it is written, however
// the pipe hands it over (here in pieces of the pipe's size): a refusal writes nothing.
TEST(CliRefusedInput, InvalidUtf8InTheFirstBlockWritesNothing) {
    CliRunner cli;
    const QByteArray text = QByteArray(100'000, 'a') + "\xFF";
    for (const QStringList& args : {QStringList{"decrypt", "caesar", "-k", "3"},
                                    QStringList{"encrypt", "vigenere", "-k", "key", "-p"},
                                    QStringList{"encrypt", "caesar", "-k", "1"}}) {
        const CliRun r = cli.run(args, text);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ').toStdString() << ": " << r.out.size();
        EXPECT_EQ(r.err, messageLines("The input is not valid UTF-8 text."));
    }
}

// Answers that scripts read on standard output stay English in every locale; messages on
// standard error are the user's language.
TEST(CliRefusedInput, AnswersOnStandardOutputStayEnglish) {
    CliRunner cli(CliRunner::Profile::Fresh);
    cli.extraEnvironment.insert("LANGUAGE", "de");
    cli.extraEnvironment.insert("LC_ALL", "C.UTF-8");
    const CliRun unlocked =
        cli.run({"unlock", "autokey"}, testUnlockCode("autokey").toUtf8() + "\n");
    EXPECT_EQ(unlocked.exitCode, 0) << unlocked.err.toStdString();
    EXPECT_EQ(unlocked.out, "Autokey unlocked!\n");
    EXPECT_EQ(cli.run({"mod", "is-prime", "-n", "7"}).out, "This number is prime.\n");
    const CliRun wrong = cli.run({"unlock", "caesar"}, "nope\n");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.err, messageLines("Incorrect code")) << "not translated";
}

// Enough letters for the key-length analyses but few for a language guess: the analyses
// still run (they ended in a crash).
TEST(CliRefusedInput, TextsTooShortToGuessTheLanguageAreAnalysed) {
    CliRunner cli;
    for (const char* mode : {"ioc", "kasiski", "key-lengths"}) {
        for (const QByteArray& text : {QByteArray("THEQUICKBROWNFO"), QByteArray(12, 'Q'),
                                       QByteArray("ABCDEFGHIJKLMNOPQRS")}) {
            const CliRun r = cli.run({"analyze", mode}, text);
            EXPECT_EQ(r.exitCode, 0) << mode << " " << text.toStdString() << r.err.toStdString();
        }
    }
    const QByteArray ioc = cli.run({"analyze", "ioc"}, "THEQUICKBROWNFO").out;
    EXPECT_TRUE(ioc.startsWith("letters: 15\nindex of coincidence: ")) << ioc.toStdString();
}

} // namespace
