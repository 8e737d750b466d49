// SPDX-License-Identifier: GPL-3.0-or-later
// unlock, locks, reset-locks and the lock gate of encrypt: the workbench's locks in the same
// profile, so a cipher unlocked here is unlocked in windows opened later, and the reverse.
#include "cli/cli_code_input.h"
#include "cli/cli_commands.h"
#include "cli/cli_io.h"

#include "core/locks/unlock.h"
#include "platform/profile.h"
#include "platform/unlock_code_verifier.h"

#include <QCoreApplication>

namespace ciphendo::cli {

namespace {

enum class Attempt { Unlocked, Incorrect, NotSaved };

// Runs one attempt and prints its message: on standard output for `unlock`, on standard
// error for `encrypt`, whose standard output is the cipher text alone. A right code whose
// unlock the profile did not take prints why instead of the success message: this process
// ends, so nothing would remember it.
Attempt attempt(const locks::LockRow& row, std::u16string_view answer, bool messageOnStdout) {
    platform::Profile profile;
    const locks::UnlockOutcome outcome =
        locks::attemptUnlock(row, answer, platform::unlockCodeVerifier(), profile);
    if (!outcome.codesProblem.empty())
        writeStderrLine(outcome.codesProblem);
    if (!outcome.unlocked) {
        writeStderrLine(outcome.message);
        return Attempt::Incorrect;
    }
    if (!outcome.saveProblem.empty()) {
        writeStderrLine(outcome.saveProblem);
        return Attempt::NotSaved;
    }
    // What scripts read on standard output stays English, whatever the locale.
    if (messageOnStdout)
        writeStdoutLine(outcome.message);
    else
        writeStderrLine(outcome.message);
    return Attempt::Unlocked;
}

// A profile that could not be read at all counts as locked; the reason goes first.
locks::LockFlags readFlags() {
    locks::LockFlags flags = platform::Profile().readLockFlags();
    if (!flags.problem.empty())
        writeStderrLine(flags.problem);
    return flags;
}

} // namespace

int runUnlock(const QStringList& args) {
    const QString usage =
        QStringLiteral("ciphendo-cli unlock CIPHER  (the code on standard input)");
    if (args.size() != 2)
        return usageError(args.size() < 2
                              ? QCoreApplication::translate("ciphendo-cli", "Missing CIPHER (%1).")
                                    .arg(cipherNames())
                              : QCoreApplication::translate("ciphendo-cli", "Too many arguments."),
                          usage);
    const locks::LockRow* row = locks::findLockRow(args[1].toStdString());
    if (row == nullptr)
        return usageError(QCoreApplication::translate("ciphendo-cli", "Unknown cipher \"%1\" (%2).")
                              .arg(args[1], cipherNames()),
                          usage);
    QString error;
    const auto code = readCodeLine(error);
    if (!code) {
        writeStderrLine(error);
        return kExitRefused;
    }
    return attempt(*row, *code, true) == Attempt::Unlocked ? kExitOk : kExitRefused;
}

int runLocks(const QStringList& args) {
    if (args.size() != 1)
        return usageError(QCoreApplication::translate("ciphendo-cli", "Too many arguments."),
                          QStringLiteral("ciphendo-cli locks"));
    const locks::LockFlags flags = readFlags();
    for (const locks::LockRow& row : locks::lockTable()) {
        const bool unlocked = flags.of(row.cipher) != locks::kLockedValue;
        writeStdoutLine(toU16(QStringLiteral("%1 %2").arg(
            QString::fromLatin1(row.name().data(), static_cast<qsizetype>(row.name().size())),
            unlocked ? QStringLiteral("unlocked") : QStringLiteral("locked"))));
    }
    return kExitOk;
}

int runResetLocks(const QStringList& args) {
    if (args.size() != 1)
        return usageError(QCoreApplication::translate("ciphendo-cli", "Too many arguments."),
                          QStringLiteral("ciphendo-cli reset-locks"));
    platform::Profile profile;
    if (const std::u16string problem = locks::resetAllLocks(profile); !problem.empty()) {
        writeStderrLine(problem);
        return kExitRefused;
    }
    return kExitOk;
}

std::optional<int> passEncryptLockGate(ciphers::Cipher cipher,
                                       const std::optional<QString>& unlockCode) {
    const locks::LockRow& row = locks::lockRow(cipher);
    if (readFlags().of(cipher) != locks::kLockedValue)
        return std::nullopt;
    if (!unlockCode) {
        const QString name =
            QString::fromLatin1(row.name().data(), static_cast<qsizetype>(row.name().size()));
        writeStderrLine(QCoreApplication::translate(
                            "ciphendo-cli",
                            "Encryption with %1 is locked: run \"ciphendo-cli unlock %1\" "
                            "and type the code, or add --unlock CODE.")
                            .arg(name));
        return kExitLocked;
    }
    switch (attempt(row, toU16(*unlockCode), false)) {
    case Attempt::Unlocked:
        return std::nullopt;
    case Attempt::Incorrect:
        return kExitLocked;
    case Attempt::NotSaved:
        break;
    }
    return kExitRefused;
}

} // namespace ciphendo::cli
