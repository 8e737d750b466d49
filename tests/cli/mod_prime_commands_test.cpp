// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"
#include "cli/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

namespace {

// Runs the program's `mod` subcommands as a user would and checks what comes back: the exit code
// and the exact bytes on both output streams. Fixed questions sit in a table that one loop feeds
// to CliRunner, while the prime generator, whose answer differs from run to run, is checked by
// handing its output back to `is-prime`. The interrupt cases start the program through QProcess
// instead, because they need its process id while it is still working.
struct Row {
    QStringList args;
    int exitCode;
    QByteArray out, err;
};

TEST(CliModPrimes, AnswersResultsAndMessagesGoWhereTheyBelong) {
    CliRunner cli;
    const QList<Row> rows = {
        {{"is-prime", "-n", "2"}, 0, "This number is prime.\n", ""},
        {{"is-prime", "-n", "561"}, 0, "This number is NOT prime.\n", ""},
        {{"is-prime", "-n", ""}, 1, "", "This is not a positive integer > 1.\n"},
        {{"make-prime", ""}, 1, "", "You must specify the number of bits.\n"},
        {{"make-prime", "1"}, 1, "", "The number of bits must be from 2 to 16384.\n"},
        {{"is-generator", "3", "-n", "7"}, 0, "This number is a generator.\n", ""},
        {{"is-generator", "2", "-n", "7"}, 0, "This number is NOT a generator.\n", ""},
        {{"is-generator", "-n", "11"},
         0,
         "This number is a generator.\n",
         "No integer selected, using x = 2.\n"},
        {{"is-generator", "2", "-n", "9"}, 1, "", "Error, the modulus is not prime\n"},
        {{"is-generator", "2", "-n", ""}, 1, "", "Error, you didn't select a number\n"},
        {{"find-exponent", "3", "6", "-n", "7"}, 0, "3\n", ""},
        {{"find-exponent", "2", "1", "-n", "7"}, 0, "3\n", ""},
        {{"find-exponent", "3", "1", "-n", "7"},
         1,
         "",
         "Couldn't find a solution!  Are you sure the modulus is prime and x is a generator?\n"},
        // p - 1 = 2^3 * 29 * q with q of 64 bits, far past rho: index calculus answers, and
        // x = 9, of order (p - 1) / 2, never reaches the odd power y (answers from PARI/GP).
        {{"find-exponent", "3", "542181344212606298855", "-n", "3146860954751802242489"},
         0,
         "138431616973794865117\n",
         ""},
        {{"find-exponent", "9", "542181344212606298855", "-n", "3146860954751802242489"},
         1,
         "",
         "Couldn't find a solution!  Are you sure the modulus is prime and x is a generator?\n"},
        {{"find-exponent", "3", "6", "-n", ""}, 1, "", "Error, you didn't select a modulus\n"},
        {{"find-exponent", "", "6", "-n", "7"}, 1, "", "No generator selected.\n"},
        {{"text-to-number", "A-B C!"}, 0, "1378\n", ""},
        {{"text-to-number", "ABC", "-n", "1000"},
         0,
         "1378\n",
         "Warning, the output number is larger than your modulus can encrypt.\n"},
        {{"text-to-number", "123"}, 1, "", "No text to convert.\n"},
        {{"number-to-text", "5", "-n", "1000000007"}, 0, "FAAAAAAA\n", ""},
        {{"number-to-text", "1378", "-n", "100"},
         0,
         "ABC\n",
         "Warning, the input number is larger than your modulus can encrypt.\n"},
        {{"number-to-text", ""}, 1, "", "No number to convert.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.join(' ').toStdString());
        const CliRun run = cli.run(QStringList{"mod"} + row.args);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.out, row.out);
        EXPECT_EQ(run.err, messageLines(row.err));
    }
}

TEST(CliModPrimes, MakePrimeWritesAPrimeOfExactlyTheBits) {
    CliRunner cli;
    const CliRun run = cli.run({"mod", "make-prime", "200"});
    // The rest needs a number to work on, so a failed run ends the test here.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The line end has to go before the number can serve as an argument; the last check looks at
    // the untrimmed output for it.
    const QByteArray number = run.out.trimmed();
    const CliRun check = cli.run({"mod", "is-prime", "-n", QString::fromLatin1(number)});
    EXPECT_EQ(check.out, "This number is prime.\n");
    // 200 bits: from 2^199 (60 digits) to 2^200 - 1 (61 digits).
    EXPECT_GE(number.size(), 60);
    EXPECT_LE(number.size(), 61);
    EXPECT_TRUE(run.out.endsWith('\n'));
}

// The name becomes part of a GoogleTest test name, so it must be unique in the list and hold only
// letters, digits and underscores: make_prime, not make-prime.
struct LongCommand {
    const char* name;
    QStringList args;
};
// Its name in CTest's list, not a dump of the strings' bytes.
void PrintTo(const LongCommand& c, std::ostream* os) {
    *os << c.name;
}

class CliModCtrlC : public testing::TestWithParam<LongCommand> {};

// Ctrl+C once the work shows its progress (on a terminal) ends it with the interrupted status
// and no answer.
TEST_P(CliModCtrlC, StopsLongWorkCleanly) {
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.ok());
    QProcess process;
    terminal.becomeStandardErrorOf(process);
    process.start(QStringLiteral(CIPHENDO_CLI_PATH), GetParam().args);
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(terminal.waitForOutput());
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

// A 20,000-digit power of a 20,000-digit modulus runs for minutes.
const QString kLongNumber = QString(20000, u'7');
// The 1 appended to the modulus makes it odd and longer than the base, so the base is already
// reduced.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliModCtrlC,
    testing::Values(LongCommand{"make_prime", {"mod", "make-prime", "16384"}},
                    LongCommand{"pow",
                                {"mod", "pow", kLongNumber, kLongNumber, "-n", kLongNumber + "1"}},
                    LongCommand{"make_safe_prime", {"mod", "make-safe-prime", "4096"}},
                    LongCommand{"next_prime", {"mod", "next-prime", "1" + QString(9000, u'0')}}),
    [](const testing::TestParamInfo<LongCommand>& info) { return info.param.name; });

// With standard error a pipe there is no progress line, and the work runs on the main thread:
// Ctrl+C still ends it with the interrupted status and no answer. The long-search question,
// said on standard error before the search starts, shows that it is under way. A safe prime
// of 160 bits with p = 3 (mod 8), so 2 generates its group and the search is long.
TEST(CliModCtrlCThroughAPipe, StopsLongWorkCleanly) {
    CliRunner cli;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), cli.configDir());
    process.setProcessEnvironment(env);
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(CIPHENDO_CLI_PATH),
                  {"mod", "find-exponent", "2", "5", "-n",
                   "1321437685548468416984225466866424026492532922043"});
    ASSERT_TRUE(process.waitForStarted());
    while (process.readAllStandardError().isEmpty())
        ASSERT_TRUE(process.waitForReadyRead(30000));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

} // namespace
