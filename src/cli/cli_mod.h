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
// options. Expects between minOperands and maxOperands operands. On a usage error the message
// and usage line are already on standard error: return kExitUsage.
std::optional<ModArgs> parseModArgs(const QStringList& args, int minOperands, int maxOperands,
                                    const QString& usage);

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

} // namespace ciphendo::cli
