// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ciphendo::cli {

// The arguments of a `mod` subcommand: the operands in order, and the modulus box.
struct ModArgs {
    std::vector<std::u16string> operands;
    std::u16string modulus; // empty when -n is missing: an empty modulus box
    bool modulusGiven = false;
};

// Reads `-n N` / `--modulus N` / `--modulus=N` anywhere and everything else as operands. An
// argument starting with "-" and a digit is a (negative) number, not an option; "--" ends the
// options. An operand or modulus `@FILE` is the text of that file and `-` that of standard
// input (once), blanks and line breaks around it left out: numbers longer than the system's
// limit on an argument list come that way. Expects between minOperands and maxOperands
// operands. On failure the message (and for a usage error the usage line) is already on
// standard error and `failure` holds the exit status.
std::optional<ModArgs> parseModArgs(const QStringList& args, int minOperands, int maxOperands,
                                    const QString& usage, int& failure);

// One `mod` subcommand: gets its arguments after the subcommand name and returns the exit
// status.
struct ModSubcommand {
    QString usage; // "mod add A B -n N"
    std::function<int(const QStringList& args)> run;
};
using ModCommandTable = std::map<QString, ModSubcommand>;

// The subcommands of the primality, generator, logarithm and text sections; defined in
// cli_mod_prime_commands.cpp.
void addPrimeModCommands(ModCommandTable& table);
// The arithmetic: the live sections and the plain integer operations; defined in
// cli_mod_integer_commands.cpp.
void addIntegerModCommands(ModCommandTable& table);

} // namespace ciphendo::cli
