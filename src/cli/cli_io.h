// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/message.h"
#include "platform/qt_text.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ciphendo::cli {

// Exit statuses of ciphendo-cli.
enum ExitCode : int {
    kExitOk = 0,
    kExitRefused = 1, // refused with a message on standard error
    kExitUsage = 2,
    kExitLocked = 3,
};

// Run first, before anything opens a file: descriptors 0, 1 and 2 that are closed are held
// by /dev/null, so that no file opened later takes their numbers and the output cannot go
// into a file by mistake. A closed standard output refuses every command (run()); a closed
// standard input is refused by whatever reads it; a closed standard error only silences
// the messages.
void claimStandardDescriptors();
bool standardInputClosed();
bool standardOutputClosed();
// Why a closed stream cannot be used ("Bad file descriptor"), for the message naming it.
QString closedStreamReason();

// UTF-8 bytes to UTF-16 code units without any other change; nullopt for invalid UTF-8.
std::optional<std::u16string> decodeUtf8(QByteArrayView bytes);
QByteArray encodeUtf8(std::u16string_view text);

// An option's value that counts something (--key-length): decimal digits only, above 0;
// nullopt for anything else ("0", "-1", "0x10", "1e9", "", a file name taken as the value).
// A count too large for the machine reads as the largest one, which the command then
// refuses as the request too large for memory that it is.
std::optional<std::size_t> parsePositiveCount(const QString& value);

// The FILE argument of the commands that read a text: "-", or no FILE at all (the empty
// path), is standard input.
bool isStandardInput(const QString& path);

// Reads FILE (or standard input) and hands its text to `consume` block by block, decoded
// from UTF-8 as it is read; the memory taken is the same whatever the input's size. A block
// may end between the two halves of a surrogate pair. `consume` returns false to stop
// reading early. Returns the message to show when the input cannot be read or is not valid
// UTF-8 (whatever was consumed before then is to be dropped), nullopt otherwise.
using BlockConsumer = std::function<bool(std::u16string_view block)>;

// Bytes read at a time. A command that writes its output block by block reads the larger
// blocks: how much of a text that turns out not to be UTF-8 it writes before the refusal
// depends on them, so they stay as they are. A command that only counts reads smaller ones,
// which stay in the processor's cache together with their decoded text, so that the kernel
// copies each block into memory already in the cache.
constexpr qint64 kWrittenBlockBytes = qint64{1} << 17;
constexpr qint64 kCountedBlockBytes = qint64{1} << 15;

std::optional<QString> readInputBlocks(const QString& path, const BlockConsumer& consume,
                                       qint64 blockBytes = kWrittenBlockBytes);

// The same blocks as bytes checked to be UTF-8, for the commands that change or count only
// ASCII characters and so need not decode the text: a block never ends inside a character,
// the consumer may change its bytes in place, and the input is refused at the same block
// and with the same message as readInputBlocks() refuses it.
using ByteBlockConsumer = std::function<bool(std::span<char> block)>;
std::optional<QString> readInputBytes(const QString& path, const ByteBlockConsumer& consume,
                                      qint64 blockBytes = kWrittenBlockBytes);

// Bytes of standard input read ahead of what their reader wanted (the rest after an unlock
// code's line): the next reader of standard input takes them first, so the text that
// follows the code is read whole.
void returnToStandardInput(const QByteArray& bytes);
QByteArray takeReturnedStandardInput();

// The whole of FILE, or of standard input, as UTF-16, decoded straight into the string that
// is returned. On failure the message to show is in `error`.
std::optional<std::u16string> readInputText(const QString& path, QString& error);

// Standard output, UTF-8, every write checked. Once a write has failed these return false
// and write nothing more; finishStandardOutput reports it.
bool writeStdout(std::u16string_view text);
bool writeStdoutLine(std::u16string_view text);
bool writeStdoutBytes(QByteArrayView bytes);

// A text of the core is shown in the user's language (platform::translatedMessage); a QString
// is written as it is, already in it.
void writeStderrLine(const Message& text);
void writeStderrLine(const QString& text);

// The refusal of a text that holds half of a character beyond U+FFFF on its own: a box
// can hold one (the columnar transposition moves code units), UTF-8 cannot carry it, and
// writing a replacement character would hand out a text that no longer decrypts.
QString loneSurrogateMessage();

// A refusal: the message alone on standard error; returns kExitRefused.
int refuse(const Message& message);
int refuse(const QString& message);

// After a command: flushes standard output (and closes it when `close` is set, at the end of
// the process). When any write failed, says so on standard error and returns kExitRefused in
// place of a successful status; otherwise returns `status`.
int finishStandardOutput(int status, bool close = false);

using platform::toQString;
using platform::toU16;

} // namespace ciphendo::cli
