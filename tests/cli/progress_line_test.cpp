// SPDX-License-Identifier: GPL-3.0-or-later
// Long work on a terminal: its progress line on standard error says what the work is doing
// beside the percentage, and standard output holds the answer alone.
#include "cli/cli_runner.h"
#include "cli/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {} // namespace

TEST(CliProgressLine, ShowsTheStageBesideThePercentageOnStandardError) {
    CliRunner cli;
    // 2^44497 - 1, a Mersenne prime of 13395 digits: seconds of work, well past the moment
    // before progress shows, on any computer.
    const CliRun power = cli.run({"mod", "pow", "2", "44497"});
    ASSERT_EQ(power.exitCode, 0);
    QTemporaryFile powerFile;
    ASSERT_TRUE(powerFile.open());
    powerFile.write(power.out);
    powerFile.flush();
    const CliRun prime = cli.run({"mod", "sub", "@" + powerFile.fileName(), "1"});
    ASSERT_EQ(prime.exitCode, 0);
    QTemporaryFile primeFile;
    ASSERT_TRUE(primeFile.open());
    primeFile.write(prime.out);
    primeFile.flush();

    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.ok());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), cli.configDir());
    process.setProcessEnvironment(env);
    terminal.becomeStandardErrorOf(process);
    process.start(QStringLiteral(CIPHENDO_CLI_PATH),
                  {"mod", "is-prime", "-n", "@" + primeFile.fileName()});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput(), "This number is prime.\n");

    const QByteArray err = terminal.takeOutput();
    EXPECT_TRUE(err.contains("\rTesting whether n is prime... "));
    EXPECT_TRUE(err.contains("%  Tests 2 and 3 of 3 at once: strong to base 2, extra strong Lucas"))
        << err.constData();
    // The line is wiped when the work ends.
    EXPECT_TRUE(err.endsWith('\r')) << err.constData();
}
