// SPDX-License-Identifier: GPL-3.0-or-later
// unlock, locks, reset-locks and the lock gate of encrypt: the workbench's locks in the same
// profile, so a cipher unlocked here is unlocked in windows opened later, and the reverse.
#include "cli/cli_code_input.h"
#include "cli/cli_commands.h"
#include "cli/cli_io.h"

#include "core/locks/unlock.h"
#include "platform/profile_lock_store.h"
#include "platform/unlock_code_verifier.h"

namespace ciphendo::cli {

namespace {

const QString kLockNames = QStringLiteral("caesar | substitution | vigenere | columnar | autokey");

// Runs one attempt and prints its message: on standard output for `unlock`, on standard
// error for `encrypt`, whose standard output is the cipher text alone.
bool attempt(const locks::LockRow& row, std::u16string_view answer, bool messageOnStdout) {
    platform::ProfileLockStore profile;
    const locks::UnlockOutcome outcome =
        locks::attemptUnlock(row, answer, platform::unlockCodeVerifier(), profile);
    if (outcome.unlocked && messageOnStdout)
        writeStdoutLine(outcome.message);
    else
        writeStderrLine(outcome.message);
    return outcome.unlocked;
}

} // namespace

int runUnlock(const QStringList& args) {
    const QString usage =
        QStringLiteral("ciphendo-cli unlock CIPHER  (the code on standard input)");
    if (args.size() != 2)
        return usageError(args.size() < 2 ? QStringLiteral("Missing CIPHER (%1).").arg(kLockNames)
                                          : QStringLiteral("Too many arguments."),
                          usage);
    const locks::LockRow* row = locks::findLockRow(args[1].toStdString());
    if (row == nullptr)
        return usageError(QStringLiteral("Unknown cipher \"%1\" (%2).").arg(args[1], kLockNames),
                          usage);
    QString error;
    const auto code = readCodeLine(error);
    if (!code) {
        writeStderrLine(error);
        return kExitRefused;
    }
    return attempt(*row, *code, true) ? kExitOk : kExitRefused;
}

int runLocks(const QStringList& args) {
    if (args.size() != 1)
        return usageError(QStringLiteral("Too many arguments."),
                          QStringLiteral("ciphendo-cli locks"));
    platform::ProfileLockStore profile;
    for (const locks::LockRow& row : locks::lockTable()) {
        const bool unlocked = locks::readLockFlag(profile, row) != locks::kLockedValue;
        writeStdoutLine(toU16(QStringLiteral("%1 %2").arg(
            QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())),
            unlocked ? QStringLiteral("unlocked") : QStringLiteral("locked"))));
    }
    return kExitOk;
}

int runResetLocks(const QStringList& args) {
    if (args.size() != 1)
        return usageError(QStringLiteral("Too many arguments."),
                          QStringLiteral("ciphendo-cli reset-locks"));
    platform::ProfileLockStore profile;
    locks::resetAllLocks(profile);
    return kExitOk;
}

std::optional<int> passEncryptLockGate(ciphers::Cipher cipher,
                                       const std::optional<QString>& unlockCode) {
    const locks::LockRow& row = locks::lockRow(cipher);
    platform::ProfileLockStore profile;
    if (locks::readLockFlag(profile, row) != locks::kLockedValue)
        return std::nullopt;
    if (!unlockCode) {
        const QString name =
            QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
        writeStderrLine(
            QStringLiteral("Encryption with %1 is locked: run \"ciphendo-cli unlock %1\" "
                           "and type the code, or add --unlock CODE.")
                .arg(name));
        return kExitLocked;
    }
    if (!attempt(row, toU16(*unlockCode), false))
        return kExitLocked;
    return std::nullopt;
}

} // namespace ciphendo::cli
