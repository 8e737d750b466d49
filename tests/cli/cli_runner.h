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

#include <sys/resource.h>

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
        if (m_addressSpace > 0) {
            const rlim_t limit = m_addressSpace;
            process.setChildProcessModifier([limit] {
                const struct rlimit capped = {limit, limit};
                ::setrlimit(RLIMIT_AS, &capped);
            });
        }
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

    // More variables for the runs (XDG_CONFIG_DIRS, ...).
    QHash<QString, QString> extraEnvironment;

private:
    rlim_t m_addressSpace = 0;
    QTemporaryDir m_config;
};
