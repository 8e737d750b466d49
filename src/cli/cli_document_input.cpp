// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_document_input.h"

#include "cli/cli_io.h"
#include "core/analysis/messages.h"
#include "core/workbench/workbench_document.h"
#include "platform/crypt_document.h"
#include "platform/native_path.h"
#include "platform/regular_file.h"
#include "platform/translations.h"
#include "platform/utf8_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <new>

namespace ciphendo::cli {

using namespace Qt::StringLiterals;

namespace {

// The option's help and the unknown-field message both take their list from here, so a box added
// to kDocumentBoxes shows up in both.
QString boxNames() {
    QStringList names;
    for (workbench::DocumentBox box : workbench::kDocumentBoxes)
        names.append(QString::fromLatin1(workbench::boxName(box).data(),
                                         static_cast<qsizetype>(workbench::boxName(box).size())));
    return names.join(u" | "_s);
}

// The document's bytes, up to the size the workbench opens. A named file is read as the
// workbench reads it (a regular file only, so a FIFO is refused rather than waited on);
// standard input is read to its end, a pipe from another command included.
std::optional<QByteArray> readDocumentBytes(const QString& path, QString& error) {
    if (!isStandardInput(path)) {
        QString reason;
        auto bytes = platform::readRegularFile(path, platform::kMaxOpenBytes, reason);
        // The reader's reason says only what went wrong; the path is put in front here, so callers
        // can show `error` as it is.
        if (!bytes)
            error = QCoreApplication::translate("ciphendo-cli", "Cannot open %1: %2")
                        .arg(platform::displayPath(path), reason);
        return bytes;
    }
    QFile file;
    // The closed check comes first and skips the open, so the file has no error string of its own
    // in that case and the reason is taken from closedStreamReason().
    if (standardInputClosed() || !file.open(stdin, QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("ciphendo-cli", "Cannot open %1: %2")
                    .arg(QCoreApplication::translate("ciphendo-cli", "standard input"),
                         standardInputClosed() ? closedStreamReason() : file.errorString());
        return std::nullopt;
    }
    // With `--unlock -`, readCodeLine has already read blocks of up to 512 bytes and handed back
    // what followed the code line. Those bytes are the start of the document, so they must come
    // before anything read here.
    QByteArray bytes = takeReturnedStandardInput();
    constexpr qint64 kChunk = qint64{1} << 20;
    // The limit itself is allowed: at exactly kMaxOpenBytes the loop reads once more, gets an
    // empty chunk and the document passes. One byte more ends the loop and is refused below. An
    // endless pipe therefore costs at most one chunk of 1048576 bytes beyond the limit.
    while (bytes.size() <= platform::kMaxOpenBytes) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty())
            break;
        bytes.append(chunk);
    }
    if (bytes.size() > platform::kMaxOpenBytes) {
        error = QCoreApplication::translate(
                    "ciphendo-cli", "Cannot read the document %1: it is larger than %2 bytes.")
                    .arg(QCoreApplication::translate("ciphendo-cli", "on standard input"),
                         QString::number(platform::kMaxOpenBytes));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

const QCommandLineOption& fromDocumentOption() {
    // Built on the first call and kept, so its help text stays in the language in force at that
    // moment. The parser setup and the later isSet and value lookups share this one object.
    static const QCommandLineOption option(
        u"from-document"_s,
        QCoreApplication::translate(
            "ciphendo-cli", "Read the text from this box (%1) of the .crypt document FILE holds.")
            .arg(boxNames()),
        QStringLiteral("FIELD"));
    return option;
}

// Null means there is nothing to complain about: the option is absent or names a known box.
// runCipher asks before the lock gate and before any input is read, so a mistyped field costs no
// unlock attempt.
std::optional<QString> checkFromDocument(const QCommandLineParser& parser) {
    if (!parser.isSet(fromDocumentOption()))
        return std::nullopt;
    const QString field = parser.value(fromDocumentOption());
    if (workbench::findBox(field.toStdString()))
        return std::nullopt;
    return QCoreApplication::translate("ciphendo-cli", "Unknown document field \"%1\" (%2).")
        .arg(field, boxNames());
}

// Plain input is streamed, but a document has to be decoded whole, so its box arrives as one block
// and `blockBytes` has no effect on it. Consumers must therefore size their buffers by the block
// they get, as runStream does.
std::optional<QString> readCommandBlocks(const QCommandLineParser& parser, const QString& path,
                                         const BlockConsumer& consume, qint64 blockBytes) {
    if (!parser.isSet(fromDocumentOption()))
        return readInputBlocks(path, consume, blockBytes);
    QString error;
    const std::optional<std::u16string> text = readCommandInput(parser, path, error);
    if (!text)
        return error;
    // An empty box never reaches the consumer. Its return value can be ignored, since no second
    // block follows that it could stop.
    if (!text->empty())
        consume(*text);
    return std::nullopt;
}

// The consumer gets a writable span because runCaesarOnBytes shifts the letters in place. For a
// box the span points into a local buffer, so nothing may keep it after the call.
std::optional<QString> readCommandBytes(const QCommandLineParser& parser, const QString& path,
                                        const ByteBlockConsumer& consume, qint64 blockBytes) {
    if (!parser.isSet(fromDocumentOption()))
        return readInputBytes(path, consume, blockBytes);
    QString error;
    const std::optional<std::u16string> text = readCommandInput(parser, path, error);
    if (!text)
        return error;
    // readCommandInput has already refused half characters, so the text can be encoded without
    // loss.
    QByteArray bytes = encodeUtf8(*text);
    if (!bytes.isEmpty())
        consume(std::span<char>(bytes.data(), static_cast<std::size_t>(bytes.size())));
    return std::nullopt;
}

std::optional<std::u16string> readCommandInput(const QCommandLineParser& parser,
                                               const QString& path, QString& error) {
    if (!parser.isSet(fromDocumentOption()))
        return readInputText(path, error);
    const auto box = workbench::findBox(parser.value(fromDocumentOption()).toStdString());
    if (!box) {
        // The dereference holds because the option is set and checkFromDocument makes the same
        // findBox lookup that has just failed, so it returns a message.
        error = *checkFromDocument(parser);
        return std::nullopt;
    }
    std::optional<workbench::WorkbenchDocument> document = readDocument(path, error);
    if (!document)
        return std::nullopt;
    // Every command would carry the half character into its output or its count as
    // something else; the command line refuses it wherever it comes from.
    if (platform::holdsLoneSurrogate(toQString(document->box(*box)))) {
        error = loneSurrogateMessage();
        return std::nullopt;
    }
    // The document ends with this function, so the box's text can be moved out of it.
    return std::move(document->box(*box));
}

std::optional<workbench::WorkbenchDocument> readDocument(const QString& path, QString& error) {
    // Reading and decoding both happen inside the try, so a document too big for memory fails
    // through `error` like any other, and the caller needs no handler of its own.
    try {
        const std::optional<QByteArray> bytes = readDocumentBytes(path, error);
        if (!bytes)
            return std::nullopt;
        QString reason;
        std::optional<workbench::WorkbenchDocument> document =
            platform::decodeCryptDocument(*bytes, reason);
        if (!document)
            error = QCoreApplication::translate("ciphendo-cli", "Cannot read the document %1: %2")
                        .arg(isStandardInput(path)
                                 ? QCoreApplication::translate("ciphendo-cli", "on standard input")
                                 : platform::displayPath(path),
                             reason);
        return document;
    } catch (const std::bad_alloc&) {
        error = platform::translatedMessage(analysis::kOutOfMemory);
        return std::nullopt;
    }
}

} // namespace ciphendo::cli
