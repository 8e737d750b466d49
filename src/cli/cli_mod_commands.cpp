// SPDX-License-Identifier: GPL-3.0-or-later
// mod: the modular arithmetic of the helper dialog for scripts. The live sections first.
#include "cli/cli_commands.h"
#include "cli/cli_io.h"
#include "cli/cli_mod.h"

#include "core/modarith/live_sections.h"

namespace ciphendo::cli {

namespace {

bool looksLikeNumber(const QString& arg) {
    return arg.size() >= 2 && arg[0] == u'-' && arg[1].isDigit();
}

int runLive(modarith::LiveOp op, int operands, const QString& usage, const QStringList& args) {
    const auto parsed = parseModArgs(args, operands, operands, usage);
    if (!parsed)
        return kExitUsage;
    const std::u16string& a = parsed->operands[0];
    const std::u16string b = operands > 1 ? parsed->operands[1] : std::u16string();
    const TextResult result = *modarith::liveResult(op, a, b, parsed->modulus);
    if (result.refused()) {
        writeStderrLine(result.message());
        return kExitRefused;
    }
    // An empty box gives an empty result box, as in the dialog.
    writeStdoutLine(result.text());
    return kExitOk;
}

ModCommandTable makeTable() {
    using modarith::LiveOp;
    ModCommandTable table;
    const auto live = [&table](const char* name, LiveOp op, int operands, const char* usage) {
        const QString usageText = QString::fromLatin1(usage);
        table[QString::fromLatin1(name)] = {usageText,
                                            [op, operands, usageText](const QStringList& args) {
                                                return runLive(op, operands, usageText, args);
                                            }};
    };
    live("add", LiveOp::Sum, 2, "ciphendo-cli mod add A B -n N");
    live("mul", LiveOp::Product, 2, "ciphendo-cli mod mul A B -n N");
    live("pow", LiveOp::Power, 2, "ciphendo-cli mod pow A B -n N");
    live("inv", LiveOp::Inverse, 1, "ciphendo-cli mod inv A -n N");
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
                                    const QString& usage) {
    ModArgs parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (optionsEnded || !arg.startsWith(u'-') || arg == QLatin1String("-") ||
            looksLikeNumber(arg)) {
            parsed.operands.push_back(toU16(arg));
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("-n") || arg == QLatin1String("--modulus")) {
            if (i + 1 == args.size()) {
                usageError(QStringLiteral("Option %1 needs a value.").arg(arg), usage);
                return std::nullopt;
            }
            parsed.modulus = toU16(args[++i]);
            parsed.modulusGiven = true;
        } else if (arg.startsWith(QLatin1String("--modulus="))) {
            parsed.modulus = toU16(arg.mid(10));
            parsed.modulusGiven = true;
        } else {
            usageError(QStringLiteral("Unknown option \"%1\".").arg(arg), usage);
            return std::nullopt;
        }
    }
    const auto count = static_cast<int>(parsed.operands.size());
    if (count < minOperands) {
        usageError(QStringLiteral("Missing arguments."), usage);
        return std::nullopt;
    }
    if (count > maxOperands) {
        usageError(QStringLiteral("Too many arguments."), usage);
        return std::nullopt;
    }
    return parsed;
}

int runMod(const QStringList& args) {
    static const ModCommandTable table = makeTable();
    const QString usage = modUsage(table);
    if (args.size() < 2)
        return usageError(QStringLiteral("Missing the mod subcommand."), usage);
    const auto it = table.find(args[1]);
    if (it == table.end())
        return usageError(QStringLiteral("Unknown mod subcommand \"%1\".").arg(args[1]), usage);
    return it->second.run(args.mid(2));
}

} // namespace ciphendo::cli
