// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the text of FILE or standard input: UTF-8 decoded chunk by chunk straight into the
// code units the core works on.
#include "cli/cli_io.h"

#include "platform/native_path.h"
#include "platform/regular_file.h"
#include "platform/utf8_text.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <utility>

namespace ciphendo::cli {

namespace {

QString notUtf8() {
    return QCoreApplication::translate("ciphendo-cli", "The input is not valid UTF-8 text.");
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

// A FILE argument opened for reading; the read goes straight to the system, unbuffered. A
// named file is opened as documents are, so a FIFO or a device is refused at once rather
// than waited on; standard input is whatever the caller made it.
std::optional<QString> openInput(const QString& path, QFile& file) {
    if (isStandardInput(path)) {
        if (standardInputClosed())
            return QCoreApplication::translate("ciphendo-cli", "Cannot open %1: %2")
                .arg(QCoreApplication::translate("ciphendo-cli", "standard input"),
                     closedStreamReason());
        if (file.open(0, QIODevice::ReadOnly | QIODevice::Unbuffered))
            return std::nullopt;
        return QCoreApplication::translate("ciphendo-cli", "Cannot open %1: %2")
            .arg(QCoreApplication::translate("ciphendo-cli", "standard input"), file.errorString());
    }
    QString reason;
    if (platform::openRegularFile(path, file, reason))
        return std::nullopt;
    return QCoreApplication::translate("ciphendo-cli", "Cannot open %1: %2")
        .arg(platform::displayPath(path), reason);
}

QByteArray& returnedStandardInput() {
    static QByteArray bytes;
    return bytes;
}

// Reads a file a chunk at a time and hands each chunk on, decoded into memory the caller
// chooses or as checked bytes. A sequence cut by the end of a chunk waits for the next one.
// Both ways read and refuse the same chunks, so a command that writes as it reads writes the
// same text before a refusal whichever it takes.
class Utf8Reader {
public:
    Utf8Reader(QFile& file, qint64 chunkBytes, bool standardInput)
        : m_file(file), m_chunkBytes(chunkBytes), m_bytes(std::make_unique_for_overwrite<char[]>(
                                                      static_cast<std::size_t>(chunkBytes) + 3)) {
        if (standardInput)
            m_ahead = takeReturnedStandardInput();
    }

    // Code units one decoded chunk may need: one per byte, held-back bytes included.
    std::size_t room() const { return static_cast<std::size_t>(m_chunkBytes) + 3; }

    // Decodes the next chunk into out (room() units) and returns the number of code
    // units written, 0 only at the end of the input; or the message of a failure.
    std::optional<QString> next(char16_t* out, std::size_t& units) {
        units = 0;
        std::span<char> bytes;
        if (auto failure = nextChunk(bytes))
            return failure;
        if (bytes.empty())
            return std::nullopt;
        // A leading byte order mark is text like any other code unit, so a file that
        // starts with one comes back unchanged.
        const auto decoded =
            platform::decodeUtf8Units(std::string_view(bytes.data(), bytes.size()), out);
        if (!decoded)
            return notUtf8();
        units = *decoded;
        return std::nullopt;
    }

    // The next chunk as bytes checked to be UTF-8, empty only at the end of the input; they
    // stay in place, and may be changed, until the next call.
    std::optional<QString> nextBytes(std::span<char>& bytes) {
        if (auto failure = nextChunk(bytes))
            return failure;
        if (!platform::isValidUtf8(std::string_view(bytes.data(), bytes.size())))
            return notUtf8();
        return std::nullopt;
    }

private:
    // Reads until a chunk holds a whole sequence or the input ends, and sets `bytes` to the
    // whole sequences, what is cut short by the end of the input included.
    std::optional<QString> nextChunk(std::span<char>& bytes) {
        // The bytes held back from the chunk before go to the front.
        std::memmove(m_bytes.get(), m_bytes.get() + m_handed, static_cast<std::size_t>(m_held));
        m_handed = 0;
        bytes = {};
        while (!m_atEnd) {
            qint64 got = 0;
            if (auto failure = fill(m_bytes.get() + m_held, got))
                return failure;
            m_atEnd = got < m_chunkBytes;
            const qsizetype have = m_held + got;
            // At the end whatever is held back is handed on too: cut short, it is an error.
            const qsizetype whole = m_atEnd ? have : completeSequences(m_bytes.get(), have);
            m_held = have - whole;
            if (whole > 0) {
                m_handed = whole;
                bytes = std::span<char>(m_bytes.get(), static_cast<std::size_t>(whole));
                break;
            }
        }
        return std::nullopt;
    }

    // Reads a whole chunk, less only at the end of the input: a pipe hands its text over in
    // pieces of any size, and a text that fits in one chunk is then checked whole before
    // any of it is written.
    std::optional<QString> fill(char* out, qint64& got) {
        got = 0;
        if (!m_ahead.isEmpty()) {
            got = std::min<qint64>(m_ahead.size(), m_chunkBytes);
            std::memcpy(out, m_ahead.constData(), static_cast<std::size_t>(got));
            m_ahead.remove(0, static_cast<qsizetype>(got));
        }
        while (got < m_chunkBytes) {
            const qint64 piece = m_file.read(out + got, m_chunkBytes - got);
            if (piece < 0)
                return QCoreApplication::translate("ciphendo-cli", "Cannot read the input: %1")
                    .arg(m_file.errorString());
            if (piece == 0)
                break;
            got += piece;
        }
        return std::nullopt;
    }

    QFile& m_file;
    qint64 m_chunkBytes;
    QByteArray m_ahead; // standard input read before this reader began
    std::unique_ptr<char[]> m_bytes;
    qsizetype m_handed = 0; // bytes handed on by the last chunk, before those held back
    qsizetype m_held = 0;
    bool m_atEnd = false;
};

} // namespace

std::optional<std::u16string> decodeUtf8(QByteArrayView bytes) {
    std::u16string text(static_cast<std::size_t>(bytes.size()), u'\0');
    const auto units = platform::decodeUtf8Units(
        std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())), text.data());
    if (!units)
        return std::nullopt;
    text.resize(*units);
    return text;
}

void returnToStandardInput(const QByteArray& bytes) {
    returnedStandardInput().prepend(bytes);
}

QByteArray takeReturnedStandardInput() {
    return std::exchange(returnedStandardInput(), QByteArray());
}

std::optional<std::size_t> parsePositiveCount(const QString& value) {
    std::size_t count = 0;
    for (const QChar c : value) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const auto digit = static_cast<std::size_t>(c.unicode() - u'0');
        constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max();
        count = count > (kLargest - digit) / 10 ? kLargest : count * 10 + digit;
    }
    if (count == 0)
        return std::nullopt;
    return count;
}

bool isStandardInput(const QString& path) {
    return path.isEmpty() || path == QLatin1String("-");
}

std::optional<QString> readInputBlocks(const QString& path, const BlockConsumer& consume,
                                       qint64 blockBytes) {
    QFile file;
    if (auto error = openInput(path, file))
        return error;
    Utf8Reader reader(file, blockBytes, isStandardInput(path));
    const auto block = std::make_unique_for_overwrite<char16_t[]>(reader.room());
    for (;;) {
        std::size_t units = 0;
        if (auto error = reader.next(block.get(), units))
            return error;
        if (units == 0 || !consume(std::u16string_view(block.get(), units)))
            return std::nullopt;
    }
}

std::optional<QString> readInputBytes(const QString& path, const ByteBlockConsumer& consume,
                                      qint64 blockBytes) {
    QFile file;
    if (auto error = openInput(path, file))
        return error;
    Utf8Reader reader(file, blockBytes, isStandardInput(path));
    for (;;) {
        std::span<char> block;
        if (auto error = reader.nextBytes(block))
            return error;
        if (block.empty() || !consume(block))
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
    Utf8Reader reader(file, kWrittenBlockBytes, isStandardInput(path));
    std::u16string text;
    if (!file.isSequential())
        text.reserve(static_cast<std::size_t>(file.size()) + reader.room());
    for (std::size_t length = 0;;) {
        if (text.capacity() < length + reader.room())
            text.reserve(2 * (length + reader.room()));
        // Decoded into room at the string's end; the size is then cut to what was written.
        text.resize(length + reader.room());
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
