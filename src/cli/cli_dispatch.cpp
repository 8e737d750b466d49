// SPDX-License-Identifier: GPL-3.0-or-later
// ciphendo-cli: the workbench's ciphers, analyses, locks and modular arithmetic for scripts.
#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/cli_io.h"

#include "core/analysis/messages.h"
#include "platform/version.h"

#include <QCoreApplication>

#include <cstdio>

#include <functional>
#include <map>
#include <new>

namespace ciphendo::cli {

namespace {

using Command = std::function<int(const QStringList&)>;

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table{
        {QStringLiteral("encrypt"), runEncrypt},        {QStringLiteral("decrypt"), runDecrypt},
        {QStringLiteral("unlock"), runUnlock},          {QStringLiteral("locks"), runLocks},
        {QStringLiteral("reset-locks"), runResetLocks}, {QStringLiteral("mod"), runMod},
        {QStringLiteral("analyze"), runAnalyze},        {QStringLiteral("solve"), runSolve},
        {QStringLiteral("set-code"), runSetCode},       {QStringLiteral("exercise"), runExercise},
    };
    return table;
}

} // namespace

int usageError(const QString& message, const QString& /*usage*/) {
    // One line that says what is wrong, and where the whole usage is: the help of every
    // command would bury the message on a terminal.
    writeStderrLine(message);
    const QByteArray help =
        QCoreApplication::translate("ciphendo-cli", "Try 'ciphendo-cli --help'.").toUtf8() + '\n';
    std::fputs(help.constData(), stderr);
    return kExitUsage;
}

namespace {

int unknownCommand(const QString& name) {
    return usageError(
        QCoreApplication::translate("ciphendo-cli", "unknown command \"%1\"").arg(name), {});
}

int dispatch(const QStringList& arguments) {
    // arguments[0] is the program itself.
    if (arguments.size() < 2)
        return usageError(QCoreApplication::translate("ciphendo-cli", "Missing COMMAND."), {});
    const QString& name = arguments[1];
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        writeStdoutBytes(generalHelp().toUtf8());
        return kExitOk;
    }
    if (name == QLatin1String("--version")) {
        writeStdoutLine(
            toU16(QStringLiteral("ciphendo-cli %1").arg(QLatin1String(platform::kVersion))));
        return kExitOk;
    }
    const auto it = commands().find(name);
    // "help COMMAND" names a command there is help for.
    if (name == QLatin1String("help") && arguments.size() > 2 &&
        commands().find(arguments[2]) == commands().end())
        return unknownCommand(arguments[2]);
    if (it != commands().end() || name == QLatin1String("help")) {
        if (const auto help = requestedHelp(arguments.mid(1))) {
            writeStdoutBytes(help->toUtf8());
            return kExitOk;
        }
    }
    if (it == commands().end())
        return unknownCommand(name);
    return it->second(arguments.mid(1));
}

} // namespace

int run(const QStringList& arguments) {
    int status = kExitOk;
    // Any command may meet an input or a request too big for memory: it ends with a message,
    // like every other refusal, not with an abort.
    try {
        // A script would take the missing output for an empty result.
        if (standardOutputClosed())
            return refuse(
                QCoreApplication::translate("ciphendo-cli", "Cannot write to standard output: %1.")
                    .arg(closedStreamReason()));
        status = dispatch(arguments);
    } catch (const std::bad_alloc&) {
        writeStderrLine(analysis::kOutOfMemory);
        status = kExitRefused;
    }
    return finishStandardOutput(status);
}

} // namespace ciphendo::cli
