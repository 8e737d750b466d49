// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

// What ciphendo-cli writes on standard error for these message lines: each one after the
// program's name.
inline QByteArray messageLines(const QByteArray& lines) {
    QByteArray out;
    for (const QByteArray& line : lines.split('\n'))
        if (!line.isEmpty())
            out += "ciphendo-cli: " + line + '\n';
    return out;
}

struct CliRun;
// A usage error: exit status 2, nothing on standard output, and on standard error one line
// that says what is wrong followed by where the help is.
bool isUsageError(const CliRun& run);

// Runs the real ciphendo-cli with its own profile directory, feeding standard input.
// The profile starts with all five ciphers unlocked, so that tests of the ciphers need no
// code; tests of the locks ask for a fresh, empty profile.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class CliRunner {
public:
    enum class Profile { AllUnlocked, Fresh };

    explicit CliRunner(Profile profile = Profile::AllUnlocked) {
        if (profile == Profile::AllUnlocked)
            writeProfile("[Unlocked]\nCaesar=-1\nSubstitution=-1\nVigenere=-1\nColumnar=-1\n"
                         "Autokey=-1\n");
    }

    // The profile of ciphendo-cli under this runner's XDG_CONFIG_HOME.
    QString profilePath() const {
        return m_config.path() + QStringLiteral("/ciphendo/ciphendo.conf");
    }

    void writeProfile(const QByteArray& contents) const {
        QDir().mkpath(m_config.path() + QStringLiteral("/ciphendo"));
        QFile file(profilePath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(contents);
    }

    // With `stdoutFile` set, standard output goes to that file (e.g. /dev/full) instead.
    CliRun run(const QStringList& args, const QByteArray& input = {},
               const QString& stdoutFile = {}) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        for (auto it = extraEnvironment.cbegin(); it != extraEnvironment.cend(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        if (!stdoutFile.isEmpty())
            process.setStandardOutputFile(stdoutFile);
        const rlim_t limit = m_addressSpace;
        const QList<int> closed = closedDescriptors;
        const uid_t user = runAsUser;
        process.setChildProcessModifier([limit, closed, user] {
            if (limit > 0) {
                const struct rlimit capped = {limit, limit};
                ::setrlimit(RLIMIT_AS, &capped);
            }
            for (int fd : closed)
                ::close(fd);
            // Only root can become another user; a failure would run the test as root.
            if (user != 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
                ::_exit(125);
        });
        process.start(QStringLiteral(CIPHENDO_CLI_PATH), args);
        process.waitForStarted();
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(120000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QString configDir() const { return m_config.path(); }

    // Runs the program with at most this much address space (0: no limit).
    void limitAddressSpace(rlim_t bytes) { m_addressSpace = bytes; }

    // Standard descriptors the program starts without (0, 1, 2), as "<&-" leaves them.
    QList<int> closedDescriptors;

    // The user (and group of the same number) the program runs as, when the tests run as
    // root; 0: the tests' own.
    uid_t runAsUser = 0;

    // More variables for the runs (XDG_CONFIG_DIRS, ...).
    QHash<QString, QString> extraEnvironment;

private:
    rlim_t m_addressSpace = 0;
    QTemporaryDir m_config;
};

inline bool isUsageError(const CliRun& run) {
    const QList<QByteArray> lines = run.err.split('\n');
    return run.exitCode == 2 && run.out.isEmpty() && lines.size() == 3 &&
           lines[0].startsWith("ciphendo-cli: ") && lines[1] == "Try 'ciphendo-cli --help'." &&
           lines[2].isEmpty();
}
