// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_io.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdio>

namespace ciphendo::cli {

std::optional<std::u16string> decodeUtf8(const QByteArray& bytes) {
    // Qt skips a leading byte order mark unless told to keep it; here it is text like any
    // other code unit, so a file or argument that starts with one comes back unchanged.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text.toStdU16String();
}

QByteArray encodeUtf8(std::u16string_view text) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return encoder.encode(toQString(text));
}

std::optional<std::u16string> readInputText(const QString& path, QString& error) {
    QFile file;
    bool opened = false;
    if (path.isEmpty())
        opened = file.open(stdin, QIODevice::ReadOnly);
    else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        error = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    auto text = decodeUtf8(bytes);
    if (!text)
        error = QStringLiteral("The input is not valid UTF-8 text.");
    return text;
}

namespace {
void writeBytes(std::FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}
} // namespace

void writeStdout(std::u16string_view text) {
    writeBytes(stdout, encodeUtf8(text));
}

void writeStdoutLine(std::u16string_view text) {
    writeBytes(stdout, encodeUtf8(text) + '\n');
}

void writeStderrLine(std::u16string_view text) {
    writeBytes(stderr, encodeUtf8(text) + '\n');
}

void writeStderrLine(const QString& text) {
    writeStderrLine(toU16(text));
}

} // namespace ciphendo::cli
