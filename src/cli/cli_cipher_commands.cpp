// SPDX-License-Identifier: GPL-3.0-or-later
// encrypt and decrypt: the workbench's ciphers on a file or standard input.
#include "cli/cli_commands.h"
#include "cli/cli_io.h"

#include "core/ciphers/cipher.h"

#include <QCommandLineParser>

namespace ciphendo::cli {

namespace {

const QString kCipherNames =
    QStringLiteral("caesar | substitution | vigenere | columnar | autokey");

// Only the columnar transposition in preserve mode can produce this: it moves code units, so
// it may part the two halves of a character beyond U+FFFF. The workbench box can hold such a
// text; UTF-8 cannot, and replacing the halves would hand out a cipher text that no longer
// decrypts, so the command refuses instead.
bool holdsLoneSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            ++i;
        else if (c >= 0xD800 && c <= 0xDFFF)
            return true;
    }
    return false;
}

const QString kLoneSurrogateMessage = QStringLiteral(
    "The result splits a character beyond U+FFFF into halves that UTF-8 cannot carry; "
    "leave out -p, or remove such characters (emoji and the like) from the text.");

int runCipher(const QStringList& args, bool encrypt) {
    const QString usage =
        encrypt ? QStringLiteral("ciphendo-cli encrypt CIPHER [-k KEY] [-p] [--unlock CODE] [FILE]")
                : QStringLiteral("ciphendo-cli decrypt CIPHER [-k KEY] [-p] [FILE]");
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption key({QStringLiteral("k"), QStringLiteral("key")},
                                 QStringLiteral("The key box."), QStringLiteral("KEY"));
    const QCommandLineOption preserve({QStringLiteral("p"), QStringLiteral("preserve")},
                                      QStringLiteral("Preserve case / spaces / punctuation."));
    const QCommandLineOption unlock(QStringLiteral("unlock"),
                                    QStringLiteral("An unlock attempt before encrypting."),
                                    QStringLiteral("CODE"));
    parser.addOption(key);
    parser.addOption(preserve);
    if (encrypt)
        parser.addOption(unlock);
    if (!parser.parse(args))
        return usageError(parser.errorText(), usage);

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("Missing CIPHER (%1).").arg(kCipherNames), usage);
    if (positional.size() > 2)
        return usageError(QStringLiteral("Too many arguments."), usage);
    const ciphers::CipherInfo* cipher = ciphers::findCipher(positional[0].toStdString());
    if (cipher == nullptr)
        return usageError(
            QStringLiteral("Unknown cipher \"%1\" (%2).").arg(positional[0], kCipherNames), usage);

    // Locked: refused before any input is read, so nothing waits on a terminal.
    if (encrypt) {
        const auto unlockCode =
            parser.isSet(unlock) ? std::optional<QString>(parser.value(unlock)) : std::nullopt;
        if (const auto refused = passEncryptLockGate(cipher->cipher, unlockCode))
            return *refused;
    }

    QString error;
    const auto input = readInputText(positional.size() == 2 ? positional[1] : QString(), error);
    if (!input) {
        writeStderrLine(error);
        return kExitRefused;
    }
    const std::u16string keyBox = toU16(parser.value(key));
    const ciphers::CipherFn fn = encrypt ? cipher->encrypt : cipher->decrypt;
    const TextResult result = fn(*input, keyBox, parser.isSet(preserve));
    if (result.refused()) {
        writeStderrLine(result.message());
        return kExitRefused;
    }
    if (holdsLoneSurrogate(result.text())) {
        writeStderrLine(kLoneSurrogateMessage);
        return kExitRefused;
    }
    writeStdout(result.text());
    return kExitOk;
}

} // namespace

int runEncrypt(const QStringList& args) {
    return runCipher(args, true);
}
int runDecrypt(const QStringList& args) {
    return runCipher(args, false);
}

} // namespace ciphendo::cli
