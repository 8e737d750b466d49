// SPDX-License-Identifier: GPL-3.0-or-later
// ciphendo-cli: the workbench's ciphers, analyses, locks and modular arithmetic for scripts.
#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/cli_io.h"

#include "core/analysis/messages.h"
#include "platform/version.h"

#include <QCoreApplication>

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

int usageError(const QString& message, const QString& usage) {
    writeStderrLine(QStringLiteral("ciphendo-cli: %1").arg(message));
    writeStderrLine(QCoreApplication::translate("ciphendo-cli", "Usage: %1").arg(usage));
    return kExitUsage;
}

namespace {

int dispatch(const QStringList& arguments) {
    // arguments[0] is the program itself.
    if (arguments.size() < 2) {
        std::fputs(generalHelp().toUtf8().constData(), stderr);
        return kExitUsage;
    }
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
    if (it != commands().end() || name == QLatin1String("help")) {
        if (const auto help = requestedHelp(arguments.mid(1))) {
            writeStdoutBytes(help->toUtf8());
            return kExitOk;
        }
    }
    if (it == commands().end()) {
        writeStderrLine(
            QCoreApplication::translate("ciphendo-cli", "ciphendo-cli: unknown command \"%1\"")
                .arg(name));
        std::fputs(generalHelp().toUtf8().constData(), stderr);
        return kExitUsage;
    }
    return it->second(arguments.mid(1));
}

} // namespace

int run(const QStringList& arguments) {
    int status = kExitOk;
    // Any command may meet an input or a request too big for memory: it ends with a message,
    // like every other refusal, not with an abort.
    try {
        status = dispatch(arguments);
    } catch (const std::bad_alloc&) {
        writeStderrLine(analysis::kOutOfMemory);
        status = kExitRefused;
    }
    return finishStandardOutput(status);
}

} // namespace ciphendo::cli
