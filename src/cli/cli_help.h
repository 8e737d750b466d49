// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ciphendo::cli {

// The overview that --help prints and a usage error ends with.
QString generalHelp();

// The help a command line asks for, or nullopt when it asks for none. `args` starts at the
// command name: "help [COMMAND [SUBCOMMAND]]", or a command followed anywhere by --help or -h
// (but not as the value of an option, so "-k --help" is still a key). An unknown command
// gets the overview.
std::optional<QString> requestedHelp(const QStringList& args);

} // namespace ciphendo::cli
