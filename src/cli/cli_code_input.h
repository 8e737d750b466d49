// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace ciphendo::cli {

// One line of standard input without its line break: an unlock code. Read a byte at a time,
// so that whatever follows the line stays unread for the command's text. When standard input
// is a terminal, the prompt goes to standard error first and the typing is not echoed. On
// failure the message to show is in `error`.
std::optional<std::u16string> readCodeLine(QString& error);

} // namespace ciphendo::cli
