// SPDX-License-Identifier: GPL-3.0-or-later
// ciphendo-cli: the workbench's ciphers, analyses, locks and modular arithmetic for scripts.
#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/cli_io.h"

#include "platform/profile.h"

#include <QCoreApplication>

#include <functional>
#include <map>

namespace ciphendo::cli {

namespace {

using Command = std::function<int(const QStringList&)>;

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table{
        {QStringLiteral("encrypt"), runEncrypt},        {QStringLiteral("decrypt"), runDecrypt},
        {QStringLiteral("unlock"), runUnlock},          {QStringLiteral("locks"), runLocks},
        {QStringLiteral("reset-locks"), runResetLocks}, {QStringLiteral("mod"), runMod},
        {QStringLiteral("analyze"), runAnalyze},        {QStringLiteral("set-code"), runSetCode},
    };
    return table;
}

} // namespace

int usageError(const QString& message, const QString& usage) {
    writeStderrLine(QStringLiteral("ciphendo-cli: %1").arg(message));
    writeStderrLine(QStringLiteral("Usage: %1").arg(usage));
    return kExitUsage;
}

int run(const QStringList& arguments) {
    // arguments[0] is the program itself.
    if (arguments.size() < 2) {
        std::fputs(generalHelp().toUtf8().constData(), stderr);
        return kExitUsage;
    }
    const QString& name = arguments[1];
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        std::fputs(generalHelp().toUtf8().constData(), stdout);
        return kExitOk;
    }
    if (name == QLatin1String("--version")) {
        writeStdoutLine(toU16(QCoreApplication::applicationVersion()));
        return kExitOk;
    }
    const auto it = commands().find(name);
    if (it != commands().end() || name == QLatin1String("help")) {
        if (const auto help = requestedHelp(arguments.mid(1))) {
            std::fputs(help->toUtf8().constData(), stdout);
            return kExitOk;
        }
    }
    if (it == commands().end()) {
        writeStderrLine(QStringLiteral("ciphendo-cli: unknown command \"%1\"").arg(name));
        std::fputs(generalHelp().toUtf8().constData(), stderr);
        return kExitUsage;
    }
    return it->second(arguments.mid(1));
}

} // namespace ciphendo::cli
