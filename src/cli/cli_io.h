// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt_text.h"

#include <QString>

#include <optional>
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

// UTF-8 bytes to UTF-16 code units without any other change; nullopt for invalid UTF-8.
std::optional<std::u16string> decodeUtf8(const QByteArray& bytes);
QByteArray encodeUtf8(std::u16string_view text);

// The whole of FILE, or of standard input when the path is empty, as UTF-16. On failure
// the message to show is in `error`.
std::optional<std::u16string> readInputText(const QString& path, QString& error);

void writeStdout(std::u16string_view text);
void writeStdoutLine(std::u16string_view text);
void writeStderrLine(std::u16string_view text);
void writeStderrLine(const QString& text);

using platform::toQString;
using platform::toU16;

} // namespace ciphendo::cli
