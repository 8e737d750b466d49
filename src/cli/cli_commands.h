// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>
#include <string>

namespace ciphendo::cli {

// Each subcommand gets its own arguments (the subcommand name first) and returns the exit
// status. Usage errors print the message and the usage line on standard error.
int runEncrypt(const QStringList& args);
int runDecrypt(const QStringList& args);
int runUnlock(const QStringList& args);
int runLocks(const QStringList& args);
int runResetLocks(const QStringList& args);
// set-code CIPHER: a school's code for the whole machine (cli_set_code_command.cpp).
int runSetCode(const QStringList& args);
// exercise make | check | hint: hand-outs that check their answers (cli_exercise_command.cpp).
int runExercise(const QStringList& args);
QString exerciseHelp();

// Before encrypting: nullopt when the cipher may be used (unlocked, or unlocked now by
// the --unlock code); otherwise the exit status, with the reason already on standard error.
std::optional<int> passEncryptLockGate(ciphers::Cipher cipher,
                                       const std::optional<QString>& unlockCode);
// The same with the code as the --unlock option gives it ("-": the first line of standard
// input).
std::optional<int> passEncryptLockGate(ciphers::Cipher cipher, const QCommandLineParser& parser,
                                       const QCommandLineOption& unlock);

// The command line's names of the ciphers, "caesar | substitution | ...", from the cipher table.
QString cipherNames();
// CIPHER [FILE], the positional arguments of encrypt, decrypt, solve and exercise make: the
// cipher named first, or null with the usage error printed and its exit status in `failure`.
const ciphers::CipherInfo* cipherArgument(const QStringList& positional, const QString& usage,
                                          int& failure);
// mod SUBCOMMAND ...: the modular-arithmetic helper (cli_mod_commands.cpp).
int runMod(const QStringList& args);
// analyze MODE ...: the workbench's analysis reports (cli_analyze_command.cpp).
int runAnalyze(const QStringList& args);

// solve CIPHER ...: the solvers (cli_solve_command.cpp).
int runSolve(const QStringList& args);
// analyze ioc | kasiski | key-lengths | language ...: the key-length and language analyses.
int runBreakingAnalysis(const QStringList& args);
bool isBreakingAnalysisMode(const QString& mode);
QString solveHelp();
QString breakingAnalysisHelp();

int usageError(const QString& message, const QString& usage);

// The whole command line after UTF-8 decoding, arguments[0] being the program; returns the
// exit status.
int run(const QStringList& arguments);

} // namespace ciphendo::cli
