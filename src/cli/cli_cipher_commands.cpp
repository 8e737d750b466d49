// SPDX-License-Identifier: GPL-3.0-or-later
// encrypt and decrypt: the workbench's ciphers on a file or standard input.
#include "cli/cli_code_input.h"
#include "cli/cli_commands.h"
#include "cli/cli_document_input.h"
#include "cli/cli_io.h"

#include "core/ciphers/caesar.h"
#include "core/ciphers/cipher.h"
#include "core/ciphers/columnar.h"
#include "core/text/letter_packing.h"
#include "platform/utf8_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <memory>

namespace ciphendo::cli {

namespace {

// A cipher that works a block at a time reads, enciphers and writes one block after the
// other through the same buffers, so any length of text runs in the same little memory.
int runStream(ciphers::CipherStream& stream, const QCommandLineParser& parser,
              const QString& path) {
    // A key or check box that refuses every text is refused before anything is read.
    if (stream.refusal())
        return refuse(*stream.refusal());
    if (stream.warning())
        writeStderrLine(*stream.warning());
    std::u16string out;
    // What may still be refused is kept back: only a key without letters on a text without
    // letters so far, whose output is then short or the text itself.
    std::u16string held;
    const auto error = readCommandBlocks(parser, path, [&](std::u16string_view block) {
        const std::size_t room = stream.outputRoom(block.size());
        if (out.size() < room)
            out.resize(room);
        const std::u16string_view result(out.data(), stream.transform(block, out.data()));
        if (stream.refusal())
            return false;
        if (stream.mayRefuseLater()) {
            held.append(result);
            return true;
        }
        if (!held.empty()) {
            if (!writeStdout(held))
                return false;
            held.clear();
        }
        // A failed write stops the reading; the end of the command reports it.
        return writeStdout(result);
    });
    if (error)
        return refuse(*error);
    if (stream.refusal())
        return refuse(*stream.refusal());
    writeStdout(held);
    return kExitOk;
}

// Caesar in the mode that keeps the layout changes only ASCII letters, so it shifts the bytes
// as they are read and writes them out, with no decoding and encoding between.
int runCaesarOnBytes(std::u16string_view keyBox, bool encrypt, const QCommandLineParser& parser,
                     const QString& path) {
    if (const auto refusal = ciphers::caesarKeyRefusal(keyBox))
        return refuse(Message(*refusal));
    const int shift =
        encrypt ? ciphers::caesarShift(keyBox) : ciphers::caesarDecryptionShift(keyBox);
    const auto error = readCommandBytes(parser, path, [shift](std::span<char> block) {
        ciphers::shiftLetterBytes(block, shift);
        // A failed write stops the reading; the end of the command reports it.
        return writeStdoutBytes(QByteArrayView(block.data(), static_cast<qsizetype>(block.size())));
    });
    if (error)
        return refuse(*error);
    return kExitOk;
}

// The bytes FILE (or standard input) holds when it is a regular file; 0 for a pipe.
std::size_t regularFileSize(const QString& path) {
    QFile file;
    if (!isStandardInput(path))
        file.setFileName(path);
    else if (!file.open(0, QIODevice::ReadOnly))
        return 0;
    return !file.isSequential() && file.size() > 0 ? static_cast<std::size_t>(file.size()) : 0;
}

// Columnar encryption in letters-only mode keeps only the ASCII letters, upper-cased: they
// are packed a byte each as the UTF-8 is read, and transposed as bytes, so the text takes
// about one byte of memory per byte read and the cipher text one more.
int runColumnarLetters(std::u16string_view keyBox, const QCommandLineParser& parser,
                       const QString& path) {
    if (const TextResult probe = ciphers::encryptColumnar({}, keyBox, false); probe.refused())
        return refuse(probe.message());
    // A file holds at least as many bytes as letters: room for all of them at once, so the
    // letters are never copied to a larger buffer. A pipe's text grows as it comes.
    std::size_t room = parser.isSet(fromDocumentOption()) ? 0 : regularFileSize(path);
    auto letters = std::make_unique_for_overwrite<char[]>(room);
    std::size_t size = 0;
    const auto error = readCommandBytes(parser, path, [&](std::span<char> block) {
        if (room - size < block.size()) {
            // Half as much again each time: a pipe's text grows as it comes, and doubling
            // would hold twice the text at the end.
            const std::size_t grown = std::max(size + block.size(), room + room / 2);
            auto bigger = std::make_unique_for_overwrite<char[]>(grown);
            std::copy_n(letters.get(), size, bigger.get());
            letters = std::move(bigger);
            room = grown;
        }
        size += text::packUpperLetterBytes(std::string_view(block.data(), block.size()),
                                           letters.get() + size);
        return true;
    });
    if (error)
        return refuse(*error);
    std::optional<ciphers::ColumnarBytes> cipherText =
        ciphers::encryptColumnarLetterBytes(std::string_view(letters.get(), size), keyBox);
    letters.reset();
    writeStdoutBytes(
        QByteArrayView(cipherText->data.get(), static_cast<qsizetype>(cipherText->size)));
    return kExitOk;
}

// A cipher that needs the whole text (columnar) reads it once into the string it works on.
int runWhole(ciphers::CipherFn fn, std::u16string_view keyBox, bool preserve,
             const QCommandLineParser& parser, const QString& path) {
    // A refusal of the empty text is one that no text lifts: given before anything is read.
    if (const TextResult probe = fn({}, keyBox, preserve); probe.refused())
        return refuse(probe.message());
    QString error;
    const auto input = readCommandInput(parser, path, error);
    if (!input)
        return refuse(error);
    const TextResult result = fn(*input, keyBox, preserve);
    if (result.refused())
        return refuse(result.message());
    // Only the columnar transposition in preserve mode can produce this: it moves code units,
    // so it may part the two halves of a character beyond U+FFFF. The workbench box can hold
    // such a text; UTF-8 cannot, and replacing the halves would hand out a cipher text that no
    // longer decrypts, so the command refuses instead.
    if (platform::holdsLoneSurrogate(result.text()))
        return refuse(loneSurrogateMessage());
    if (!result.warning().empty())
        writeStderrLine(result.warning());
    writeStdout(result.text());
    return kExitOk;
}

int runCipher(const QStringList& args, bool encrypt) {
    const QString usage =
        encrypt ? QStringLiteral("ciphendo-cli encrypt CIPHER [-k KEY] [-p] [--unpadded] "
                                 "[--unlock CODE] [--from-document FIELD] [FILE]")
                : QStringLiteral("ciphendo-cli decrypt CIPHER [-k KEY] [-p] [--unpadded] "
                                 "[--from-document FIELD] [FILE]");
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption key({QStringLiteral("k"), QStringLiteral("key")},
                                 QCoreApplication::translate("ciphendo-cli", "The key box."),
                                 QStringLiteral("KEY"));
    const QCommandLineOption preserve(
        {QStringLiteral("p"), QStringLiteral("preserve")},
        QCoreApplication::translate("ciphendo-cli", "Preserve case / spaces / punctuation."));
    const QCommandLineOption unlock(
        QStringLiteral("unlock"),
        QCoreApplication::translate("ciphendo-cli", "An unlock attempt before encrypting."),
        QStringLiteral("CODE"));
    const QCommandLineOption unpadded(
        QStringLiteral("unpadded"),
        QCoreApplication::translate("ciphendo-cli",
                                    "Columnar: the unpadded form, whose last row is short."));
    parser.addOption(key);
    parser.addOption(preserve);
    parser.addOption(unpadded);
    if (encrypt)
        parser.addOption(unlock);
    parser.addOption(fromDocumentOption());
    if (!parser.parse(args))
        return usageError(parser.errorText(), usage);
    if (const auto bad = checkFromDocument(parser))
        return usageError(*bad, usage);

    const QStringList positional = parser.positionalArguments();
    int failure = kExitOk;
    const ciphers::CipherInfo* cipher = cipherArgument(positional, usage, failure);
    if (cipher == nullptr)
        return failure;

    const bool unpaddedForm = parser.isSet(unpadded);
    if (unpaddedForm && cipher->decryptUnpadded == nullptr)
        return usageError(
            QCoreApplication::translate("ciphendo-cli", "--unpadded applies to columnar only."),
            usage);

    // Locked: refused before any input is read, so nothing waits on a terminal.
    if (encrypt) {
        if (const auto refused = passEncryptLockGate(cipher->cipher, parser, unlock))
            return *refused;
    }

    const std::u16string keyBox = toU16(parser.value(key));
    const bool preserveChecked = parser.isSet(preserve);
    const QString path = positional.size() == 2 ? positional[1] : QString();
    // Decryption keeps the layout whatever the check box says.
    if (cipher->cipher == ciphers::Cipher::Caesar && (preserveChecked || !encrypt))
        return runCaesarOnBytes(keyBox, encrypt, parser, path);
    if (unpaddedForm)
        return runWhole(encrypt ? cipher->encryptUnpadded : cipher->decryptUnpadded, keyBox,
                        preserveChecked, parser, path);
    if (cipher->cipher == ciphers::Cipher::Columnar && encrypt && !preserveChecked)
        return runColumnarLetters(keyBox, parser, path);
    if (const ciphers::StreamFactory makeStream =
            encrypt ? cipher->encryptStream : cipher->decryptStream)
        return runStream(*makeStream(keyBox, preserveChecked), parser, path);
    return runWhole(encrypt ? cipher->encrypt : cipher->decrypt, keyBox, preserveChecked, parser,
                    path);
}

} // namespace

int runEncrypt(const QStringList& args) {
    return runCipher(args, true);
}
int runDecrypt(const QStringList& args) {
    return runCipher(args, false);
}

} // namespace ciphendo::cli
