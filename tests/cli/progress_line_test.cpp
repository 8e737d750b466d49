// SPDX-License-Identifier: GPL-3.0-or-later
// Long work on a terminal: its progress line on standard error says what the work is doing
// beside the percentage, and standard output holds the answer alone.
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

// A pseudo-terminal whose slave side becomes the program's standard error.
class PseudoTerminal {
public:
    PseudoTerminal() {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_slaveName = QByteArray(::ptsname(m_master));
        // Wide enough for the whole line.
        const winsize size{24, 200, 0, 0};
        ::ioctl(m_master, TIOCSWINSZ, &size);
        // Opened once here, so that reading the master ends only when the program is gone.
        m_slave = ::open(m_slaveName.constData(), O_RDWR | O_NOCTTY);
        m_reader = std::thread([this] {
            char buffer[4096];
            for (;;) {
                const ssize_t n = ::read(m_master, buffer, sizeof buffer);
                if (n > 0)
                    m_output.append(buffer, n);
                else if (n == 0 || errno != EINTR)
                    return; // EIO: every slave descriptor is closed
            }
        });
    }
    ~PseudoTerminal() {
        closeSlave();
        if (m_reader.joinable())
            m_reader.join();
        if (m_master >= 0)
            ::close(m_master);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return m_slave >= 0; }
    const QByteArray& slaveName() const { return m_slaveName; }
    // All the program wrote, once it has ended.
    QByteArray takeOutput() {
        closeSlave();
        m_reader.join();
        return m_output;
    }

private:
    void closeSlave() {
        if (m_slave >= 0)
            ::close(m_slave);
        m_slave = -1;
    }

    int m_master = -1;
    int m_slave = -1;
    QByteArray m_slaveName;
    QByteArray m_output;
    std::thread m_reader;
};

} // namespace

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
    const QByteArray slave = terminal.slaveName();
    process.setChildProcessModifier([slave] {
        const int fd = ::open(slave.constData(), O_RDWR | O_NOCTTY);
        if (fd >= 0)
            ::dup2(fd, STDERR_FILENO);
    });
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
