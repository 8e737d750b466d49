// SPDX-License-Identifier: GPL-3.0-or-later
// The CIPHER [FILE] arguments that encrypt, decrypt, solve and exercise make share, and the
// --unlock option of the commands that encrypt.
#include "cli/cli_code_input.h"
#include "cli/cli_commands.h"
#include "cli/cli_io.h"

#include <QCoreApplication>

namespace ciphendo::cli {

QString cipherNames() {
    QStringList names;
    for (const ciphers::CipherInfo& info : ciphers::cipherTable())
        names << QString::fromLatin1(info.name.data(), static_cast<qsizetype>(info.name.size()));
    return names.join(QStringLiteral(" | "));
}

const ciphers::CipherInfo* cipherArgument(const QStringList& positional, const QString& usage,
                                          int& failure) {
    failure = kExitUsage;
    if (positional.isEmpty()) {
        usageError(
            QCoreApplication::translate("ciphendo-cli", "Missing CIPHER (%1).").arg(cipherNames()),
            usage);
        return nullptr;
    }
    if (positional.size() > 2) {
        usageError(QCoreApplication::translate("ciphendo-cli", "Too many arguments."), usage);
        return nullptr;
    }
    const QByteArray name = positional[0].toUtf8();
    const ciphers::CipherInfo* cipher = ciphers::findCipher(
        std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    if (cipher == nullptr) {
        usageError(QCoreApplication::translate("ciphendo-cli", "Unknown cipher \"%1\" (%2).")
                       .arg(positional[0], cipherNames()),
                   usage);
        return nullptr;
    }
    failure = kExitOk;
    return cipher;
}

std::optional<int> passEncryptLockGate(ciphers::Cipher cipher, const QCommandLineParser& parser,
                                       const QCommandLineOption& unlock) {
    std::optional<QString> unlockCode;
    if (parser.isSet(unlock))
        unlockCode = parser.value(unlock);
    // "-": the first line of standard input, read whether or not the cipher is locked, so
    // that the text that follows is the same either way.
    if (unlockCode == QLatin1String("-")) {
        QString error;
        const auto code = readCodeLine(error);
        if (!code)
            return refuse(error);
        unlockCode = toQString(*code);
    }
    return passEncryptLockGate(cipher, unlockCode);
}

} // namespace ciphendo::cli
