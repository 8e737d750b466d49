// SPDX-License-Identifier: GPL-3.0-or-later
// ciphendo-cli: the workbench's ciphers, analyses, locks and modular arithmetic for scripts.
#include "cli/cli_commands.h"
#include "cli/cli_io.h"

#include "platform/profile.h"

#include <QCoreApplication>

#include <functional>
#include <map>

namespace ciphendo::cli {

namespace {

const char* const kUsage = R"(Usage: ciphendo-cli COMMAND [ARGS]

  encrypt CIPHER [-k KEY] [-p] [--unlock CODE] [FILE]
  decrypt CIPHER [-k KEY] [-p] [FILE]
      CIPHER: caesar | substitution | vigenere | columnar | autokey
      -k, --key KEY     the key box (default: empty)
      -p, --preserve    "Preserve case / spaces / punctuation" checked
      --unlock CODE     an unlock attempt for a locked cipher before encrypting
  analyze MODE [--key-length L] [FILE]
      MODE: frequency | digraphs | autocorrelation | vigenere-frequency
      --key-length L    the answer to the key length question (vigenere-frequency)
  unlock CIPHER         reads one line (the code) from standard input
  locks                 prints each cipher and "locked" or "unlocked"
  reset-locks           locks all five ciphers again
  mod add A B -n N      (A + B) mod N
  mod mul A B -n N      (A * B) mod N
  mod pow A B -n N      A^B mod N
  mod inv A -n N        A^(-1) mod N (0 when there is none)
  mod is-prime -n N
  mod make-prime BITS   a random prime of exactly BITS bits
  mod is-generator [X] -n N
  mod find-exponent X Y -n N     smallest e in 1 .. N-2 with X^e = Y (mod N)
  mod text-to-number TEXT [-n N]
  mod number-to-text Q [-n N]

Input comes from FILE or standard input as UTF-8; the result goes to standard output.
Exit status: 0 done, 1 refused (message on standard error), 2 usage error, 3 cipher locked.
)";

using Command = std::function<int(const QStringList&)>;

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table{
        {QStringLiteral("encrypt"), runEncrypt},
        {QStringLiteral("decrypt"), runDecrypt},
        {QStringLiteral("unlock"), runUnlock},
        {QStringLiteral("locks"), runLocks},
        {QStringLiteral("reset-locks"), runResetLocks},
        {QStringLiteral("mod"), runMod},
        {QStringLiteral("analyze"), runAnalyze},
    };
    return table;
}

} // namespace

int usageError(const QString& message, const QString& usage) {
    writeStderrLine(QStringLiteral("ciphendo-cli: %1").arg(message));
    writeStderrLine(QStringLiteral("Usage: %1").arg(usage));
    return kExitUsage;
}

int run(const QStringList& arguments) {
    // arguments[0] is the program itself.
    if (arguments.size() < 2) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const QString& name = arguments[1];
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    if (name == QLatin1String("--version")) {
        writeStdoutLine(toU16(QCoreApplication::applicationVersion()));
        return kExitOk;
    }
    const auto it = commands().find(name);
    if (it == commands().end()) {
        writeStderrLine(QStringLiteral("ciphendo-cli: unknown command \"%1\"").arg(name));
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    return it->second(arguments.mid(1));
}

} // namespace ciphendo::cli
