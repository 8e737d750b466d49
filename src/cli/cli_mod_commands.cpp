// SPDX-License-Identifier: GPL-3.0-or-later
// mod: the modular arithmetic of the helper dialog for scripts. The live sections first.
#include "cli/cli_commands.h"
#include "cli/cli_io.h"
#include "cli/cli_mod.h"

#include <QCoreApplication>

namespace ciphendo::cli {

namespace {

// Sorts the arguments after `mod` into operands and a modulus and runs the subcommand they name.
// runMod looks the name up in a table filled once by the two add functions and passes the
// remaining arguments to the function found there, which comes back to parseModArgs with its own
// operand counts. parseModArgs first sorts the arguments as typed, with looksLikeNumber telling -5
// from an option such as -n, then has argumentText fetch the text behind each one it kept. A
// single stdinUsed flag follows those calls, since standard input can be consumed once.
bool looksLikeNumber(const QString& arg) {
    return arg.size() >= 2 && arg[0] == u'-' && arg[1].isDigit();
}

// The text of an `@FILE` or `-` argument, trimmed of the blanks and line breaks that files
// and pipes end with; the argument itself otherwise.
std::optional<std::u16string> argumentText(const QString& arg, bool& stdinUsed, int& failure) {
    QString path;
    if (arg == QLatin1String("-")) {
        if (stdinUsed) {
            writeStderrLine(QCoreApplication::translate(
                "ciphendo-cli", "standard input (-) can be read only once."));
            failure = kExitUsage;
            return std::nullopt;
        }
        stdinUsed = true;
    } else if (arg.size() > 1 && arg[0] == u'@') {
        path = arg.mid(1);
    } else {
        // Typed arguments come back untrimmed; a lone @ also ends here, as no file name follows
        // it.
        return toU16(arg);
    }
    QString error;
    // For - the path is still empty, which stands for standard input.
    auto text = readInputText(path, error);
    if (!text) {
        writeStderrLine(error);
        failure = kExitRefused;
        return std::nullopt;
    }
    const auto blank = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    };
    std::size_t begin = 0, end = text->size();
    while (begin < end && blank((*text)[begin]))
        ++begin;
    // Stopping at begin makes a text of blanks alone come out empty; " 12\n" ends with begin 1 and
    // end 3, which gives 12.
    while (end > begin && blank((*text)[end - 1]))
        --end;
    return text->substr(begin, end - begin);
}

ModCommandTable makeTable() {
    ModCommandTable table;
    addIntegerModCommands(table);
    addPrimeModCommands(table);
    return table;
}

QString modUsage(const ModCommandTable& table) {
    QStringList lines;
    for (const auto& [name, command] : table)
        lines << command.usage;
    return lines.join(QStringLiteral("\n       "));
}

} // namespace

std::optional<ModArgs> parseModArgs(const QStringList& args, int minOperands, int maxOperands,
                                    const QString& usage, int& failure) {
    // The arguments as given first, so that a usage error reads no file.
    QStringList operands;
    std::optional<QString> modulus;
    bool optionsEnded = false;
    // Holds for every usage error below; argumentText replaces it when a file cannot be read. It
    // stays set on success too, so callers may look at it only when nothing is returned.
    failure = kExitUsage;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (optionsEnded || !arg.startsWith(u'-') || arg == QLatin1String("-") ||
            looksLikeNumber(arg)) {
            operands << arg;
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("-n") || arg == QLatin1String("--modulus")) {
            if (i + 1 == args.size()) {
                usageError(QCoreApplication::translate("ciphendo-cli", "Option %1 needs a value.")
                               .arg(arg),
                           usage);
                return std::nullopt;
            }
            // The value is taken unexamined, so -n -5 gives the modulus -5; a later -n replaces an
            // earlier one.
            modulus = args[++i];
        } else if (arg.startsWith(QLatin1String("--modulus="))) {
            modulus = arg.mid(10);
        } else {
            usageError(
                QCoreApplication::translate("ciphendo-cli", "Unknown option \"%1\".").arg(arg),
                usage);
            return std::nullopt;
        }
    }
    if (operands.size() < minOperands) {
        usageError(QCoreApplication::translate("ciphendo-cli", "Missing arguments."), usage);
        return std::nullopt;
    }
    if (operands.size() > maxOperands) {
        usageError(QCoreApplication::translate("ciphendo-cli", "Too many arguments."), usage);
        return std::nullopt;
    }
    ModArgs parsed;
    bool stdinUsed = false;
    // Operands are read before the modulus wherever -n stood, so in `-n - 3 -` the operand gets
    // standard input and the modulus is refused.
    for (const QString& arg : operands) {
        auto text = argumentText(arg, stdinUsed, failure);
        if (!text)
            return std::nullopt;
        parsed.operands.push_back(std::move(*text));
    }
    if (modulus) {
        auto text = argumentText(*modulus, stdinUsed, failure);
        if (!text)
            return std::nullopt;
        parsed.modulus = std::move(*text);
        parsed.modulusGiven = true;
    }
    return parsed;
}

int runMod(const QStringList& args) {
    static const ModCommandTable table = makeTable();
    const QString usage = modUsage(table);
    if (args.size() < 2)
        return usageError(
            QCoreApplication::translate("ciphendo-cli", "Missing the mod subcommand."), usage);
    const auto it = table.find(args[1]);
    if (it == table.end())
        return usageError(
            QCoreApplication::translate("ciphendo-cli", "Unknown mod subcommand \"%1\".")
                .arg(args[1]),
            usage);
    // args[0] is `mod` itself and args[1] the subcommand, so its own arguments start at index 2.
    return it->second.run(args.mid(2));
}

} // namespace ciphendo::cli
