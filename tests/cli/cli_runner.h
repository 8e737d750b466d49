// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// Runs the real ciphendo-cli with its own profile directory, feeding standard input.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class CliRunner {
public:
    CliRunner() = default;

    CliRun run(const QStringList& args, const QByteArray& input = {}) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CIPHENDO_CLI_PATH), args);
        process.waitForStarted();
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(120000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QString configDir() const { return m_config.path(); }

private:
    QTemporaryDir m_config;
};
