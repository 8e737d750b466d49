// SPDX-License-Identifier: GPL-3.0-or-later
// set-code: a school's own unlock code for every user of the machine, without a build. Only
// the code's Argon2id digest is stored, in the root-owned system file that both front ends
// read; the code comes from standard input, never from the command line, where `ps` would
// show it to every user.
#include "cli/cli_code_input.h"
#include "cli/cli_commands.h"
#include "cli/cli_io.h"

#include "core/analysis/messages.h"
#include "core/locks/lock_table.h"
#include "core/text/text.h"
#include "platform/system_unlock_codes.h"
#include "platform/unlock_code_cost.h"
#include "platform/unlock_code_hash.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace ciphendo::cli {

namespace {
// Expects text already upper-cased: a lower-case letter fails here, so runSetCode calls
// text::upperAscii first. "ABCDE" fails on its length of five, "ABCDE1" on its digit. An empty
// line fails on length too.
bool isValidCode(std::u16string_view code) {
    return code.size() >= platform::kMinUnlockCodeLength &&
           std::all_of(code.begin(), code.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

bool runningAsRoot() {
#ifdef Q_OS_UNIX
    // The effective user id is asked for, not the real one, because the system judges file access
    // by it; a run under sudo therefore passes.
    return ::geteuid() == 0;
#else
    // Without a Unix user id the answer is no, so setting and removing are refused there; --list
    // still works, as it returns before this check.
    return false;
#endif
}
} // namespace

namespace {

// set-code --list: each cipher and whether this machine's file gives it a school code.
int listSchoolCodes(const QString& path) {
    // A problem with the file ends the listing before the first row is written, so standard output
    // never holds half a list.
    const platform::SystemUnlockCodes codes = platform::readSystemUnlockCodes(path);
    if (!codes.problem.isEmpty()) {
        writeStderrLine(codes.problem);
        return kExitRefused;
    }
    // Walks the lock table rather than the digests, so that a cipher without a school code gets
    // its line as well.
    for (const locks::LockRow& row : locks::lockTable()) {
        const bool school = codes.digests.count(row.cipher) != 0;
        writeStdoutLine(toU16(QStringLiteral("%1 %2").arg(
            QString::fromLatin1(row.name().data(), static_cast<qsizetype>(row.name().size())),
            school ? QStringLiteral("school code") : QStringLiteral("built-in code"))));
    }
    return kExitOk;
}

// Gives the refusal status, not the usage one: the command line was right, only the user was not.
int refuseUnlessRoot(const QString& path) {
    writeStderrLine(QCoreApplication::translate(
                        "ciphendo-cli", "set-code must be run as root: only root may write %1.")
                        .arg(QDir::toNativeSeparators(path)));
    return kExitRefused;
}

} // namespace

// The checks run from cheap to costly: arguments, cipher name, root, and only then standard input.
// A typing mistake is thus reported to any user, and nobody is asked for a code that could not be
// stored.
int runSetCode(const QStringList& args) {
    const QString usage = QStringLiteral("ciphendo-cli set-code CIPHER [--remove] | --list  (as "
                                         "root; the code on standard input)");
    const QString path = platform::systemUnlockCodesPath();
    if (args.size() == 2 && args[1] == QLatin1String("--list"))
        return listSchoolCodes(path);
    // args[0] is the command word, so "set-code caesar --remove" has three entries. "set-code
    // caesar --list" has three as well but is no removal, and ends in "Too many arguments."
    const bool remove = args.size() == 3 && args[2] == QLatin1String("--remove");
    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && !remove))
        return usageError(args.size() < 2
                              ? QCoreApplication::translate("ciphendo-cli", "Missing CIPHER.")
                              : QCoreApplication::translate("ciphendo-cli", "Too many arguments."),
                          usage);
    const locks::LockRow* row = locks::findLockRow(args[1].toStdString());
    if (row == nullptr)
        return usageError(
            QCoreApplication::translate("ciphendo-cli", "Unknown cipher \"%1\".").arg(args[1]),
            usage);
    if (!runningAsRoot())
        return refuseUnlessRoot(path);
    if (remove) {
        // Tells "there was nothing to remove" from a failure. Both outcomes without a problem end
        // with kExitOk, so removing twice is no error; only the message differs.
        bool removed = false;
        if (const QString problem = platform::removeSystemUnlockCode(path, row->cipher, removed);
            !problem.isEmpty()) {
            writeStderrLine(problem);
            return kExitRefused;
        }
        writeStdoutLine(toU16(
            (removed ? QCoreApplication::translate("ciphendo-cli",
                                                   "The school code of %1 is removed from %2; its "
                                                   "built-in code unlocks it again.")
                     : QCoreApplication::translate("ciphendo-cli", "%1 has no school code in %2."))
                .arg(args[1], QDir::toNativeSeparators(path))));
        return kExitOk;
    }
    QString error;
    const auto typed = readCodeLine(error);
    if (!typed) {
        writeStderrLine(error);
        return kExitRefused;
    }
    // Answers are upper-cased before they are checked, so the code is stored that way too.
    const std::u16string code = text::upperAscii(*typed);
    if (!isValidCode(code)) {
        // Ties the wording of the message to the constant: a changed minimum stops the build here
        // until the text is changed with it.
        static_assert(platform::kMinUnlockCodeLength == 6, "the message says six");
        writeStderrLine(QCoreApplication::translate("ciphendo-cli",
                                                    "The code must be six or more letters A-Z."));
        return kExitRefused;
    }
    // Only A to Z are left at this point, so the UTF-8 form has one byte per letter. An empty
    // digest means that hashing failed, and it has to be caught before the write below, or it
    // would be stored as the code.
    const QByteArray digest = platform::hashUnlockCode(toQString(code).toUtf8());
    if (digest.isEmpty()) {
        writeStderrLine(analysis::kOutOfMemory);
        return kExitRefused;
    }
    if (const QString problem = platform::writeSystemUnlockCode(path, row->cipher, digest);
        !problem.isEmpty()) {
        writeStderrLine(problem);
        return kExitRefused;
    }
    writeStdoutLine(
        toU16(QCoreApplication::translate("ciphendo-cli", "The code of %1 is set in %2.")
                  .arg(args[1], QDir::toNativeSeparators(path))));
    return kExitOk;
}

} // namespace ciphendo::cli
