// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the text of FILE or standard input: UTF-8 decoded chunk by chunk straight into the
// code units the core works on.
#include "cli/cli_io.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <cstring>
#include <memory>

namespace ciphendo::cli {

namespace {

QString notUtf8() {
    return QCoreApplication::translate("ciphendo-cli", "The input is not valid UTF-8 text.");
}

// Bytes read at a time: large enough that system calls cost little, small enough that the
// chunk and its decoded text stay in the processor's cache.
constexpr qint64 kChunkBytes = qint64{1} << 17;

// Qt skips a leading byte order mark unless told to keep it; here it is text like any other
// code unit, so a file or argument that starts with one comes back unchanged. Each call
// decodes a whole number of characters, so no state is carried between calls.
QStringDecoder makeDecoder() {
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom);
}

QChar* asQChar(char16_t* units) {
    return reinterpret_cast<QChar*>(units);
}

// The length of the longest prefix of bytes that does not end inside a UTF-8 sequence. Only
// a sequence cut short by the end is held back; anything invalid is left to the decoder.
qsizetype completeSequences(const char* bytes, qsizetype size) {
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto b = static_cast<unsigned char>(bytes[size - back]);
        if ((b & 0xC0) == 0x80)
            continue; // a continuation byte: its lead is further back
        const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

// A FILE argument opened for reading; the read goes straight to the system, unbuffered.
std::optional<QString> openInput(const QString& path, QFile& file) {
    bool opened = false;
    if (isStandardInput(path))
        opened = file.open(0, QIODevice::ReadOnly | QIODevice::Unbuffered);
    else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    if (!opened)
        return QCoreApplication::translate("ciphendo-cli", "Cannot open %1: %2")
            .arg(isStandardInput(path)
                     ? QCoreApplication::translate("ciphendo-cli", "standard input")
                     : path,
                 file.errorString());
    return std::nullopt;
}

// Reads a file a chunk at a time and decodes each chunk into memory the caller chooses. A
// sequence cut by the end of a chunk waits for the next one.
class Utf8Reader {
public:
    // Code units one decoded chunk may need: one per byte, held-back bytes included.
    static constexpr std::size_t kRoom = static_cast<std::size_t>(kChunkBytes) + 3;

    explicit Utf8Reader(QFile& file)
        : m_file(file), m_bytes(std::make_unique_for_overwrite<char[]>(kChunkBytes + 3)) {}

    // Decodes the next chunk into out (room for kRoom units) and returns the number of code
    // units written, 0 only at the end of the input; or the message of a failure.
    std::optional<QString> next(char16_t* out, std::size_t& units) {
        units = 0;
        while (!m_atEnd) {
            const qint64 got = m_file.read(m_bytes.get() + m_held, kChunkBytes);
            if (got < 0)
                return QCoreApplication::translate("ciphendo-cli", "Cannot read the input: %1")
                    .arg(m_file.errorString());
            m_atEnd = got == 0;
            const qsizetype have = m_held + got;
            // At the end whatever is held back is decoded too: cut short, it is an error.
            const qsizetype whole = m_atEnd ? have : completeSequences(m_bytes.get(), have);
            const QChar* end =
                m_decoder.appendToBuffer(asQChar(out), QByteArrayView(m_bytes.get(), whole));
            if (m_decoder.hasError())
                return notUtf8();
            units = static_cast<std::size_t>(end - asQChar(out));
            m_held = have - whole;
            std::memmove(m_bytes.get(), m_bytes.get() + whole, static_cast<std::size_t>(m_held));
            if (units > 0)
                break;
        }
        return std::nullopt;
    }

private:
    QFile& m_file;
    QStringDecoder m_decoder = makeDecoder();
    std::unique_ptr<char[]> m_bytes;
    qsizetype m_held = 0;
    bool m_atEnd = false;
};

} // namespace

std::optional<std::u16string> decodeUtf8(QByteArrayView bytes) {
    QStringDecoder decoder = makeDecoder();
    std::u16string text(static_cast<std::size_t>(bytes.size()), u'\0');
    const QChar* end = decoder.appendToBuffer(asQChar(text.data()), bytes);
    if (decoder.hasError())
        return std::nullopt;
    text.resize(static_cast<std::size_t>(end - asQChar(text.data())));
    return text;
}

bool isStandardInput(const QString& path) {
    return path.isEmpty() || path == QLatin1String("-");
}

std::optional<QString> readInputBlocks(const QString& path, const BlockConsumer& consume) {
    QFile file;
    if (auto error = openInput(path, file))
        return error;
    Utf8Reader reader(file);
    const auto block = std::make_unique_for_overwrite<char16_t[]>(Utf8Reader::kRoom);
    for (;;) {
        std::size_t units = 0;
        if (auto error = reader.next(block.get(), units))
            return error;
        if (units == 0 || !consume(std::u16string_view(block.get(), units)))
            return std::nullopt;
    }
}

std::optional<std::u16string> readInputText(const QString& path, QString& error) {
    QFile file;
    if (auto failure = openInput(path, file)) {
        error = *failure;
        return std::nullopt;
    }
    // A file holds at least as many bytes as its text has code units, so its size is room
    // enough; a pipe's text grows as it comes.
    std::u16string text;
    if (!file.isSequential())
        text.reserve(static_cast<std::size_t>(file.size()) + Utf8Reader::kRoom);
    Utf8Reader reader(file);
    for (std::size_t length = 0;;) {
        if (text.capacity() < length + Utf8Reader::kRoom)
            text.reserve(2 * (length + Utf8Reader::kRoom));
        // Decoded into room at the string's end; the size is then cut to what was written.
        text.resize(length + Utf8Reader::kRoom);
        std::size_t units = 0;
        if (auto failure = reader.next(text.data() + length, units)) {
            error = *failure;
            return std::nullopt;
        }
        length += units;
        text.resize(length);
        if (units == 0)
            return text;
    }
}

} // namespace ciphendo::cli
