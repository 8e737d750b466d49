// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace ciphendo::cli {

// Each subcommand gets its own arguments (the subcommand name first) and returns the exit
// status. Usage errors print the message and the usage line on standard error.
int runEncrypt(const QStringList& args);
int runDecrypt(const QStringList& args);

int usageError(const QString& message, const QString& usage);

} // namespace ciphendo::cli
