// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace ciphendo::cli {

// One line of standard input without its line break: an unlock code, refused when longer
// than any code can be. What was read after the line is handed back for the command's text
// (returnToStandardInput). When standard input
// is a terminal, the prompt goes to standard error first and the typing is not echoed. On
// failure the message to show is in `error`.
std::optional<std::u16string> readCodeLine(QString& error);

} // namespace ciphendo::cli
