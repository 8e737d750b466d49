// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output and standard error of ciphendo-cli. Every command writes through here or
// through stdio's stdout, so one check at the end catches every failed write.
#include "cli/cli_io.h"

#include "platform/translations.h"
#include "platform/utf8_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace ciphendo::cli {

namespace {

// The first failure of a write to standard output; later writes are skipped.
int outputErrno = 0;
bool outputFailed = false;

void recordFailure() {
    if (outputFailed)
        return;
    outputFailed = true;
    // stdio does not always leave a reason behind.
    outputErrno = errno != 0 ? errno : EIO;
}

bool writeBytes(const char* data, std::size_t size) {
    if (outputFailed)
        return false;
    if (size == 0)
        return true;
    errno = 0;
    if (std::fwrite(data, 1, size, stdout) != size) {
        recordFailure();
        return false;
    }
    return true;
}

constexpr bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// Texts are encoded in pieces of this many code units into one buffer kept for the process,
// so writing a long text takes no memory in proportion to it.
constexpr std::size_t kEncodeUnits = std::size_t{1} << 16;

} // namespace

QByteArray encodeUtf8(std::u16string_view text) {
    QByteArray bytes(static_cast<qsizetype>(3 * text.size()), Qt::Uninitialized);
    bytes.truncate(static_cast<qsizetype>(platform::encodeUtf8Units(text, bytes.data())));
    return bytes;
}

bool writeStdout(std::u16string_view text) {
    // Up to three bytes for each code unit; a surrogate pair takes four for two.
    static const std::unique_ptr<char[]> buffer =
        std::make_unique_for_overwrite<char[]>(3 * kEncodeUnits);
    while (!text.empty()) {
        std::size_t n = std::min(text.size(), kEncodeUnits);
        // A pair is encoded as one character, so a piece never ends between its halves.
        if (n < text.size() && isHighSurrogate(text[n - 1]))
            --n;
        if (!writeBytes(buffer.get(), platform::encodeUtf8Units(text.substr(0, n), buffer.get())))
            return false;
        text.remove_prefix(n);
    }
    return true;
}

bool writeStdoutLine(std::u16string_view text) {
    return writeStdout(text) && writeBytes("\n", 1);
}

bool writeStdoutBytes(QByteArrayView bytes) {
    return writeBytes(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

void writeStderrLine(const Message& text) {
    writeStderrLine(platform::translatedMessage(text));
}

void writeStderrLine(const QString& text) {
    // Every message names the program, as other command-line tools' do, so that in a
    // script's log it is clear who is speaking. Nothing can be done about a failed write of
    // a message; it is not checked.
    const QByteArray line = "ciphendo-cli: " + encodeUtf8(toU16(text)) + '\n';
    (void)std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

QString loneSurrogateMessage() {
    return QCoreApplication::translate(
        "ciphendo-cli",
        "The text holds half of a character beyond U+FFFF on its own, which UTF-8 cannot "
        "carry; remove such characters (emoji and the like) from the text, or leave out -p "
        "for the columnar transposition.");
}

int refuse(const Message& message) {
    writeStderrLine(message);
    return kExitRefused;
}

int refuse(const QString& message) {
    writeStderrLine(message);
    return kExitRefused;
}

int finishStandardOutput(int status, bool close) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    if (!flushed)
        recordFailure();
    if (close && !outputFailed && std::fclose(stdout) != 0)
        recordFailure();
    if (!outputFailed)
        return status;
    // Reported once, even when the process ends with a second check.
    static bool reported = false;
    if (!reported) {
        reported = true;
        writeStderrLine(
            QCoreApplication::translate("ciphendo-cli", "Cannot write to standard output: %1.")
                .arg(QString::fromLocal8Bit(std::strerror(outputErrno))));
    }
    return status == kExitOk ? static_cast<int>(kExitRefused) : status;
}

} // namespace ciphendo::cli
