// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace ciphendo::cli {

// Each subcommand gets its own arguments (the subcommand name first) and returns the exit
// status. Usage errors print the message and the usage line on standard error.
int runEncrypt(const QStringList& args);
int runDecrypt(const QStringList& args);
// mod SUBCOMMAND ...: the modular-arithmetic helper (cli_mod_commands.cpp).
int runMod(const QStringList& args);

int usageError(const QString& message, const QString& usage);

// The whole command line after UTF-8 decoding, arguments[0] being the program; returns the
// exit status.
int run(const QStringList& arguments);

} // namespace ciphendo::cli
